// Screen 1, game choice: a category, one of its games and a duration, then play or add to favourites.
#include "library/chargement.h"
#include "model/table.h"
#include "render/widgets.h"
#include "screens/ecrans.h"
#include "screens/ecrans_internes.h"

namespace {

constexpr int TexteTitre = 68;

constexpr int ListeCategories = 1;
constexpr int ListeJeux = 2;
constexpr int ListeDurees = 10;
constexpr int CategorieVoyage = 1;  // the first category in name order is the travel category

bool Choisi(int a) { return Listes[a].Selection > 0 && !ElementChoisi(a).empty(); }

}  // namespace

void DessineEcranChoixJeu() {
    CadreEcran(Tx(TexteTitre));
    if (ListeChoix(ListeCategories, 140, 150)) {
        Jeu.Categorie = ElementChoisi(ListeCategories);
        Listes[ListeJeux].Decalage = 0;
        Listes[ListeJeux].Selection = 0;
        ChargeListeJeux();
    }
    // Three columns side by side, each list as wide as its column: a row answers only in its own.
    // The duration is only chosen here: the game that runs keeps its own until another starts.
    ListeChoix(ListeDurees, 530, 150);
    ListeChoix(ListeJeux, 300, 150);
    BoutonsDefilement(ListeCategories, 88, 160, 88, 350);
    BoutonsDefilement(ListeJeux, 248, 160, 248, 350);

    const bool jeu = Choisi(ListeJeux);
    const bool duree = Choisi(ListeDurees);
    const int categorie = Listes[ListeCategories].Selection;
    if (jeu && duree && categorie > CategorieVoyage && Bouton(470, 420, ImageAjouteFavori, "Ajouter aux favoris")) ActionEcran(ActionAjouteFavori);
    if (jeu && (duree || categorie == CategorieVoyage) && Bouton(530, 420, ImageJouer, "Jouer") && !Jeu.DonneEnCours) ActionEcran(ActionJoueJeuChoisi);
    if (Bouton(590, 420, ImageFermer, "Fermer (\xC9" "chap)")) Jeu.EcranCourant = AucunEcran;
}
