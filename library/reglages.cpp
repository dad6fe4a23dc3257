// Reads and writes the player's settings, favourites and scores in one INI file.
#include "library/reglages.h"

#include <string>

#include "library/avertissement.h"
#include "library/chargement.h"
#include "library/dossiers.h"
#include "model/table.h"
#include "model/trace.h"
#include "platform/fichiers.h"
#include "platform/ini.h"

namespace {

constexpr int TexteNomParDefaut = 65;

constexpr int ListeDesFavoris = 3;
constexpr int ListeDesScores = 5;
constexpr int ListeDesTetes = 8;
const std::string FinDeSection = "AUCUN";
const std::string SectionParametres = "PARAMETRES";

std::string CheminReglages() { return DossierUtilisateur() + "CFG\\favoris.qdr"; }

// Built by appending: GCC 12 warns (-Wrestrict) on "literal" + std::string in optimised builds.
std::string Cle(int i) {
    std::string cle = "N";
    cle += std::to_string(i);
    return cle;
}

// A picture number is a line of its list; anything else falls back to the default picture.
std::int32_t NumeroImage(const plateforme::FichierIni& ini, const std::string& cle) {
    const std::int32_t n = ini.LitEntier(SectionParametres, cle, 0);
    if (n < 0 || n > LignesListeMax) {
        Trace("Valeur " + cle + " hors limite : " + std::to_string(n));
        return 0;
    }
    return n;
}

// Reads N1, N2, ... of a section into lines 1, 2, ... until the end marker or the list is
// full, and sets the list's count to its last filled line.
void LitSection(const plateforme::FichierIni& ini, const std::string& section, int liste, bool journal) {
    int derniere = 1;
    for (int i = 1; i <= LignesListeMax; ++i) {
        const std::string valeur = ini.LitChaine(section, Cle(i), FinDeSection);
        if (valeur == FinDeSection) break;
        Listes[liste].Items[static_cast<std::size_t>(i)] = valeur;
        if (!valeur.empty()) derniere = i;
        if (journal) Trace(" Favoris " + std::to_string(i) + " / " + valeur + " Charg\xE9");
    }
    Listes[liste].Nombre = derniere;
}

}  // namespace

void ChargeFavoris() {
    Trace("Chargement de favoris liste :");
    const std::string chemin = CheminReglages();
    const bool present = Etat.DossiersUtilisateurPrets && plateforme::FichierExiste(chemin);
    if (!present) {
        ChargeTete(Tx(TexteNomParDefaut));
        Jeu.NomJoueur = Tx(TexteNomParDefaut);
        Jeu.Habillage = 2;
        Jeu.GrandesCartes = true;
        Jeu.EnvoiAutomatique = true;
        Jeu.JeuDejaChoisi = false;
        return;
    }
    Trace("Fichier des favoris: " + chemin + " trouv\xE9");
    const plateforme::FichierIni ini(chemin);
    // Every settings file the game writes has its parameters; without them the file is not one of
    // ours (or is damaged): the game starts from the defaults, and Quittelejeu keeps the file.
    if (!ini.ASection(SectionParametres))
        Avertit("R\xE9glages illisibles, gard\xE9s tels quels ; le jeu part des r\xE9glages par d\xE9" "faut : " + chemin);

    Jeu.NumeroFond = NumeroImage(ini, "IMAGEDEFOND");
    Jeu.NumeroDos = NumeroImage(ini, "Dosdescartes");
    Jeu.BoutonDroitActif = ini.LitBooleen(SectionParametres, "boutondroit", false);
    Jeu.SonActif = ini.LitBooleen(SectionParametres, "sons", false);
    Jeu.MusiqueActive = ini.LitBooleen(SectionParametres, "musiques", false);
    Jeu.DonnesGagnables = ini.LitBooleen(SectionParametres, "donnesgagnables", false);
    Jeu.GrandesCartes = ini.LitBooleen(SectionParametres, "grandescartes", true);
    Jeu.EnvoiAutomatique = ini.LitBooleen(SectionParametres, "envoiautomatique", true);
    // A settings file from before the key was written belongs to a player who has played.
    Jeu.JeuDejaChoisi = ini.LitBooleen(SectionParametres, "jeuchoisi", true);
    Jeu.NomJoueur = ini.LitChaine(SectionParametres, "nom", "");
    ChargeTete(ini.LitChaine(SectionParametres, "Imgtete", "Petit Loup"));

    Listes[ListeDesScores].Largeur = 700;
    Listes[7].Selection = Jeu.NumeroDos;

    LitSection(ini, "SCORES", ListeDesScores, false);
    LitSection(ini, "FAVORIS", ListeDesFavoris, true);
}

void Quittelejeu() {
    if (!Etat.DossiersUtilisateurPrets || DossierUtilisateur().empty()) return;
    const std::string chemin = CheminReglages();
    plateforme::FichierIni ini(chemin);
    // A file that is there but could not be read, or is not a settings file, is kept: writing now
    // would replace the player's settings, favourites and scores by the defaults this run started with.
    if ((!ini.Existe() && plateforme::FichierExiste(chemin)) || (ini.Existe() && !ini.ASection(SectionParametres))) {
        Avertit("R\xE9glages non enregistr\xE9s : le fichier illisible " + chemin + " est gard\xE9 tel quel");
        return;
    }

    for (int i = 0; i <= LignesListeMax; ++i)
        ini.EcritChaine("SCORES", Cle(i), Listes[ListeDesScores].Items[static_cast<std::size_t>(i)]);

    // Favourites are written without gaps, and the key after the last one marks the end so
    // that favourites removed during the run are not read back from older keys.
    ini.EcritChaine("FAVORIS", Cle(0), "");
    int k = 0;
    for (int i = 1; i <= LignesListeMax; ++i) {
        const std::string& favori = Listes[ListeDesFavoris].Items[static_cast<std::size_t>(i)];
        if (!favori.empty()) ini.EcritChaine("FAVORIS", Cle(++k), favori);
    }
    if (k < LignesListeMax) ini.EcritChaine("FAVORIS", Cle(k + 1), FinDeSection);

    ini.EcritEntier(SectionParametres, "ImagedeFond", Jeu.NumeroFond);
    ini.EcritEntier(SectionParametres, "Dosdescartes", Jeu.NumeroDos);
    ini.EcritBooleen(SectionParametres, "boutondroit", Jeu.BoutonDroitActif);
    ini.EcritBooleen(SectionParametres, "sons", Jeu.SonActif);
    ini.EcritBooleen(SectionParametres, "musiques", Jeu.MusiqueActive);
    ini.EcritBooleen(SectionParametres, "donnesgagnables", Jeu.DonnesGagnables);
    ini.EcritBooleen(SectionParametres, "grandescartes", Jeu.GrandesCartes);
    ini.EcritBooleen(SectionParametres, "envoiautomatique", Jeu.EnvoiAutomatique);
    ini.EcritBooleen(SectionParametres, "jeuchoisi", Jeu.JeuDejaChoisi);
    ini.EcritChaine(SectionParametres, "nom", Jeu.NomJoueur);
    const int tete = Listes[ListeDesTetes].Selection;
    if (tete > 0 && tete <= LignesListeMax && !Listes[ListeDesTetes].Items[static_cast<std::size_t>(tete)].empty())
        ini.EcritChaine(SectionParametres, "ImgTete", Listes[ListeDesTetes].Items[static_cast<std::size_t>(tete)]);

    if (!ini.Enregistre()) Avertit("R\xE9glages non enregistr\xE9s : impossible d'\xE9" "crire " + chemin);
}
