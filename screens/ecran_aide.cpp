// Screen 10, the help: how to play, the toolbar, the families and their words, read-only.
#include <string>

#include "model/table.h"
#include "render/widgets.h"
#include "screens/ecrans.h"
#include "screens/ecrans_internes.h"

namespace {
constexpr int ListeAide = 11;
const std::string TitreAide = "Aide";
}  // namespace

void DessineEcranAide() {
    CadreEcran(TitreAide);
    ListeChoix(ListeAide, 210, 180);
    BoutonsDefilement(ListeAide, 145, 180, 145, 380);
    if (Bouton(570, 420, ImageFermer, "Fermer (\xC9" "chap)")) ActionEcran(ActionFerme);
}
