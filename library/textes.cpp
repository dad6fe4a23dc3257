// Loads the text table and the help text from the installation folder.
#include "library/textes.h"

#include <string>

#include "model/table.h"
#include "model/trace.h"
#include "platform/encodage.h"
#include "platform/fichiers.h"
#include "platform/ini.h"

namespace {
constexpr int TextesLus = 496;
constexpr int ListeAide = 11;
const std::string FinDeTable = "Rien";
}  // namespace

void ChargeCommentaires() {
    const std::string chemin = Etat.DossierProgramme + "txt\\Commentaires.dta";
    if (plateforme::FichierExiste(chemin))
        Trace("Commentaires touv\xE9s Chargement...");
    else
        Trace("Comentaires INTROUVABLE");

    // A second load must not leave texts of the first one behind a shorter table.
    for (auto& texte : Jeu.Tx) texte.clear();

    const plateforme::FichierIni ini(chemin);
    int n = 0;
    std::string valeur;
    do {
        if (n < TextesLus) ++n;
        valeur = ini.LitChaine("COMMENTAIRES", "Tx" + std::to_string(n), FinDeTable);
        Jeu.Tx[static_cast<std::size_t>(n)] = valeur;
    } while (valeur != FinDeTable && n < TextesLus);
    Trace(std::to_string(n) + " Commentaires charg\xE9s");
}

void ChargeAide() {
    const std::string chemin = Etat.DossierProgramme + "aide\\aide.txt";
    Trace("charge aide " + chemin);
    const auto lignes = plateforme::FichierExiste(chemin) ? plateforme::LitLignes(chemin) : std::nullopt;
    if (!lignes) {
        Trace("Fichier Aide Non trouv\xE9");
        return;
    }
    TListe& aide = Listes[ListeAide];
    std::size_t i = 0;
    // The file is UTF-8, as the system's text files are; the game's texts are Windows-1252.
    for (; i < lignes->size() && i < static_cast<std::size_t>(LignesListeMax); ++i)
        aide.Items[i + 1] = plateforme::Utf8VersCp1252((*lignes)[i]);
    if (i > 0) aide.Nombre = static_cast<std::int32_t>(i);
}
