// Stock presses that deal a row of cards or turn cards onto a place instead of the turned pile.
#include "model/talons.h"

#include <algorithm>
#include <array>

#include "model/codes_niveau.h"
#include "model/grille.h"
#include "model/historique.h"
#include "model/message.h"
#include "model/regles.h"
#include "model/retraits.h"
#include "model/son.h"
#include "model/table.h"
#include "model/talon_unique.h"

namespace {

// Pushes the stock's top card onto the place face up.
void PoseFaceVisible(int sabot, int place) {
    TEmplacement& e = Emplacements[place];
    TransfererCartes(Sabots[sabot].Cartes, e.Cartes, 1);
    e.DefinirVisibilite(NombreCartes(e.Cartes), true);
    RangeTalonUnique();
}

bool ColonneVide() {
    for (int p = DernierePlaceFondation() + 1; p <= NbPlaces; ++p)
        if (Emplacements[p].Existe && NombreCartes(Emplacements[p].Cartes) == 0) return true;
    return false;
}

void DonneRangee(int sabot) {
    const int depuis = ReglesNiveau.Sabots[sabot].DonneDepuis;
    const int premiere = depuis != 0 ? depuis : DernierePlaceFondation() + 1;
    for (int p = premiere; p <= NbPlaces && NombreCartes(Sabots[sabot].Cartes) > 0; ++p)
        if (Emplacements[p].Existe && NombreCartes(Emplacements[p].Cartes) < CartesParPileMax)
            PoseFaceVisible(sabot, p);
    RangeSuitesCompletes();
}

void TourneSurPlace(int sabot, int place) {
    const int nombre = Sabots[sabot].Carteretoune;
    for (int i = 0; i < nombre && NombreCartes(Sabots[sabot].Cartes) > 0; ++i)
        if (NombreCartes(Emplacements[place].Cartes) < CartesParPileMax) PoseFaceVisible(sabot, place);
}

// The place's cards go back into the empty stock, the first one turned on top, as a turned pile
// does.
void ReprendPlace(int sabot, int place) {
    TSabot& s = Sabots[sabot];
    TPile& cartes = Emplacements[place].Cartes;
    for (int c = CartesParPileMax; c >= 1; --c) {
        s.Cartes[53 - c] = cartes[c];
        cartes[c] = 0;
    }
    --s.NombredeTour;
}

}  // namespace

int RefusAppui(int sabot) {
    if (sabot < 1 || sabot > NbSabots) return 0;
    const TRegleSabot& regle = ReglesNiveau.Sabots[sabot];
    const TSabot& s = Sabots[sabot];
    const bool vide = NombreCartes(s.Cartes) == 0;
    if (regle.JoueChaqueCarte && NombreCartes(s.CartesRetournees) > 0) return TexteCarteEnAttente;
    // Closing up goes on once the stock is empty: the cards left still move up.
    if (regle.DonneRangee == DonneRangeeResserre)
        return ResserreUtile(sabot, DernierePlaceFondation() + 1) ? 0 : TexteRienAResserrer;
    if (regle.DonneRangee == DonneRangeeAucune && regle.RetourneSur == 0)
        return vide && s.NombredeTour <= 1 ? TexteToursEpuises : 0;
    // A row deal has nothing to take back; a place turned onto gives its cards back while
    // passes remain.
    if (vide)
        return regle.DonneRangee == DonneRangeeAucune && s.NombredeTour > 1 &&
                       NombreCartes(Emplacements[regle.RetourneSur].Cartes) > 0
                   ? 0
                   : TexteToursEpuises;
    return regle.DonneRangee == DonneRangeeSansVide && ColonneVide() ? TexteColonneVide : 0;
}

bool AppuiTalonRegle(int sabot) {
    if (sabot < 1 || sabot > NbSabots) return false;
    const TRegleSabot& regle = ReglesNiveau.Sabots[sabot];
    const bool ordinaire = regle.DonneRangee == DonneRangeeAucune && regle.RetourneSur == 0;
    // An ordinary stock turns its cards as usual, unless a turned card still waits to be played.
    if (ordinaire && (!regle.JoueChaqueCarte || NombreCartes(Sabots[sabot].CartesRetournees) == 0)) return false;
    if (const int refus = RefusAppui(sabot)) {
        AfficheMessageJeu(Tx(refus));
        return true;
    }
    if (regle.DonneRangee == DonneRangeeResserre)
        Resserre(sabot, DernierePlaceFondation() + 1);
    else if (NombreCartes(Sabots[sabot].Cartes) == 0)
        ReprendPlace(sabot, regle.RetourneSur);
    else if (regle.DonneRangee != DonneRangeeAucune)
        DonneRangee(sabot);
    else
        TourneSurPlace(sabot, regle.RetourneSur);
    JoueSon(SonPose);
    Jeu.CoupAArchiver = true;
    ArchiveCoup();
    return true;
}

