// Card naming and the stack discipline shared by stocks, places, the drag packet and the deck buffer.
#include "model/carte.h"

#include "platform/encodage.h"

namespace {
constexpr const char* NomsValeurs[] = {"As",   "Deux", "Trois", "Quatre", "Cinq",  "Six", "Sept",
                                       "Huit", "Neuf", "Dix",   "Valet",  "Dame", "Roi"};
constexpr const char* NomsCouleurs[] = {"Carreau", "Coeur", "Pique", "Trèfle"};

int PositionDessus(const TPile& pile) {
    for (int i = CartesParPileMax; i >= 1; --i)
        if (pile[i] != 0) return i;
    return 0;
}
}  // namespace

int CouleurCarte(int carte) { return (carte >= 1 && carte <= 52) ? (carte - 1) / 13 + 1 : 0; }

int ValeurCarte(int carte) { return (carte >= 1 && carte <= 52) ? (carte - 1) % 13 + 1 : 0; }

bool EstRouge(int carte) {
    const int c = CouleurCarte(carte);
    return c == 1 || c == 2;
}

std::string NomCarte(int carte) {
    if (carte == Joker) return "Jocker";
    if (carte < 1 || carte > 52) return "Pas de Carte";
    return std::string(NomsValeurs[ValeurCarte(carte) - 1]) + " de " +
           plateforme::Utf8VersCp1252(NomsCouleurs[CouleurCarte(carte) - 1]);
}

int NombreCartes(const TPile& pile) {
    int n = 0;
    for (int i = 1; i <= CartesParPileMax; ++i)
        if (pile[i] != 0) ++n;
    return n;
}

bool EmpilerCarte(TPile& pile, TCarte valeur) {
    const int t = PositionDessus(pile);
    if (t >= CartesParPileMax) return false;
    pile[t + 1] = valeur;
    return true;
}

void DepilerCarte(TPile& pile) {
    const int t = PositionDessus(pile);
    if (t > 0) pile[t] = 0;
}

TCarte CarteDessus(const TPile& pile) { return pile[PositionDessus(pile)]; }

void TransfererCartes(TPile& de, TPile& vers, int n) {
    for (int k = 0; k < n; ++k) {
        int t = CartesParPileMax;
        while (t >= 1 && (de[t] < 1 || de[t] > 52)) --t;
        if (t < 1) return;
        int libre = 1;
        while (libre <= CartesParPileMax && vers[libre] != 0) ++libre;
        if (libre > CartesParPileMax) return;
        vers[libre] = de[t];
        de[t] = 0;
    }
}
