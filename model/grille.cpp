// Monte-Carlo's grid: which places touch, and closing the grid up in reading order.
#include "model/grille.h"

#include <cstdlib>

#include "model/table.h"

namespace {

bool Case(int p, int premiere) { return p >= premiere && p <= NbPlaces && Emplacements[p].Existe; }

// Cards of one place moved whole onto an empty place, with their faces.
void DeplacePile(int de, int vers) {
    TEmplacement& a = Emplacements[de];
    TEmplacement& b = Emplacements[vers];
    b.Cartes = a.Cartes;
    b.Visibles = a.Visibles;
    a.Cartes.fill(0);
}

}  // namespace

bool PlacesVoisines(int p, int q, int premiere) {
    const int colonnes = ReglesNiveau.PairesVoisines;
    if (colonnes < 1 || p == q || !Case(p, premiere) || !Case(q, premiere)) return false;
    const int i = p - premiere, j = q - premiere;
    return std::abs(i / colonnes - j / colonnes) <= 1 && std::abs(i % colonnes - j % colonnes) <= 1;
}

bool ResserreUtile(int sabot, int premiere) {
    bool trou = false;
    for (int p = premiere; p <= NbPlaces; ++p) {
        if (!Case(p, premiere)) continue;
        const bool vide = NombreCartes(Emplacements[p].Cartes) == 0;
        if (!vide && trou) return true;
        trou = trou || vide;
    }
    return trou && NombreCartes(Sabots[sabot].Cartes) > 0;
}

void Resserre(int sabot, int premiere) {
    int libre = premiere;  // the next place to fill, in reading order
    for (int p = premiere; p <= NbPlaces; ++p) {
        if (!Case(p, premiere) || NombreCartes(Emplacements[p].Cartes) == 0) continue;
        while (!Case(libre, premiere)) ++libre;
        if (libre != p) DeplacePile(p, libre);
        ++libre;
    }
    for (int p = libre; p <= NbPlaces && NombreCartes(Sabots[sabot].Cartes) > 0; ++p) {
        if (!Case(p, premiere)) continue;
        TEmplacement& e = Emplacements[p];
        TransfererCartes(Sabots[sabot].Cartes, e.Cartes, 1);
        e.DefinirVisibilite(NombreCartes(e.Cartes), true);
    }
}
