// Screen 100, the confirmation: quit the game, or abandon the game in progress.
#include <string>

#include "model/table.h"
#include "render/couleurs.h"
#include "render/widgets.h"
#include "screens/ecrans.h"
#include "screens/ecrans_internes.h"

namespace {

constexpr int TexteVraimentQuitter = 84;
const std::string QuestionAbandonner = "Abandonner la partie en cours ?";
}  // namespace

void DessineEcranQuitter() {
    AfficheImageInterface(250, 187, ImageFondQuitter);
    EcritTexte(270, 277, couleurs::Jaune, QuestionAbandon() ? QuestionAbandonner : Tx(TexteVraimentQuitter));
    if (Bouton(290, 327, ImageOui, "Oui")) ActionEcran(ActionOui);
    if (Bouton(450, 327, ImageNon, "Non (\xC9" "chap)")) ActionEcran(ActionNon);
}
