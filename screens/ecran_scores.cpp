// Screen 4, scores: read, delete one line or clear them all.
#include "library/listes.h"
#include "model/table.h"
#include "render/widgets.h"
#include "screens/ecrans.h"
#include "screens/ecrans_internes.h"

namespace {

constexpr int TexteTitre = 76;
constexpr int ListeScores = 5;
}

void DessineEcranScores() {
    CadreEcran(Tx(TexteTitre));
    ListeChoix(ListeScores, 210, 170);
    BoutonsDefilement(ListeScores, 140, 170, 140, 370);
    if (Bouton(570, 410, ImageFermer, "Fermer (\xC9" "chap)")) ActionEcran(ActionFerme);
    if (Bouton(510, 410, ImageSupprimer, "Supprimer ce score")) SupprimeElement(ListeScores);
    if (Bouton(450, 410, ImageToutEffacer, "Effacer tous les scores")) {
        VideListe(ListeScores);
        Listes[ListeScores].Selection = -1;
    }
}
