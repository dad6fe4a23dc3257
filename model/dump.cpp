// Writes the stocks and places as text so two tables can be compared line by line.
#include "model/dump.h"

#include <cstdio>

#include "model/table.h"

namespace {

std::string TexteCarte(int carte) {
    if (carte < 1 || carte > CartesParPileMax) return carte == 0 ? "--" : "?" + std::to_string(carte);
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
    std::string t = "[" + std::to_string(NombreCartes(pile)) + ":";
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
        texte += "S" + std::to_string(s) + " " + TextePile(sabot.Cartes, nullptr) + " R" +
                 TextePile(sabot.CartesRetournees, nullptr) + " T=" + std::to_string(sabot.NombredeTour) + "\n";
    }
    for (int p = 1; p <= NbPlaces; ++p) {
        const TEmplacement& e = Emplacements[p];
        if (!e.Existe) continue;
        char numero[8];
        std::snprintf(numero, sizeof numero, "P%02d ", p);
        texte += numero + TextePile(e.Cartes, &e.Visibles) + "\n";
    }
    return texte;
}
