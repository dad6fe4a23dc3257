// Zooming a game's layout to the table's room.
#include "library/zoom_table.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "model/codes_niveau.h"
#include "model/table.h"
#include "model/talons.h"
#include "model/sens.h"

namespace {

// Cards a spread is given room for beyond those of the deal, so that the zoomed table seldom
// needs to tighten a column as the game goes on.
constexpr int CartesDeMarge = 3;
// Beyond this the cards are larger than a hand can take in at a glance.
constexpr double ZoomMax = 2.5;
// The level files space their places for cards of 71 pixels in a wider design: the cards may grow
// this much more than the spaces between them, as long as neighbours keep this gap.
constexpr double RapportMax = 1.6;
constexpr double EcartMin = 6;

// What the zoom moves and enlarges: a place or a stock at (x, y), the size of its card, and the
// box its cards take around that point, which grows with the cards. Heaps laid along one row or
// one column whose cards overlap in the level, like completed suits fanned in a corner, make one
// fan; a pyramid's rows, which overlap crosswise, make none.
struct Objet {
    double x, y;
    double largeur, hauteur;
    double gauche, haut, droite, bas;
    bool enTas = false;  // a place that shows only its top card
    std::size_t eventail = 0;
};

bool EnEventail(const Objet& a, const Objet& b) {
    const bool chevauchent = a.x < b.x + b.largeur && b.x < a.x + a.largeur && a.y < b.y + b.hauteur && b.y < a.y + a.hauteur;
    return chevauchent && a.enTas && b.enTas && (a.x == b.x) != (a.y == b.y);
}

// Numbers each object's fan: the objects it overlaps, and theirs in turn, share its number.
void FormeEventails(std::vector<Objet>& objets) {
    for (std::size_t i = 0; i < objets.size(); ++i) objets[i].eventail = i;
    for (bool change = true; change;) {
        change = false;
        for (Objet& a : objets)
            for (Objet& b : objets)
                if (a.eventail < b.eventail && EnEventail(a, b)) {
                    b.eventail = a.eventail;
                    change = true;
                }
    }
}

// The box of every stock and place of the table, with room for each spread to grow.
std::vector<Objet> Objets() {
    std::vector<Objet> objets;
    for (int s = 1; s <= NbSabots; ++s) {
        const TSabot& sabot = Sabots[s];
        // A stock that only holds the deck for the deal is gone once it is dealt.
        if (!sabot.Existe || SabotDeDonneSeulement(s)) continue;
        // The stock and its turned pile beside it, fanned.
        const int eventail = 10 * std::max(sabot.Carteretoune - 1, 0);
        objets.push_back({double(sabot.PositionX), double(sabot.PositionY), double(sabot.Largeur), double(sabot.Hauteur),
                          0, -6, double(2 * sabot.Largeur + 10 + eventail + 6), double(sabot.Hauteur)});
    }
    for (int p = 1; p <= NbPlaces; ++p) {
        const TEmplacement& e = Emplacements[p];
        if (!e.Existe) continue;
        const int n = SensEtale(e.Sens) ? e.NbCartes + CartesDeMarge : e.NbCartes;
        const Decalage d = DecalageSens(e.Sens, EcartDessin(std::min(n, 13)), std::max(n - 1, 0));
        objets.push_back({double(e.PositionX), double(e.PositionY), double(e.Largeur), double(e.Hauteur),
                          double(std::min(0, d.dx)), double(std::min(0, d.dy)), double(e.Largeur + std::max(0, d.dx)),
                          double(e.Hauteur + std::max(0, d.dy)), e.Sens == SensAucun});
    }
    FormeEventails(objets);
    return objets;
}

// How much more than the spaces the cards may grow: as much as neighbours in a row or a column
// allow while keeping their gap. Boxes that already overlap in the level are left as they are,
// and so are the places of one fan, which the level means to overlap.
double RapportCartesEspaces(const std::vector<Objet>& objets) {
    double rapport = RapportMax;
    for (const Objet& a : objets)
        for (const Objet& b : objets) {
            if (a.eventail == b.eventail) continue;
            const bool rangee = std::min(a.y + a.bas, b.y + b.bas) > std::max(a.y + a.haut, b.y + b.haut);
            const bool colonne = std::min(a.x + a.droite, b.x + b.droite) > std::max(a.x + a.gauche, b.x + b.gauche);
            // b to the right of a in the same row, or below it in the same column.
            if (rangee && b.x + b.gauche >= a.x + a.droite)
                rapport = std::min(rapport, (b.x - a.x - EcartMin) / (a.droite - b.gauche));
            if (colonne && b.y + b.haut >= a.y + a.bas)
                rapport = std::min(rapport, (b.y - a.y - EcartMin) / (a.bas - b.haut));
        }
    return std::max(rapport, 1.0);
}

int Arrondi(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

void ZoomeTable() {
    if (!Jeu.GrandesCartes) return;
    const std::vector<Objet> objets = Objets();
    if (objets.empty()) return;
    const double rapport = RapportCartesEspaces(objets);
    // With the cards `rapport` times the spaces' zoom z, the table spans z times these extents.
    double gauche = 1e9, haut = 1e9, droite = -1e9, bas = -1e9;
    for (const Objet& o : objets) {
        gauche = std::min(gauche, o.x + rapport * o.gauche), haut = std::min(haut, o.y + rapport * o.haut);
        droite = std::max(droite, o.x + rapport * o.droite), bas = std::max(bas, o.y + rapport * o.bas);
    }
    const double largeur = droite - gauche, hauteur = bas - haut;
    if (largeur <= 0 || hauteur <= 0) return;
    const double espaces = std::min({(DroiteTable - GaucheTable) / largeur, (BasTable - HautTable) / hauteur, ZoomMax / rapport});
    const double zoom = espaces * rapport;
    if (zoom <= 1) return;
    // The card size sets the zoom, so that a table saved enlarged finds it again from its cards.
    LargeurCarte = Arrondi(71 * zoom);
    HauteurCarte = (LargeurCarte * 101 + 35) / 71;
    const auto largeurZoomee = [](int l) { return (l * LargeurCarte + 35) / 71; };
    const auto hauteurZoomee = [](int h) { return (h * HauteurCarte + 50) / 101; };
    // Centred across the room, from its top down.
    const double versX = GaucheTable + ((DroiteTable - GaucheTable) - largeur * espaces) / 2, versY = HautTable;
    const auto x = [&](int v) { return Arrondi(versX + (v - gauche) * espaces); };
    const auto y = [&](int v) { return Arrondi(versY + (v - haut) * espaces); };
    for (int s = 1; s <= NbSabots; ++s) {
        TSabot& sabot = Sabots[s];
        sabot.PositionX = x(sabot.PositionX);
        sabot.PositionY = y(sabot.PositionY);
        sabot.Largeur = largeurZoomee(sabot.Largeur);
        sabot.Hauteur = hauteurZoomee(sabot.Hauteur);
    }
    for (int p = 1; p <= NbPlaces; ++p) {
        TEmplacement& e = Emplacements[p];
        e.PositionX = x(e.PositionX);
        e.PositionY = y(e.PositionY);
        e.Largeur = largeurZoomee(e.Largeur);
        e.Hauteur = hauteurZoomee(e.Hauteur);
    }
    Etat.Zoom = (LargeurCarte * 1000 + 35) / 71;
    Etat.TableZoomee = true;
}
