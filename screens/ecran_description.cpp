// Screen 5, the description of the current game, read-only.
#include <string>

#include "model/table.h"
#include "render/widgets.h"
#include "screens/ecrans.h"
#include "screens/ecrans_internes.h"

namespace {
constexpr int ListeDescription = 6;
}

void DessineEcranDescription() {
    // Reused from frame to frame: once it has grown, the title costs no allocation.
    static std::string titre;
    titre.assign(Tx(77));
    titre += ' ';
    titre += Jeu.NomPartie;
    CadreEcran(titre);
    ListeChoix(ListeDescription, 210, 180);
    BoutonsDefilement(ListeDescription, 145, 180, 145, 380);
    if (Bouton(570, 420, 7)) ActionEcran(33);
}
