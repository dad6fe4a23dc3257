// Writes the stocks and places as text so two tables can be compared line by line.
#include "model/dump.h"

#include <cstdio>

#include "model/table.h"

namespace {

std::string TexteCarte(int carte) {
    if (carte == 0) return "--";
    // Built by appending: GCC 12 warns (-Wrestrict) on "literal" + std::string in optimised builds.
    if (carte < 1 || carte > CartesParPileMax) return std::string("?").append(std::to_string(carte));
    static constexpr char Couleurs[] = {'K', 'C', 'P', 'T'};
    return std::to_string(ValeurCarte(carte)) + Couleurs[CouleurCarte(carte) - 1];
}

int Hauteur(const TPile& pile) {
    int t = CartesParPileMax;
    while (t >= 1 && pile[t] == 0) --t;
    return t;
}

// "[n:c1 c2 ...]" bottom to top; `visibles` (when given) marks face-up cards.
std::string TextePile(const TPile& pile, const std::array<std::uint8_t, 53>* visibles) {
    std::string t = std::string("[").append(std::to_string(NombreCartes(pile))).append(":");
    const int haut = Hauteur(pile);
    for (int i = 1; i <= haut; ++i) {
        if (i > 1) t += ' ';
        t += TexteCarte(pile[i]);
        if (visibles != nullptr && pile[i] != 0 && (*visibles)[static_cast<std::size_t>(i - 1)] == 1) t += '*';
    }
    return t + "]";
}

}  // namespace

std::string DumpTable() {
    std::string texte;
    for (int s = 1; s <= NbSabots; ++s) {
        const TSabot& sabot = Sabots[s];
        if (!sabot.Existe) continue;
        texte.append("S").append(std::to_string(s)).append(" ").append(TextePile(sabot.Cartes, nullptr));
        texte.append(" R").append(TextePile(sabot.CartesRetournees, nullptr));
        texte.append(" T=").append(std::to_string(sabot.NombredeTour)).append("\n");
    }
    for (int p = 1; p <= NbPlaces; ++p) {
        const TEmplacement& e = Emplacements[p];
        if (!e.Existe) continue;
        char numero[8];
        std::snprintf(numero, sizeof numero, "P%02d ", p);
        texte.append(numero).append(TextePile(e.Cartes, &e.Visibles)).append("\n");
    }
    return texte;
}
