// The single stock of a shoe game spread over the records of the level's stocks.
#include "model/talon_unique.h"

#include <algorithm>
#include <array>

#include "model/table.h"

namespace {

// The shown record keeps one place free, so that a card lifted from the turned pile and put
// back always fits.
constexpr int CartesMontrees = CartesParPileMax - 1;

using TCartesTalon = std::array<TCarte, NbSabots * CartesParPileMax>;

// The records in the order their cards lie, from the bottom: the last stock up to the shown one.
int Records(std::array<int, NbSabots>& sabots) {
    int n = 0;
    for (int s = NbSabots; s >= 1; --s)
        if (Sabots[s].Existe) sabots[static_cast<std::size_t>(n++)] = s;
    return n;
}

// The cards of one of the two piles, bottom to top.
int Rassemble(TPile TSabot::*pile, TCartesTalon& cartes) {
    std::array<int, NbSabots> sabots{};
    const int records = Records(sabots);
    int n = 0;
    for (int r = 0; r < records; ++r) {
        TPile& p = Sabots[sabots[static_cast<std::size_t>(r)]].*pile;
        for (int i = 1; i <= CartesParPileMax; ++i)
            if (p[i] != 0) cartes[static_cast<std::size_t>(n++)] = p[i];
        p.fill(0);
    }
    return n;
}

// The top cards to the shown record, the others filling the records below from the bottom up.
void Repartit(TPile TSabot::*pile, const TCartesTalon& cartes, int n) {
    std::array<int, NbSabots> sabots{};
    const int records = Records(sabots);
    const int montrees = std::min(n, CartesMontrees);
    int i = 0;
    for (int r = 0; r < records - 1 && i < n - montrees; ++r) {
        TPile& p = Sabots[sabots[static_cast<std::size_t>(r)]].*pile;
        for (int k = 1; k <= CartesParPileMax && i < n - montrees; ++k) p[k] = cartes[static_cast<std::size_t>(i++)];
    }
    TPile& montre = Sabots[sabots[static_cast<std::size_t>(records - 1)]].*pile;
    for (int k = 1; i < n; ++k) montre[k] = cartes[static_cast<std::size_t>(i++)];
}

}  // namespace

int SabotDuTalonUnique() {
    if (!ReglesNiveau.TalonUnique) return 0;
    for (int s = 1; s <= NbSabots; ++s)
        if (Sabots[s].Existe) return s;
    return 0;
}

bool SabotProlonge(int sabot) {
    const int montre = SabotDuTalonUnique();
    return montre != 0 && sabot > montre && sabot <= NbSabots && Sabots[sabot].Existe;
}

int SabotPresse(int sabot) { return SabotProlonge(sabot) ? SabotDuTalonUnique() : sabot; }

int CartesDuTalon(int sabot) {
    if (sabot < 1 || sabot > NbSabots) return 0;
    const bool unique = sabot == SabotDuTalonUnique();
    int n = 0;
    for (int s = 1; s <= NbSabots; ++s)
        if (s == sabot || (unique && SabotProlonge(s)))
            n += NombreCartes(Sabots[s].Cartes) + NombreCartes(Sabots[s].CartesRetournees);
    return n;
}

void RangeTalonUnique() {
    if (SabotDuTalonUnique() == 0) return;
    TCartesTalon cartes{};
    for (TPile TSabot::*pile : {&TSabot::Cartes, &TSabot::CartesRetournees}) {
        const int n = Rassemble(pile, cartes);
        Repartit(pile, cartes, n);
    }
}

void RecycleTalonUnique() {
    if (SabotDuTalonUnique() == 0) return;
    TCartesTalon retournees{}, talon{};
    const int n = Rassemble(&TSabot::CartesRetournees, retournees);
    const int reste = Rassemble(&TSabot::Cartes, talon);
    // The first card turned comes up first again, over what the stock still held.
    for (int i = 0; i < n; ++i) talon[static_cast<std::size_t>(reste + i)] = retournees[static_cast<std::size_t>(n - 1 - i)];
    Repartit(&TSabot::Cartes, talon, reste + n);
}
