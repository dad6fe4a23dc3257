// The spacing of spreads: tight enough to stay on the table and off the next place, and on an
// enlarged table as wide as their room allows.
#include "model/sens.h"

#include <algorithm>

#include "model/talons.h"

namespace {

// Space kept between a widened spread's last card and the place it stops short of.
constexpr int Espace = 4;

struct Rect {
    int x0, y0, x1, y1;
};

// Overlap of two spans, in pixels (negative when apart).
int Recouvrement(int a0, int a1, int b0, int b1) { return std::min(a1, b1) - std::max(a0, b0); }

// The distance place p's spread can run along its direction before its last card meets another
// place or a stock standing in that direction; `sinon` when nothing does. A place counts as in
// the way only when it lies beyond half a card and shares a quarter of a card across, so that the
// neighbours of a ragged row never stop each other.
int PlaceAvantObstacle(int p, int sens, int sinon) {
    const TEmplacement& e = Emplacements[p];
    const Rect carte{e.PositionX, e.PositionY, e.PositionX + LargeurCarte, e.PositionY + HauteurCarte};
    int place = sinon;
    // A place or stock the first card already overlaps, as a level may lay them, stops nothing.
    const auto bute = [&](const Rect& r) {
        int d = -1;
        switch (sens) {
            case SensHaut:
                if (r.y1 <= carte.y0 - HauteurCarte / 2 && Recouvrement(carte.x0, carte.x1, r.x0, r.x1) > LargeurCarte / 4)
                    d = carte.y0 - r.y1;
                break;
            case SensDroite:
                if (r.x0 >= carte.x0 + LargeurCarte / 2 && Recouvrement(carte.y0, carte.y1, r.y0, r.y1) > HauteurCarte / 4)
                    d = r.x0 - carte.x1;
                break;
            case SensBas:
                if (r.y0 >= carte.y0 + HauteurCarte / 2 && Recouvrement(carte.x0, carte.x1, r.x0, r.x1) > LargeurCarte / 4)
                    d = r.y0 - carte.y1;
                break;
            case SensGauche:
                if (r.x1 <= carte.x0 - LargeurCarte / 2 && Recouvrement(carte.y0, carte.y1, r.y0, r.y1) > HauteurCarte / 4)
                    d = carte.x0 - r.x1;
                break;
            default: break;
        }
        if (d >= 0) place = std::min(place, std::max(d - Espace, 0));
    };
    for (int q = 1; q <= NbPlaces; ++q) {
        const TEmplacement& o = Emplacements[q];
        if (q == p || !o.Existe) continue;
        bute({o.PositionX, o.PositionY, o.PositionX + o.Largeur, o.PositionY + o.Hauteur});
    }
    for (int s = 1; s <= NbSabots; ++s) {
        const TSabot& o = Sabots[s];
        if (!o.Existe || SabotInerte(s) || SabotDeDonneSeulement(s)) continue;
        // The stock and its turned pile fanned beside it.
        const int droite = o.PositionX + 2 * o.Largeur + 10 + 10 * std::max(o.Carteretoune - 1, 0);
        bute({o.PositionX, o.PositionY - 6, droite, o.PositionY + o.Hauteur});
    }
    return std::max(place, 0);
}

}  // namespace

int EcartPlace(int p) { return EcartPlace(p, NombreCartes(Emplacements[p].Cartes)); }

int EcartPlace(int p, int n) {
    const TEmplacement& e = Emplacements[p];
    const int ecart = EcartDessin(n);
    if (n < 2) return ecart;
    const int droite = DroiteTable - LargeurCarte - e.PositionX, gauche = e.PositionX - GaucheTable;
    const int bas = BasTable - HauteurCarte - e.PositionY, haut = e.PositionY - HautTable;
    int place = ecart * (n - 1);
    switch (e.Sens) {
        case SensHaut: place = haut; break;
        case SensDroite: place = droite; break;
        case SensBas: place = bas; break;
        case SensGauche: place = gauche; break;
        case SensHautDroite: place = std::min(droite, haut); break;
        case SensBasDroite: place = std::min(droite, bas); break;
        case SensBasGauche: place = std::min(gauche, bas); break;
        case SensHautGauche: place = std::min(gauche, haut); break;
        default: break;
    }
    const int libre = PlaceAvantObstacle(p, e.Sens, place);
    // On an enlarged table a column shows a quarter of each card, a row a third, as far as nothing
    // stands in the way; never less than the level's own spacing on that account.
    int voulu = ecart;
    if (Etat.TableZoomee) {
        int large = ecart;
        if (SensVertical(e.Sens)) large = std::max(ecart, HauteurCarte / 4);
        if (SensHorizontal(e.Sens)) large = std::max(ecart, LargeurCarte / 3);
        voulu = std::max(ecart, std::min(large, libre / (n - 1)));
    }
    return std::clamp(std::min(place, libre) / (n - 1), 2, voulu);
}

Coin DessusPlace(int p, int nombre) {
    const TEmplacement& e = Emplacements[p];
    if (nombre <= 0) return {e.PositionX, e.PositionY};
    const Decalage d = DecalageSens(e.Sens, EcartPlace(p, nombre), nombre - 1);
    return {e.PositionX + d.dx, e.PositionY + d.dy};
}

Coin DessusPlace(int p) { return DessusPlace(p, NombreCartes(Emplacements[p].Cartes)); }
