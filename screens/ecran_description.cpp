// Screen 5, the description of the current game, read-only.
#include <string>

#include "model/table.h"
#include "render/widgets.h"
#include "screens/ecrans.h"
#include "screens/ecrans_internes.h"

namespace {

constexpr int TexteTitre = 77;
constexpr int ListeDescription = 6;
constexpr int ListeAide = 11;
}

void DessineEcranDescription() {
    // Reused from frame to frame: once it has grown, the title costs no allocation.
    static std::string titre;
    titre.assign(Tx(TexteTitre));
    titre += ' ';
    titre += Jeu.NomPartie;
    CadreEcran(titre);
    // Without a game there are no rules to read: the help stands in for them.
    const int liste = Jeu.NomPartie.empty() ? ListeAide : ListeDescription;
    ListeChoix(liste, 210, 180);
    BoutonsDefilement(liste, 145, 180, 145, 380);
    if (Bouton(570, 420, ImageFermer, "Fermer (\xC9" "chap)")) ActionEcran(ActionFerme);
}
