// The travel map's picture: background, purse, status text and the traveller, standing or flying.
#include "render/carte_voyage.h"

#include <string>

#include "library/collections.h"
#include "library/voyage.h"
#include "model/nombres.h"
#include "model/sens.h"
#include "model/table.h"
#include "model/vol.h"
#include "platform/surface.h"
#include "render/affichage.h"
#include "render/couleurs.h"
#include "render/widgets.h"

namespace {

constexpr int TexteBourse = 28;

constexpr int ImageVoyageur = 42;

}  // namespace

bool DessineCarteVoyage() {
    const TVoyage& v = Etat.Voyage;
    DessineFond();
    // Kept from frame to frame: once long enough it is refilled without allocating.
    static std::string bourse;
    bourse = Tx(TexteBourse);
    bourse += ' ';
    AjouteSomme(bourse, v.Argent);
    EcritTexte(620, 580 + DescenteBandeBas, couleurs::Jaune, bourse);
    if (!Jeu.TexteStatut.empty()) EcritTexte(45, 560 + DescenteBandeBas, couleurs::Jaune, Jeu.TexteStatut);

    if (VolCarte.EnVol) {
        int x = 0, y = 0;
        PositionVol(x, y);
        plateforme::DessineImage(CollectionInterface, ImageVoyageur, x, y);
        return x == VolCarte.ArriveeX && y == VolCarte.ArriveeY;
    }

    DessineGrilleVoyage();
    plateforme::DessineImage(CollectionInterface, ImageVoyageur, GaucheCarteVoyage + TailleCaseVoyage * v.CaseX,
                             HautCarteVoyage + TailleCaseVoyage * v.CaseY);
    AfficheTete(5, 555 + DescenteBandeBas, 40);
    return false;
}
