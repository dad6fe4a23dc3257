// Stock presses that deal a row of cards or turn cards onto a place instead of the turned pile.
#include "model/talons.h"

#include "model/codes_niveau.h"
#include "model/historique.h"
#include "model/message.h"
#include "model/regles.h"
#include "model/retraits.h"
#include "model/son.h"
#include "model/table.h"

namespace {

// Pushes the stock's top card onto the place face up.
void PoseFaceVisible(int sabot, int place) {
    TEmplacement& e = Emplacements[place];
    TransfererCartes(Sabots[sabot].Cartes, e.Cartes, 1);
    e.DefinirVisibilite(NombreCartes(e.Cartes), true);
}

bool DonneRangee(int sabot, int regle) {
    const int premiere = DernierePlaceFondation() + 1;
    if (regle == DonneRangeeSansVide)
        for (int p = premiere; p <= NbPlaces; ++p)
            if (Emplacements[p].Existe && NombreCartes(Emplacements[p].Cartes) == 0) {
                AfficheMessage(2, 550, Tx(TexteColonneVide));
                return false;
            }
    for (int p = premiere; p <= NbPlaces && NombreCartes(Sabots[sabot].Cartes) > 0; ++p)
        if (Emplacements[p].Existe && NombreCartes(Emplacements[p].Cartes) < CartesParPileMax)
            PoseFaceVisible(sabot, p);
    RangeSuitesCompletes();
    return true;
}

bool TourneSurPlace(int sabot, int place) {
    const int nombre = Sabots[sabot].Carteretoune;
    for (int i = 0; i < nombre && NombreCartes(Sabots[sabot].Cartes) > 0; ++i)
        if (NombreCartes(Emplacements[place].Cartes) < CartesParPileMax) PoseFaceVisible(sabot, place);
    return true;
}

// The place's cards go back into the empty stock, the first one turned on top, as a turned pile
// does.
bool ReprendPlace(int sabot, int place) {
    TSabot& s = Sabots[sabot];
    if (s.NombredeTour <= 1 || NombreCartes(Emplacements[place].Cartes) == 0) return false;
    TPile& cartes = Emplacements[place].Cartes;
    for (int c = CartesParPileMax; c >= 1; --c) {
        s.Cartes[53 - c] = cartes[c];
        cartes[c] = 0;
    }
    --s.NombredeTour;
    return true;
}

}  // namespace

bool AppuiTalonRegle(int sabot) {
    if (sabot < 1 || sabot > NbSabots) return false;
    const TRegleSabot& regle = ReglesNiveau.Sabots[sabot];
    if (regle.DonneRangee == DonneRangeeAucune && regle.RetourneSur == 0) return false;
    bool fait;
    if (NombreCartes(Sabots[sabot].Cartes) == 0) {
        // A row deal has nothing to take back; a place turned onto gives its cards back while
        // passes remain.
        fait = regle.DonneRangee == DonneRangeeAucune && ReprendPlace(sabot, regle.RetourneSur);
        if (!fait) AfficheMessage(2, 550, Tx(91));
    } else {
        fait = regle.DonneRangee != DonneRangeeAucune ? DonneRangee(sabot, regle.DonneRangee)
                                                      : TourneSurPlace(sabot, regle.RetourneSur);
    }
    if (!fait) return true;
    JoueSon(0);
    Jeu.CoupAArchiver = true;
    ArchiveCoup();
    return true;
}

bool SabotInerte(int sabot) {
    if (sabot < 1 || sabot > NbSabots || !Sabots[sabot].Existe) return false;
    const TSabot& s = Sabots[sabot];
    const bool reprise = s.NombredeTour > 1 && ReglesNiveau.Sabots[sabot].DonneRangee == DonneRangeeAucune;
    return !Jeu.DonneEnCours && NombreCartes(s.Cartes) == 0 && NombreCartes(s.CartesRetournees) == 0 && !reprise;
}

bool PileRetourneeUtilisee(int sabot) {
    if (sabot < 1 || sabot > NbSabots) return false;
    const TRegleSabot& regle = ReglesNiveau.Sabots[sabot];
    return regle.DonneRangee == DonneRangeeAucune && regle.RetourneSur == 0;
}
