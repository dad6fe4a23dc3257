// The picture primitives the table is made of: faces, back, shadow, empty slots, background.
#include <string>

#include "library/collections.h"
#include "model/codes_niveau.h"
#include "model/table.h"
#include "model/trace.h"
#include "platform/surface.h"
#include "render/affichage.h"

void AfficheCarte(int x, int y, int valeur) {
    if (!plateforme::SurfacePrete()) return;
    if (valeur < 0 || valeur > Joker) {
        Trace("DEMANDE AFFICHAGE CARTE: " + std::to_string(valeur) + " HORS LIMITE");
        return;
    }
    plateforme::DessineImage(CollectionFaces, valeur, x, y);
}

void AfficheDos(int x, int y) {
    if (!plateforme::SurfacePrete()) return;
    plateforme::DessineImage(CollectionDos, 0, x, y);
}

void AfficheOmbre(int x, int y) {
    if (!plateforme::SurfacePrete()) return;
    // Rounding odd coordinates up keeps the shadow's dither pattern steady while it moves.
    if (x % 2 != 0) ++x;
    if (y % 2 != 0) ++y;
    plateforme::DessineImage(CollectionFaces, 0, x, y);
}

void AfficheEmplacement(int x, int y, int image) {
    if (!plateforme::SurfacePrete()) return;
    if (image < 0 || image > 15) {
        Trace("DEMANDE AFFICHAGE EMPLACEMENT: " + std::to_string(image) + " HORS LIMITE");
        return;
    }
    // Slot 13 matches the complete deck only; every other deck uses slot 14 in its place.
    if (image == 13 && Niveau.CartesTypes != CartesJeuComplet) image = 14;
    plateforme::DessineImage(CollectionSlots, image, x, y);
}

void DessineFond() {
    if (!plateforme::SurfacePrete()) return;
    plateforme::DessineImage(CollectionTable, ImageFond, 0, 0);
}
