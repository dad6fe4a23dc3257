// Screen 7, saved games: delete one, or load it once saved games are read.
#include <string>

#include "library/dossiers.h"
#include "library/listes.h"
#include "model/message.h"
#include "model/table.h"
#include "model/trace.h"
#include "render/widgets.h"
#include "screens/ecrans.h"
#include "screens/ecrans_internes.h"

namespace {

constexpr int ListeSauvegardes = 9;

// Saved games are read in a later step; the button is there already and says so in the debug log.
void ChargeSauvegarde(const std::string& nom) {
    Trace("ChargeSauvegarde " + nom + " : la lecture des parties n'est pas encore disponible");
}

}  // namespace

void DessineEcranSauvegardes() {
    CadreEcran(Tx(83));
    ListeChoix(ListeSauvegardes, 200, 180);
    BoutonsDefilement(ListeSauvegardes, 140, 180, 140, 330);
    if (Listes[ListeSauvegardes].Selection > 0) {
        // A file that cannot be deleted keeps its line.
        if (Bouton(450, 410, 43) && SupprimeFichierUtilisateur("SAVE", ElementChoisi(ListeSauvegardes), ".sav")) {
            AfficheMessage(2, 550, Tx(58));
            SupprimeElement(ListeSauvegardes);
        }
        if (Bouton(510, 410, 31)) {
            Jeu.EcranCourant = AucunEcran;
            ChargeSauvegarde(ElementChoisi(ListeSauvegardes));
        }
    }
    if (Bouton(570, 410, 7)) Jeu.EcranCourant = AucunEcran;
}
