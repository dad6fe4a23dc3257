// Screen 100, the quit confirmation.
#include "model/table.h"
#include "render/couleurs.h"
#include "render/widgets.h"
#include "screens/ecrans.h"
#include "screens/ecrans_internes.h"

void DessineEcranQuitter() {
    AfficheImageInterface(250, 187, 41);
    EcritTexte(270, 277, couleurs::Jaune, Tx(84));
    if (Bouton(290, 327, 13)) ActionEcran(101);
    if (Bouton(450, 327, 15)) ActionEcran(102);
}
