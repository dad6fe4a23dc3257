// The four suit symbols, drawn in a unit box (height 2, centred on the origin) and then placed.
#include "tools/genere/enseignes.h"

#include <cmath>

namespace genere {

namespace {

// Heart outline from the classic parametric curve, point down, fitted to y in [-1, 1].
std::vector<Point> CourbeCoeur() {
    std::vector<Point> points;
    // 96 evenly spaced samples of the heart curve, covering one full turn.
    for (int i = 0; i < 96; ++i) {
        const float t = 2 * Pi * static_cast<float>(i) / 96;
        const float s = std::sin(t);
        const float x = 16 * s * s * s;
        // Negated so that the point faces down on a canvas whose y grows downwards.
        const float y = -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
        // Dividing by 14.5 and shifting by 2.5 brings the curve to about y in [-1, 1] around the
        // origin.
        points.push_back({x / 14.5f, (y - 2.5f) / 14.5f});
    }
    return points;
}

Forme UniteCoeur() { return Polygone(CourbeCoeur()); }

Forme UniteCarreau() {
    std::vector<Point> points;
    // Four slightly concave sides between the tips.
    const Point tips[4] = {{0, -1}, {0.74f, 0}, {0, 1}, {-0.74f, 0}};
    // Each side is a quadratic Bézier between two tips. Its control point is the side's midpoint
    // pulled toward the centre by 0.86, which makes the side concave.
    for (int k = 0; k < 4; ++k) {
        const Point a = tips[k], b = tips[(k + 1) % 4];
        const Point milieu{(a.x + b.x) / 2 * 0.86f, (a.y + b.y) / 2 * 0.86f};
        // t stops short of 1, so each side's end tip comes from the next side's start. That makes
        // 48 points in all.
        for (int i = 0; i < 12; ++i) {
            const float t = static_cast<float>(i) / 12;
            const float u = 1 - t;
            points.push_back({u * u * a.x + 2 * u * t * milieu.x + t * t * b.x,
                              u * u * a.y + 2 * u * t * milieu.y + t * t * b.y});
        }
    }
    return Polygone(points);
}

// Flared foot shared by the spade and the club.
Forme Pied() {
    std::vector<Point> points;
    // The right edge is traced down and then the left edge back up, widening as a cube from 0.07
    // to 0.4 between y = 0.25 and 1.
    for (int i = 0; i <= 10; ++i) {
        const float t = static_cast<float>(i) / 10;
        points.push_back({0.07f + 0.33f * t * t * t, 0.25f + 0.75f * t});
    }
    for (int i = 10; i >= 0; --i) {
        const float t = static_cast<float>(i) / 10;
        points.push_back({-0.07f - 0.33f * t * t * t, 0.25f + 0.75f * t});
    }
    return Polygone(points);
}

Forme UnitePique() {
    std::vector<Point> coeur = CourbeCoeur();
    // The heart is flipped so its point faces up, narrowed, and raised by 0.2 to form the spade's
    // blade above the foot.
    for (Point& p : coeur) p = {p.x * 0.9f, -p.y * 0.78f - 0.2f};
    return Union(Polygone(coeur), Pied());
}

Forme UniteTrefle() {
    // Three lobes, a small disc filling the gap between them, and the foot.
    return Union({Cercle(0, -0.52f, 0.33f), Cercle(-0.42f, 0.08f, 0.33f), Cercle(0.42f, 0.08f, 0.33f),
                  Cercle(0, -0.05f, 0.2f), Pied()});
}

}  // namespace

Forme Symbole(int enseigne, float cx, float cy, float hauteur, bool renverse) {
    Forme unite;
    switch (enseigne) {
        case Carreau: unite = UniteCarreau(); break;
        case Coeur: unite = UniteCoeur(); break;
        case Pique: unite = UnitePique(); break;
        default: unite = UniteTrefle(); break;
    }
    // Unit shapes are 2 high, so the scale is hauteur / 2. A turn of pi draws the symbol upside
    // down.
    return Transforme(unite, {0, 0}, {cx, cy}, hauteur / 2, renverse ? Pi : 0);
}

// Diamonds and hearts are red; spades and clubs are near-black.
Rgb CouleurEnseigne(int enseigne) { return EnseigneRouge(enseigne) ? Rgb{200, 16, 28} : Rgb{24, 24, 32}; }

}  // namespace genere
