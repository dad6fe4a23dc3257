// Screen 2, favourites: play or remove the chosen favourite.
#include "model/table.h"
#include "render/couleurs.h"
#include "render/widgets.h"
#include "screens/ecrans.h"
#include "screens/ecrans_internes.h"

namespace {

constexpr int TexteTitre = 69;
constexpr int TexteVosFavoris = 39;
constexpr int ListeFavoris = 3;
}

void DessineEcranFavoris() {
    CadreEcran(Tx(TexteTitre));
    EcritTexte(200, 170, couleurs::Jaune, Tx(TexteVosFavoris));
    ListeChoix(ListeFavoris, 200, 180);
    BoutonsDefilement(ListeFavoris, 140, 178, 140, 385);
    if (Listes[ListeFavoris].Selection > 0) {
        if (Bouton(470, 410, ImageRetireFavori, "Retirer des favoris")) ActionEcran(ActionRetireFavori);
        if (Bouton(530, 410, ImageJouer, "Jouer")) ActionEcran(ActionJoueFavori);
    }
    if (Bouton(590, 410, ImageFermer, "Fermer (\xC9" "chap)")) Jeu.EcranCourant = AucunEcran;
}
