// Screen 3, options: table background, card back, and the sound, music, right-button, winnable-deals,
// large-cards and cards-home-by-themselves switches.
#include "library/chargement.h"
#include "model/table.h"
#include "render/affichage.h"
#include "render/couleurs.h"
#include "render/widgets.h"
#include "screens/ecrans.h"
#include "screens/ecrans_internes.h"

namespace {

constexpr int TexteTitre = 70;
constexpr int TexteFondDeTable = 71;
constexpr int TexteDosDesCartes = 72;
constexpr int TexteSons = 73;
constexpr int TexteMusique = 74;
constexpr int TexteJeuAutomatique = 75;
constexpr int TexteDonnesGagnables = 261;
constexpr int TexteGrandesCartes = 265;
constexpr int ListeDesFonds = 4;
constexpr int ListeDesDos = 7;
constexpr int TexteEnvoiAutomatique = 282;
}

void DessineEcranOptions() {
    CadreEcran(Tx(TexteTitre));
    EcritTexte(200, 190, couleurs::Jaune, Tx(TexteFondDeTable));
    const int fondAvant = Listes[ListeDesFonds].Selection;
    if (ListeChoix(ListeDesFonds, 200, 200)) {
        // The travel map keeps its own background.
        if (Etat.Voyage.CarteAffichee) {
            Listes[ListeDesFonds].Selection = fondAvant;
        } else {
            Jeu.NumeroFond = Listes[ListeDesFonds].Selection;
            ChargeFond(Jeu.NumeroFond);
        }
    }
    EcritTexte(410, 190, couleurs::Jaune, Tx(TexteDosDesCartes));
    if (ListeChoix(ListeDesDos, 410, 200)) {
        Jeu.NumeroDos = Listes[ListeDesDos].Selection;
        ChargeDos(Jeu.NumeroDos);
    }
    BoutonsDefilement(ListeDesFonds, 140, 180, 140, 280);
    BoutonsDefilement(ListeDesDos, 350, 180, 350, 280);
    AfficheDos(570, 220);
    CaseACocher(1, 160, 440, Tx(TexteSons));
    CaseACocher(2, 160, 415, Tx(TexteMusique));
    CaseACocher(3, 160, 390, Tx(TexteJeuAutomatique));
    CaseACocher(4, 160, 365, Tx(TexteDonnesGagnables));
    CaseACocher(5, 160, 340, Tx(TexteGrandesCartes));
    CaseACocher(6, 330, 340, Tx(TexteEnvoiAutomatique));
    if (Bouton(600, 410, ImageFermer, "Fermer (\xC9" "chap)")) ActionEcran(ActionFerme);
}
