// The lists built from folder listings: games of a category, backgrounds, backs, heads, saves.
#include <string>

#include "library/chargement.h"
#include "library/dossiers.h"
#include "library/listes.h"
#include "library/textes.h"
#include "model/table.h"
#include "model/trace.h"

namespace {

constexpr int TexteDurees = 179;  // + duration option 1..4: "2 minutes" .. "Sans limite"

void Dimensionne(int liste, int lignes, int largeur) {
    Listes[liste].Lignes = lignes;
    Listes[liste].Largeur = largeur;
}

// The player's own pictures are read only once their folders are known to exist.
bool DossiersPrets() { return Etat.DossiersUtilisateurPrets && !DossierUtilisateur().empty(); }

}  // namespace

void ChargeListeJeux() {
    Listes[2].Largeur = 220;
    if (Jeu.Categorie.empty()) Jeu.Categorie = Tx(TexteTousLesJeux);
    const std::string dossier = Etat.DossierProgramme + "bin\\" + Jeu.Categorie;
    Trace("Initialisation de la liste de jeu :" + dossier);
    AjouteFichiers(dossier, "*.qdr", false, 2, true);

    Listes[10].Largeur = 105;
    for (int i = 1; i <= 4; ++i) Listes[10].Items[static_cast<std::size_t>(i)] = Tx(TexteDurees + i);
}

void ListeFonds() {
    Dimensionne(4, 5, 150);
    // Emptied first so that a folder that cannot be listed leaves no stale names behind.
    VideListe(4);
    AjouteFichiers(Etat.DossierProgramme + "Bitmaps\\background\\", "*.jpg", false, 4, false);
    // The title and travel-map pictures live in the same folder but are not table backgrounds;
    // they are removed by name so that no real background is lost whatever the listing holds.
    for (int i = LignesListeMax; i >= 1; --i) {
        const std::string& nom = Listes[4].Items[static_cast<std::size_t>(i)];
        if (nom == "0000" || nom == "00000") SupprimeLigne(4, i);
    }
    if (DossiersPrets()) AjouteFichiers(DossierUtilisateur() + "FONDS", "*.bmp", false, 4, false);
}

void ListeDos() {
    Dimensionne(7, 5, 150);
    AjouteFichiers(Etat.DossierProgramme + "Bitmaps\\back\\", "*.bmp", false, 7, true);
}

void ListeTetes() {
    Dimensionne(8, 5, 200);
    VideListe(8);
    AjouteFichiers(Etat.DossierProgramme + "Bitmaps\\tete\\", "*.bmp", false, 8, false);
    Etat.TetesLivrees = DerniereLigne(8);
    if (DossiersPrets()) AjouteFichiers(DossierUtilisateur() + "TETE", "*.bmp", false, 8, false);
}

void ListeSauvegardes() {
    Dimensionne(9, 8, 440);
    if (!DossiersPrets()) {
        Trace("Pas de dossier des sauvegardes");
        return;
    }
    const std::string dossier = DossierUtilisateur() + "SAVE\\";
    AjouteFichiers(dossier, "*.sav", false, 9, true);
    Trace(dossier);
}
