// What covers the table at the end of a game: the card shower after a win and the result pictures.
#include "library/collections.h"
#include "model/hasard.h"
#include "model/table.h"
#include "platform/surface.h"
#include "render/affichage.h"

namespace {

constexpr int ImageGagne = 49;
constexpr int ImageTempsDepasse = 50;
constexpr int ImageVoyageArrive = 51;
constexpr int ImageVoyageEchoue = 59;
constexpr int XResultat = 240;
constexpr int YResultat = 200;

}  // namespace

void PluieDeCartes() {
    if (!plateforme::SurfacePrete()) return;
    // The background is not redrawn meanwhile, so the cards pile up from frame to frame.
    const int valeur = 1 + Hasard(51);
    const int x = LargeurCarte - 100 + Hasard(1850);
    const int y = Hasard(1650) - 100;
    AfficheCarte(x, y, valeur);
    plateforme::DessineImage(CollectionInterface, ImageGagne, XResultat, YResultat);
}

void DessineImagesResultat() {
    if (!plateforme::SurfacePrete()) return;
    // The result pictures exist in the first skin only.
    if (Jeu.TempsDepasse && !Etat.Voyage.SansArgent)
        plateforme::DessineImage(CollectionInterface, ImageTempsDepasse, XResultat, YResultat);
    if (Etat.Voyage.Arrive) plateforme::DessineImage(CollectionInterface, ImageVoyageArrive, XResultat, YResultat);
    if (Etat.Voyage.SansArgent) plateforme::DessineImage(CollectionInterface, ImageVoyageEchoue, XResultat, YResultat);
}
