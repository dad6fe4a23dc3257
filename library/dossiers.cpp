// Creates the player's folder tree at start-up so that settings, pictures and saves have a home.
#include "library/dossiers.h"

#include "library/avertissement.h"
#include "model/table.h"
#include "model/trace.h"
#include "platform/chemins.h"
#include "platform/fichiers.h"

constexpr int TexteDossierUtilisateur = 51;

std::string DossierUtilisateur() {
    std::string dossier = Tx(TexteDossierUtilisateur);
    // Without a text table the text is empty or the end marker: there is no user folder then,
    // rather than one made of stray words relative to the working folder.
    if (dossier.empty() || dossier == "Rien") return {};
    if (dossier.back() != '\\' && dossier.back() != '/') dossier += '\\';
    // The text names the folder in the desktop's default place; XDG_DATA_HOME moves that place.
    const std::string defaut = "~/.local/share/";
    if (dossier.compare(0, defaut.size(), defaut) == 0)
        dossier = plateforme::DossierDonneesBureau() + dossier.substr(defaut.size());
    return dossier;
}

bool Premierlancement() {
    Etat.DossiersUtilisateurPrets = false;
    const std::string u = DossierUtilisateur();
    if (u.empty()) {
        Trace("Pas de dossier utilisateur dans les commentaires");
        return false;
    }
    for (const char* sousDossier : {"FONDS", "CFG", "TETE", "SAVE"}) {
        const std::string chemin = u + sousDossier;
        if (!plateforme::DossierExiste(chemin) && !plateforme::CreeDossier(chemin)) {
            Avertit("Dossier du joueur impossible \xE0 cr\xE9" "er, rien ne sera enregistr\xE9 : " + chemin);
            return false;
        }
    }
    Etat.DossiersUtilisateurPrets = true;
    return true;
}

bool NomSansDossier(const std::string& nom) {
    return !nom.empty() && nom != "." && nom != ".." && nom.find_first_of("\\/") == std::string::npos;
}

bool SupprimeFichierUtilisateur(const std::string& sousDossier, const std::string& nom, const std::string& extension) {
    const std::string u = DossierUtilisateur();
    // List lines come from folder listings, but a line is never trusted to stay in its folder.
    if (!Etat.DossiersUtilisateurPrets || u.empty() || !NomSansDossier(nom)) return false;
    const std::string chemin = u + sousDossier + "\\" + nom + extension;
    const bool supprime = plateforme::SupprimeFichier(chemin);
    Trace((supprime ? "Fichier supprim\xE9 : " : "Impossible de supprimer ") + chemin);
    return supprime;
}
