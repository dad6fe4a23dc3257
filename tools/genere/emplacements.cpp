// Pictures of empty places: a recessed outline, the rank a place wants first, and the stock's recycle sign.
#include <cmath>
#include <string>

#include "tools/genere/generation.h"

namespace genere {

namespace {

constexpr int L = 71, H = 101;
const Rgb Trace = Hex(0xe6e0c8);

// A stippled hollow (half the pixels dark, so the table shows through darkened) with a light rim.
Toile Creux() {
    Toile t(L, H);
    const Forme f = RectangleArrondi(0, 0, L, H, 5.5f);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < L; ++x)
            if ((x + y) % 2 == 0 && f.distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) < -1.5f)
                t.Fixe(x, y, Hex(0x1a2a20), 1);
    Remplit(t, Contour(RectangleArrondi(1, 1, L - 1, H - 1, 5), 1.6f), Trace);
    return t;
}

Toile AvecTexte(const std::string& texte) {
    Toile t = Creux();
    const Masque m = Rogne(Texte(Fonte::Serif, 30, true, texte));
    const Masque large = texte.size() > 1 ? Etire(m, 0.8f, 1) : m;
    const float x = L / 2.f - static_cast<float>(large.largeur) / 2, y = H / 2.f - static_cast<float>(large.hauteur) / 2;
    PeinsMasque(t, Grossit(large, 1), x - 1, y - 1, Hex(0x1a2a20));
    PeinsMasque(t, large, x, y, Melange(Trace, Hex(0x1a2a20), 0.3f));
    return t;
}

// Two curved arrows chasing each other round a circle.
Toile Recyclage() {
    Toile t = Creux();
    const float cx = L / 2.f, cy = H / 2.f, r = 17;
    for (int k = 0; k < 2; ++k) {
        const float a0 = Pi * (0.15f + static_cast<float>(k)), a1 = a0 + Pi * 0.7f;
        const Forme arc = Arc(cx, cy, r, a0, a1, 5);
        const float ax = cx + r * std::cos(a1), ay = cy - r * std::sin(a1);
        // Arrow head tangent to the circle, pointing counter-clockwise.
        const float tx = -std::sin(a1), ty = -std::cos(a1);
        const float nx = std::cos(a1), ny = -std::sin(a1);
        const Forme tete = Polygone({{ax + tx * 9, ay + ty * 9}, {ax + nx * 7.5f, ay + ny * 7.5f}, {ax - nx * 7.5f, ay - ny * 7.5f}});
        Remplit(t, Dilate(Union(arc, tete), 1.2f), Hex(0x1a2a20));
        Remplit(t, Union(arc, tete), Trace);
    }
    return t;
}

}  // namespace

void GenereEmplacements(Sortie& sortie) {
    const char* rangs[14] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "V", "D", "R"};
    sortie.BmpCle("bitmaps/Slots/0.bmp", Creux(), Hex(0x304030));
    for (int n = 1; n <= 13; ++n) sortie.BmpCle("bitmaps/Slots/" + std::to_string(n) + ".bmp", AvecTexte(rangs[n]), Hex(0x304030));
    sortie.BmpCle("bitmaps/Slots/14.bmp", AvecTexte("13"), Hex(0x304030));
    sortie.BmpCle("bitmaps/Slots/15.bmp", Recyclage(), Hex(0x304030));
}

}  // namespace genere