namespace {

// A pass after the first can take cards back into an empty stock (from its turned pile, or from
// the place it turns onto).
bool PeutReprendre(int sabot) {
    return Sabots[sabot].NombredeTour > 1 && ReglesNiveau.Sabots[sabot].DonneRangee == DonneRangeeAucune;
}

// Cards in the stock; while the deal waits for a winnable number, the full deck it is to be built with.
int CartesAvantDonne(int sabot) {
    const TSabot& s = Sabots[sabot];
    if (!Etat.Donne.Differee) return NombreCartes(s.Cartes);
    return s.Forme >= FormeJeuNormal && s.Forme <= FormeDerniere ? CartesParPileMax : 0;
}

// Cards the rest of the deal takes from the stock, in the deal's own order: the stock dealing now
// from its current place on, then each later stock from the first place, each filling the places
// up to their deal counts.
int CartesQueLaDonnePrend(int sabot) {
    const bool attente = Etat.Donne.Differee;
    std::array<int, NbPlaces + 1> manque{};
    for (int p = 1; p <= NbPlaces; ++p)
        if (Emplacements[p].Existe)
            manque[p] = std::max(0, std::min(+Emplacements[p].NbCartes, CartesParPileMax) - NombreCartes(Emplacements[p].Cartes));
    const int premier = attente ? 1 : CurseurDonne.Sabot;
    for (int k = std::max(premier, 1); k <= sabot; ++k) {
        if (!Sabots[k].Existe) continue;
        int reste = CartesAvantDonne(k);
        const int depart = !attente && k == CurseurDonne.Sabot ? std::max(+CurseurDonne.Place, 1) : 1;
        int prises = 0;
        for (int p = depart; p <= NbPlaces && reste > 0; ++p) {
            const int n = std::min(reste, manque[p]);
            manque[p] -= n;
            reste -= n;
            prises += n;
        }
        if (k == sabot) return prises;
    }
    return 0;
}

// Whether the deal, run on an empty table, takes the stock's whole deck: such a stock only holds
// the deck for the deal. Each deck has its four aces, which a level may send to the empty
// foundations before the deal.
bool DonnePrendToutLeJeu(int sabot) {
    constexpr int AsParJeu = 4;
    std::array<int, NbPlaces + 1> manque{};
    for (int p = 1; p <= NbPlaces; ++p)
        if (Emplacements[p].Existe) manque[p] = std::min(+Emplacements[p].NbCartes, CartesParPileMax);
    int fondationsLibres = 0, departs = 0, fondations = 0;
    for (int f = 1; f <= DernierePlaceFondation(); ++f) {
        if (!Emplacements[f].Existe) continue;
        ++fondations;
        if (ReglesNiveau.AsAuxFondations) ++fondationsLibres;
        if (ReglesNiveau.DepartsAuxFondations && Emplacements[f].Preums >= PreumsAs) ++departs;
    }
    if (ReglesNiveau.Bec) departs += std::min(FreresDuBec, fondations);
    for (int k = 1; k <= sabot; ++k) {
        if (!Sabots[k].Existe) continue;
        const bool jeu = Sabots[k].Forme >= FormeJeuNormal && Sabots[k].Forme <= FormeDerniere;
        const int as = jeu ? std::min(AsParJeu, fondationsLibres) : 0;
        fondationsLibres -= as;
        int reste = jeu ? CartesParPileMax - as : 0;
        const int pris = std::min(departs, reste);
        departs -= pris;
        reste -= pris;
        for (int p = 1; p <= NbPlaces && reste > 0; ++p) {
            const int n = std::min(reste, manque[p]);
            manque[p] -= n;
            reste -= n;
        }
        if (k == sabot) return reste == 0;
    }
    return false;
}

}  // namespace

bool SabotInerte(int sabot) {
    if (sabot < 1 || sabot > NbSabots || !Sabots[sabot].Existe) return false;
    if (SabotProlonge(sabot)) return true;
    const TSabot& s = Sabots[sabot];
    // A stock the player used up keeps its slot, and a press on it says it is used up.
    return !Jeu.DonneEnCours && NombreCartes(s.Cartes) == 0 && NombreCartes(s.CartesRetournees) == 0 &&
           !PeutReprendre(sabot) && DonnePrendToutLeJeu(sabot);
}

bool SabotDeDonneSeulement(int sabot) {
    if (!Jeu.DonneEnCours || sabot < 1 || sabot > NbSabots || !Sabots[sabot].Existe) return false;
    const TSabot& s = Sabots[sabot];
    if (NombreCartes(s.CartesRetournees) > 0 || PeutReprendre(sabot)) return false;
    return CartesQueLaDonnePrend(sabot) >= CartesAvantDonne(sabot);
}

bool PileRetourneeUtilisee(int sabot) {
    if (sabot < 1 || sabot > NbSabots) return false;
    const TRegleSabot& regle = ReglesNiveau.Sabots[sabot];
    return regle.DonneRangee == DonneRangeeAucune && regle.RetourneSur == 0 && !regle.Redonne;
}
