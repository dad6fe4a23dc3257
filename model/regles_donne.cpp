// Deal-time rules a level may ask for: the aces, each foundation's first card, or the cards of the
// beak's rank, to the foundations, kings to the bottom, the first ranks taken from the deal, and
// how many cards lie face down.
#include "model/regles_donne.h"

#include <algorithm>

#include "model/codes_niveau.h"
#include "model/regles.h"
#include "model/table.h"

namespace {

int FondationVide() {
    for (int f = 1; f <= DernierePlaceFondation(); ++f)
        if (Emplacements[f].Existe && NombreCartes(Emplacements[f].Cartes) == 0) return f;
    return 0;
}

// The cards of `rang` among the first `jusqua` of the stock leave it for the empty foundations;
// the other cards keep their order.
void RangAuxFondations(TPile& cartes, int rang, int jusqua) {
    TPile reste{};
    int n = 0;
    for (int i = 1; i <= CartesParPileMax; ++i) {
        const TCarte c = cartes[i];
        if (c == 0) continue;
        const int f = i <= jusqua && ValeurCarte(c) == rang ? FondationVide() : 0;
        if (f != 0)
            EmpilerCarte(Emplacements[f].Cartes, c);
        else
            reste[++n] = c;
    }
    cartes = reste;
}

void AsAuxFondations() {
    for (int s = 1; s <= NbSabots; ++s)
        if (Sabots[s].Existe) RangAuxFondations(Sabots[s].Cartes, PreumsAs, CartesParPileMax);
}

// The deal lays the stock's top card first: that beak stays at the bottom of its place, and the
// other cards of its rank go home, so that the deal goes on without them.
void Bec() {
    for (int s = 1; s <= NbSabots; ++s) {
        if (!Sabots[s].Existe) continue;
        TPile& cartes = Sabots[s].Cartes;
        const int n = NombreCartes(cartes);
        if (n > 0) RangAuxFondations(cartes, ValeurCarte(cartes[n]), n - 1);
        return;
    }
}

// Each empty foundation with a first rank takes the first card of that rank the stocks hold.
void DepartsAuxFondations() {
    for (int f = 1; f <= DernierePlaceFondation(); ++f) {
        TEmplacement& e = Emplacements[f];
        if (!e.Existe || e.Preums < PreumsAs || e.Preums > PreumsRoi || NombreCartes(e.Cartes) != 0) continue;
        for (int s = 1; s <= NbSabots && NombreCartes(e.Cartes) == 0; ++s) {
            if (!Sabots[s].Existe) continue;
            TPile& cartes = Sabots[s].Cartes;
            const auto debut = cartes.begin() + 1, fin = cartes.begin() + 1 + NombreCartes(cartes);
            const auto c = std::find_if(debut, fin, [&](TCarte x) { return ValeurCarte(x) == e.Preums; });
            if (c == fin) continue;
            EmpilerCarte(e.Cartes, *c);
            std::copy(c + 1, fin, c);
            *(fin - 1) = 0;
        }
    }
}

void RoisDessous() {
    for (int p = DernierePlaceFondation() + 1; p <= NbPlaces; ++p) {
        TPile& cartes = Emplacements[p].Cartes;
        const int n = NombreCartes(cartes);
        std::stable_partition(cartes.begin() + 1, cartes.begin() + 1 + n,
                              [](TCarte c) { return ValeurCarte(c) == PreumsRoi; });
    }
}

// Every place marked as a base starts with the rank of the first card dealt to one of them; a place
// marked to start below it, with the rank under that one.
void RangDeBase() {
    int rang = 0;
    for (int p = 1; p <= NbPlaces && rang == 0; ++p) {
        const TEmplacement& e = Emplacements[p];
        if (e.Existe && ReglesNiveau.Places[p].Base == BaseDepart && NombreCartes(e.Cartes) > 0)
            rang = ValeurCarte(e.Cartes[1]);
    }
    if (rang == 0) return;
    for (int p = 1; p <= NbPlaces; ++p) {
        const int base = ReglesNiveau.Places[p].Base;
        if (base == BaseDepart) Emplacements[p].Preums = rang;
        if (base == BaseAuDessous) Emplacements[p].Preums = rang == PreumsAs ? PreumsRoi : rang - 1;
    }
}

}  // namespace

void ReglesAvantDonne() {
    if (ReglesNiveau.AsAuxFondations) AsAuxFondations();
    if (ReglesNiveau.DepartsAuxFondations) DepartsAuxFondations();
    if (ReglesNiveau.Bec) Bec();
    for (int p = 1; p <= NbPlaces; ++p) {
        TEmplacement& e = Emplacements[p];
        const int cachees = std::min(+ReglesNiveau.Places[p].NbCachees, CartesParPileMax);
        if (!e.Existe || cachees == 0) continue;
        for (int i = 1; i <= 53; ++i) e.DefinirVisibilite(i, i > cachees);
    }
}

void ReglesApresDonne() {
    if (ReglesNiveau.RoisDessous) RoisDessous();
    RangDeBase();
}
