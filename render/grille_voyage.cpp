// The travel map's grid: the traveller's neighbours, start and destination, and the hovered target.
#include <array>
#include <cstdlib>
#include <string_view>

#include "library/voyage.h"
#include "model/nombres.h"
#include "model/table.h"
#include "platform/surface.h"
#include "render/cibles.h"
#include "render/couleurs.h"
#include "render/widgets.h"

namespace {

constexpr int TexteEntree = 26;
constexpr int TexteJeu = 29;
constexpr int TexteGain = 30;

std::string_view Texte(const TChaine26& c) {
    const std::size_t n = c.Longueur > sizeof c.Texte ? sizeof c.Texte : c.Longueur;
    return {c.Texte, n};
}

// "Pays " (at most 27 characters), cost, game and prize of the hovered cell, in the status text.
void DecritCase(const TCaseVoyage& cell) {
    std::string& s = Jeu.TexteStatut;
    s.clear();
    s += Texte(cell.Pays);
    s += ' ';
    if (s.size() > 27) s.resize(27);
    s += Tx(TexteEntree);
    s += ' ';
    AjouteSomme(s, cell.Cout);
    s += "  ";
    s += Tx(TexteJeu);
    s += ' ';
    s += Texte(cell.Jeu);
    s += ' ';
    s += Tx(TexteGain);
    s += ' ';
    AjouteSomme(s, cell.Prime);
}

}  // namespace

int CasesVoisinesVoyage(std::array<CibleEcran, 4>& cases) {
    const TVoyage& v = Etat.Voyage;
    int n = 0;
    constexpr int pas[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& [dc, dr] : pas) {
        const long long c = static_cast<long long>(v.CaseX) + dc, r = static_cast<long long>(v.CaseY) + dr;
        if (c < 0 || c >= ColonnesVoyage || r < 0 || r >= RangeesVoyageJouables) continue;
        cases[static_cast<std::size_t>(n++)] = {GaucheCarteVoyage + TailleCaseVoyage * static_cast<int>(c),
                                                HautCarteVoyage + TailleCaseVoyage * static_cast<int>(r),
                                                TailleCaseVoyage, TailleCaseVoyage};
    }
    return n;
}

void DessineGrilleVoyage() {
    if (!plateforme::SurfacePrete()) return;
    TVoyage& v = Etat.Voyage;
    // No target: (-1, -1) rather than (0, 0), which is a real cell and can neighbour the traveller,
    // so that a press beside every highlighted cell never moves the traveller.
    v.CibleX = -1;
    v.CibleY = -1;
    bool survol = false;

    for (int c = 0; c < ColonnesVoyage; ++c)
        for (int r = 0; r < RangeesVoyageJouables; ++r) {
            const int x1 = GaucheCarteVoyage + TailleCaseVoyage * c;
            const int y1 = HautCarteVoyage + TailleCaseVoyage * r;
            const int x2 = x1 + TailleCaseVoyage;
            const int y2 = y1 + TailleCaseVoyage;
            const long long distance = std::llabs(static_cast<long long>(c) - v.CaseX) +
                                       std::llabs(static_cast<long long>(r) - v.CaseY);
            const bool voisine = distance == 1;
            plateforme::Couleur stylo = voisine ? couleurs::Vert : couleurs::Argent;

            if ((c == v.DepartX && r == v.DepartY) || (c == v.DestinationX && r == v.DestinationY))
                plateforme::DessineRectangle(x1, y1, x2, y2, stylo);

            if (!voisine) continue;
            if (Jeu.EcranCourant == AucunEcran && x1 <= Pointeur.X && Pointeur.X <= x2 && y1 <= Pointeur.Y && Pointeur.Y <= y2) {
                v.CibleX = c;
                v.CibleY = r;
                stylo = couleurs::Rouge;
                survol = true;
            }
            if (Etat.PhaseClignotement) plateforme::DessineEllipse(x1, y1, x2, y2, stylo);
        }

    DessineMessage();

    if (survol) {
        DecritCase(Etat.CarteVoyage[static_cast<std::size_t>(v.CibleX)][static_cast<std::size_t>(v.CibleY)]);
        Jeu.FormeCurseur = CurseurMain;
    } else {
        Jeu.FormeCurseur = CurseurFleche;
    }
}
