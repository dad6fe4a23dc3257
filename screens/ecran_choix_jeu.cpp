// Screen 1, game choice: a category, one of its games and a duration, then play or add to favourites.
#include "library/chargement.h"
#include "model/table.h"
#include "render/widgets.h"
#include "screens/ecrans.h"
#include "screens/ecrans_internes.h"

namespace {

constexpr int ListeCategories = 1;
constexpr int ListeJeux = 2;
constexpr int ListeDurees = 10;
constexpr int CategorieVoyage = 1;  // the first category in name order is the travel category

bool Choisi(int a) { return Listes[a].Selection > 0 && !ElementChoisi(a).empty(); }

}  // namespace

void DessineEcranChoixJeu() {
    CadreEcran(Tx(68));
    if (ListeChoix(ListeCategories, 170, 150)) {
        Jeu.Categorie = ElementChoisi(ListeCategories);
        Listes[ListeJeux].Decalage = 0;
        Listes[ListeJeux].Selection = 0;
        ChargeListeJeux();
    }
    // The durations lie over the end of long game names: they take a click there first.
    if (ListeChoix(ListeDurees, 570, 150)) Jeu.OptionDuree = Listes[ListeDurees].Selection;
    ListeChoix(ListeJeux, 410, 150);
    BoutonsDefilement(ListeCategories, 110, 160, 110, 350);
    BoutonsDefilement(ListeJeux, 345, 160, 345, 350);

    const bool jeu = Choisi(ListeJeux);
    const bool duree = Choisi(ListeDurees);
    const int categorie = Listes[ListeCategories].Selection;
    if (jeu && duree && categorie > CategorieVoyage && Bouton(470, 420, 23)) ActionEcran(13);
    if (jeu && (duree || categorie == CategorieVoyage) && Bouton(530, 420, 21) && !Jeu.DonneEnCours) ActionEcran(17);
    if (Bouton(590, 420, 7)) Jeu.EcranCourant = AucunEcran;
}
