// Frame of the in-game windows: a gilded dark panel on a (0, 0, 254) key. The keyed area is made of
// whole 8 x 8 blocks of flat colour, so that the lossy JPEG gives the key back exactly.
#include <cmath>
#include <string>

#include "platform/encodage.h"
#include "tools/genere/enseignes.h"
#include "tools/genere/generation.h"

namespace genere {

namespace {

constexpr int L = 592, H = 424;  // multiples of 8; drawn at (70, 80)
constexpr std::uint8_t Cle[3] = {0, 0, 254};

// A square frame with its four corner blocks cut away.
bool DansCadre(int x, int y) { return std::min(x, L - 1 - x) >= 8 || std::min(y, H - 1 - y) >= 8; }

// The frame's outline (corners notched by 8 pixels) moved `r` pixels inwards.
Forme Contour8(float r) {
    const float l = L, h = H, e = 8 + r;
    return Polygone({{e, r}, {l - e, r}, {l - e, e}, {l - r, e}, {l - r, h - e}, {l - e, h - e}, {l - e, h - r},
                     {e, h - r}, {e, h - e}, {r, h - e}, {r, e}, {e, e}});
}

Toile Cadre() {
    Toile t(L, H);
    const Rgb bois = Hex(0x4a2c18), or_ = Hex(0xd8aa50);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < L; ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            const float veine = std::sin(fy * 0.7f + 5 * BruitFractal(fx / 80, fy / 8, 3, 61));
            t.Fixe(x, y, Assombrit(bois, 0.1f + 0.1f * veine), 1);
        }
    const float m = 18;
    const Forme panneau = RectangleArrondi(m, m, L - m, H - m, 10);
    Remplit(t, Contour(Contour8(1.5f), 2.2f), or_);
    Remplit(t, Contour(Contour8(5.5f), 1), Assombrit(or_, 0.3f));
    Remplit(t, Dilate(panneau, 3), Assombrit(or_, 0.35f));
    Remplit(t, panneau, [](float x, float y) {
        const float dx = (x - L / 2.f) / (L / 2.f), dy = (y - H / 2.f) / (H / 2.f);
        const float v = 1 - 0.35f * std::min(1.f, dx * dx * 0.6f + dy * dy * 0.8f);
        const Rgb cuir = Melange(Hex(0x2a1e1a), Hex(0x3a2a22), BruitFractal(x / 14, y / 14, 4, 62));
        return Assombrit(cuir, 1 - v);
    });
    Remplit(t, Contour(Dilate(panneau, -5), 1), Assombrit(or_, 0.25f));
    // Title rule with a diamond in its middle.
    Remplit(t, Trait({150, 76}, {270, 76}, 1.2f), Assombrit(or_, 0.15f));
    Remplit(t, Trait({322, 76}, {442, 76}, 1.2f), Assombrit(or_, 0.15f));
    for (int k = 0; k < 4; ++k)
        Remplit(t, Symbole(k + 1, 281 + 10.f * static_cast<float>(k), 76, 8), Assombrit(or_, 0.15f));
    return t;
}

}  // namespace

void GenereFenetre(Sortie& sortie) {
    plateforme::ImageRGB image = VersImage(Cadre(), {0, 0, 0});
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < L; ++x)
            if (!DansCadre(x, y))
                for (int c = 0; c < 3; ++c) image.rgb[static_cast<size_t>((y * L + x) * 3 + c)] = Cle[c];
    const std::string relatif = "bitmaps/Fenetres/fenetre.jpg";
    sortie.JpegImage(relatif, image, 100);
    // The key only works if it decodes exactly; say so at build time rather than show blue fringes.
    plateforme::ImageRGB relue;
    std::string erreur;
    if (!plateforme::LitImage(plateforme::Utf8VersCp1252(sortie.Chemin(relatif)), relue, erreur)) {
        sortie.Echec("cannot read back " + relatif + ": " + erreur);
        return;
    }
    int fausses = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < L; ++x) {
            const std::uint8_t* p = &relue.rgb[static_cast<size_t>((y * L + x) * 3)];
            const bool cle = p[0] == Cle[0] && p[1] == Cle[1] && p[2] == Cle[2];
            if (cle != !DansCadre(x, y)) ++fausses;
        }
    if (fausses) sortie.Echec(std::to_string(fausses) + " pixels of the window frame decode wrongly");
}

}  // namespace genere
