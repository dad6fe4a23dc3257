// Pictures of empty places: a recessed outline, the rank a place wants first, and the stock's recycle sign.
#include <cmath>
#include <string>

#include "tools/genere/generation.h"

namespace genere {

namespace {

constexpr int L = 71, H = 101;
const Rgb Trace = Hex(0xe6e0c8);

// A stippled hollow (half the pixels dark, so the table shows through darkened) with a light rim.
// Every picture is drawn at scale s: 1, and larger for the game to make to the size it is drawn at.
Toile Creux(float s) {
    Toile t(static_cast<int>(L * s), static_cast<int>(H * s));
    const Forme f = RectangleArrondi(0, 0, L * s, H * s, 5.5f * s);
    for (int y = 0; y < t.Hauteur(); ++y)
        for (int x = 0; x < t.Largeur(); ++x)
            if ((x + y) % 2 == 0 && f.distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) < -1.5f * s)
                t.Fixe(x, y, Hex(0x1a2a20), 1);
    Remplit(t, Contour(RectangleArrondi(1 * s, 1 * s, (L - 1) * s, (H - 1) * s, 5 * s), 1.6f * s), Trace);
    return t;
}

Toile AvecTexte(const std::string& texte, float s) {
    Toile t = Creux(s);
    const Masque m = Rogne(Texte(Fonte::Serif, static_cast<int>(std::lround(30 * s)), true, texte));
    const Masque large = texte.size() > 1 ? Etire(m, 0.8f, 1) : m;
    const float x = L * s / 2.f - static_cast<float>(large.largeur) / 2, y = H * s / 2.f - static_cast<float>(large.hauteur) / 2;
    PeinsMasque(t, Grossit(large, static_cast<int>(std::lround(s))), x - 1 * s, y - 1 * s, Hex(0x1a2a20));
    PeinsMasque(t, large, x, y, Melange(Trace, Hex(0x1a2a20), 0.3f));
    return t;
}

// Two curved arrows chasing each other round a circle.
Toile Recyclage(float s) {
    Toile t = Creux(s);
    const float cx = L * s / 2.f, cy = H * s / 2.f, r = 17 * s;
    for (int k = 0; k < 2; ++k) {
        const float a0 = Pi * (0.15f + static_cast<float>(k)), a1 = a0 + Pi * 0.7f;
        const Forme arc = Arc(cx, cy, r, a0, a1, 5 * s);
        const float ax = cx + r * std::cos(a1), ay = cy - r * std::sin(a1);
        // Arrow head tangent to the circle, pointing counter-clockwise.
        const float tx = -std::sin(a1) * s, ty = -std::cos(a1) * s;
        const float nx = std::cos(a1) * s, ny = -std::sin(a1) * s;
        const Forme tete = Polygone({{ax + tx * 9, ay + ty * 9}, {ax + nx * 7.5f, ay + ny * 7.5f}, {ax - nx * 7.5f, ay - ny * 7.5f}});
        Remplit(t, Dilate(Union(arc, tete), 1.2f * s), Hex(0x1a2a20));
        Remplit(t, Union(arc, tete), Trace);
    }
    return t;
}

}  // namespace

void GenereEmplacements(Sortie& sortie) {
    const char* rangs[14] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "V", "D", "R"};
    for (const float s : {1.f, EchelleGrandesCartes}) {
        const std::string dossier = s == 1 ? "bitmaps/Slots/" : "bitmaps/Slots/grandes/";
        sortie.BmpCle(dossier + "0.bmp", Creux(s), Hex(0x304030));
        for (int n = 1; n <= 13; ++n) sortie.BmpCle(dossier + std::to_string(n) + ".bmp", AvecTexte(rangs[n], s), Hex(0x304030));
        sortie.BmpCle(dossier + "14.bmp", AvecTexte("13", s), Hex(0x304030));
        sortie.BmpCle(dossier + "15.bmp", Recyclage(s), Hex(0x304030));
    }
}

}  // namespace genere
