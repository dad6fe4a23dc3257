// Loading pictures into the drawing layer's collections; a missing file keeps the old picture.
#include <string>

#include "library/chargement.h"
#include "library/collections.h"
#include "library/dossiers.h"
#include "library/listes.h"
#include "library/outils_chargement.h"
#include "model/message.h"
#include "model/table.h"
#include "model/trace.h"
#include "platform/fichiers.h"
#include "platform/images.h"

namespace {

constexpr int TexteImageIllisible = 56;

constexpr plateforme::Couleur CleFenetre{0, 0, 254};

// Loads an existing file, logging why a present file could not be decoded.
bool Charge(int collection, int indice, const std::string& chemin) {
    std::string erreur;
    if (plateforme::ChargeImage(collection, indice, chemin, erreur)) return true;
    Trace("Fichier " + chemin + " illisible (" + erreur + "). Non Charg\xE9..");
    return false;
}

// Loads when present, else logs it as absent.
void ChargeSiPresent(int collection, int indice, const std::string& chemin) {
    if (plateforme::FichierExiste(chemin))
        Charge(collection, indice, chemin);
    else
        Trace(LigneAbsent(chemin));
}

// A head picture: true when the file was there (loaded or not).
bool EssaieTete(const std::string& chemin, const std::string& messageSucces) {
    if (!plateforme::FichierExiste(chemin)) {
        Trace(LigneAbsent(chemin));
        return false;
    }
    std::string erreur;
    if (plateforme::ChargeImage(CollectionTable, ImageTete, chemin, erreur)) {
        Trace(messageSucces);
    } else {
        AfficheMessageJeu(Tx(TexteImageIllisible));
        Trace("bitmap non compatible");
    }
    return true;
}

// The file name of background n (50 the title's, 51 the travel map's, the others from the list).
std::string NomFond(int n) {
    if (n == FondTitre) return "00000";
    if (n == FondCarteVoyage) return "0000";
    return LigneListe(4, n);
}

}  // namespace

std::string CheminFondInstalle(int n) {
    const std::string nom = NomFond(n == 0 ? 4 : n);
    return nom.empty() ? std::string() : CheminFondProgramme(nom);
}

void ChargeFond(int n) {
    Trace("charge fond index " + std::to_string(n));
    if (n == 0) n = 4;
    Jeu.Habillage = 1;

    const std::string nom = NomFond(n);

    plateforme::DefinirTransparence(CollectionTable, ImageFond, false);
    if (nom.empty()) {
        // At start-up the table reset comes before the backgrounds are listed: nothing to say.
        if (CompteListe(4) > 0) Trace("Fond " + std::to_string(n) + " absent de la liste. Non Charg\xE9..");
    } else {
        const std::string cheminProgramme = CheminFondProgramme(nom);
        const std::string u = DossierUtilisateur();
        const std::string cheminPerso = u + "FONDS\\" + nom + ".bmp";
        if (plateforme::FichierExiste(cheminProgramme)) {
            Trace("Fond " + cheminProgramme + " charg\xE9 sur CD ROM");
            Charge(CollectionTable, ImageFond, cheminProgramme);
        } else if (Etat.DossiersUtilisateurPrets && !u.empty() && plateforme::FichierExiste(cheminPerso)) {
            Trace("Fond " + cheminPerso + " charg\xE9 sur Disque dur");
            Charge(CollectionTable, ImageFond, cheminPerso);
        } else {
            Trace(LigneAbsent(cheminProgramme));
        }
    }
    Listes[4].Selection = n;

    if (n == FondTitre || n == FondCarteVoyage) return;
    const std::string fenetre = CheminFenetre();
    plateforme::DefinirTransparence(CollectionTable, ImageFenetre, true, CleFenetre);
    if (!plateforme::FichierExiste(fenetre)) {
        Trace("Fenetre " + fenetre + " absent. Non Charg\xE9..");
        return;
    }
    if (Charge(CollectionTable, ImageFenetre, fenetre)) Trace("Fenetre " + fenetre + " charg\xE9");
}

void ChargeDos(int n) {
    if (n == 0) {
        n = 3;
        Listes[7].Selection = 3;
    }
    const std::string chemin = Etat.DossierProgramme + "bitmaps\\back\\" + LigneListe(7, n) + ".bmp";
    plateforme::DefinirTransparence(CollectionDos, 0, true);
    ChargeSiPresent(CollectionDos, 0, chemin);
    plateforme::DefinirImageFine(CollectionDos, 0, Etat.DossierProgramme + "bitmaps\\back\\grandes\\" + LigneListe(7, n) + ".bmp");
}

void ChargeTete(const std::string& nom) {
    plateforme::DefinirTransparence(CollectionTable, ImageTete, true);
    // A name comes from the settings file or a folder listing: it never holds a folder.
    if (nom.empty() || nom.find_first_of("\\/") != std::string::npos || nom == "." || nom == "..") {
        Trace("Nom de tete invalide : " + nom);
        return;
    }
    if (EssaieTete(Etat.DossierProgramme + "bitmaps\\tete\\" + nom + ".bmp",
                   "Chargement tete sur CD ROM 1.Bmp  .....OK "))
        return;
    const std::string u = DossierUtilisateur();
    if (!Etat.DossiersUtilisateurPrets || u.empty()) return;
    EssaieTete(u + "TETE\\" + nom + ".bmp", "Chargement tete Perso sur DDur 1.Bmp  .....OK ");
}

void ChargeCartes(int jeu) {
    const char* dossier = nullptr;
    switch (jeu) {
        case 1: dossier = "cards"; break;
        case 2: dossier = "cards2"; break;
        case 3: dossier = "cards3"; break;
        default:
            Trace("Jeu de cartes " + std::to_string(jeu) + " inconnu. Non Charg\xE9..");
            return;
    }
    for (int n = 0; n <= DerniereCarte; ++n) {
        const std::string chemin = CheminImageProgramme(dossier, n);
        plateforme::DefinirTransparence(CollectionFaces, n, true);
        ChargeSiPresent(CollectionFaces, n, chemin);
        plateforme::DefinirImageFine(CollectionFaces, n, CheminImageProgramme(std::string(dossier) + "\\grandes", n));
    }
}
