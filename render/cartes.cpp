// The picture primitives the table is made of: faces, back, shadow, empty slots, background.
#include <string>

#include "library/collections.h"
#include "model/codes_niveau.h"
#include "model/table.h"
#include "model/trace.h"
#include "platform/surface.h"
#include "render/affichage.h"

namespace {

// A card-sized picture, made to the card size of an enlarged table.
void DessineALaTailleDesCartes(int collection, int indice, int x, int y) {
    if (Etat.Zoom == 1000)
        plateforme::DessineImage(collection, indice, x, y);
    else
        plateforme::DessineImageTaille(collection, indice, x, y, LargeurCarte, HauteurCarte);
}

}  // namespace

void AfficheCarte(int x, int y, int valeur) {
    if (!plateforme::SurfacePrete()) return;
    if (valeur < 0 || valeur > Joker) {
        Trace("DEMANDE AFFICHAGE CARTE: " + std::to_string(valeur) + " HORS LIMITE");
        return;
    }
    DessineALaTailleDesCartes(CollectionFaces, valeur, x, y);
}

void AfficheDos(int x, int y) {
    if (!plateforme::SurfacePrete()) return;
    DessineALaTailleDesCartes(CollectionDos, 0, x, y);
}

void AfficheOmbre(int x, int y) {
    if (!plateforme::SurfacePrete()) return;
    // Rounding odd coordinates up keeps the shadow's dither pattern steady while it moves.
    if (x % 2 != 0) ++x;
    if (y % 2 != 0) ++y;
    DessineALaTailleDesCartes(CollectionFaces, 0, x, y);
}

void AfficheEmplacement(int x, int y, int image) {
    if (!plateforme::SurfacePrete()) return;
    if (image < 0 || image > 15) {
        Trace("DEMANDE AFFICHAGE EMPLACEMENT: " + std::to_string(image) + " HORS LIMITE");
        return;
    }
    // Slot 13 matches the complete deck only; every other deck uses slot 14 in its place.
    if (image == 13 && Niveau.CartesTypes != CartesJeuComplet) image = 14;
    DessineALaTailleDesCartes(CollectionSlots, image, x, y);
}

void DessineFond() {
    if (!plateforme::SurfacePrete()) return;
    plateforme::DessineImage(CollectionTable, ImageFond, 0, 0);
}
