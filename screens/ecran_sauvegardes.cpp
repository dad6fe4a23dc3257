// Screen 7, saved games: delete one or load it.
#include <string>

#include "library/dossiers.h"
#include "library/listes.h"
#include "library/sauvegarde.h"
#include "model/message.h"
#include "model/table.h"
#include "render/widgets.h"
#include "screens/ecrans.h"
#include "screens/ecrans_internes.h"

namespace {

constexpr int TexteTitre = 83;
constexpr int TexteSauvegardeSupprimee = 58;

constexpr int ListeSauvegardes = 9;

}  // namespace

void DessineEcranSauvegardes() {
    CadreEcran(Tx(TexteTitre));
    ListeChoix(ListeSauvegardes, 200, 180);
    BoutonsDefilement(ListeSauvegardes, 140, 180, 140, 330);
    if (Listes[ListeSauvegardes].Selection > 0) {
        // A file that cannot be deleted keeps its line.
        if (Bouton(450, 410, ImageSupprimer, "Supprimer cette partie") && SupprimeFichierUtilisateur("SAVE", ElementChoisi(ListeSauvegardes), ".sav")) {
            AfficheMessageJeu(Tx(TexteSauvegardeSupprimee));
            SupprimeElement(ListeSauvegardes);
        }
        if (Bouton(510, 410, ImageSauvegardes, "Charger cette partie")) {
            Jeu.EcranCourant = AucunEcran;
            ApresConfirmation([nom = ElementChoisi(ListeSauvegardes)] { ChargeSauvegarde(nom); });
        }
    }
    if (Bouton(570, 410, ImageFermer, "Fermer (\xC9" "chap)")) Jeu.EcranCourant = AucunEcran;
}
