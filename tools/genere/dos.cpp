// Card backs: a white border around a patterned panel, one file per design.
#include <cmath>
#include <string>

#include "tools/genere/generation.h"

namespace genere {

namespace {

// Card size in pixels at scale 1. The patterns below work in these units whatever the drawing
// scale.
constexpr int L = 71, H = 101;
using Motif = std::function<Rgb(float, float)>;

// Fractional part in [0, 1), also for negative values because of floor: Frac(-0.25) = 0.75.
float Frac(float v) { return v - std::floor(v); }
// 1 on a line of width `e` repeating every `pas` along v, anti-aliased by supersampling.
float Raie(float v, float pas, float e) {
    // d is the distance from v to the nearest multiple of pas. For example, with pas = 8 and v =
    // 9: 9/8 + 0.5 = 1.625, its fractional part minus 0.5 is 0.125, and times 8 gives 1.
    const float d = std::abs(Frac(v / pas + 0.5f) - 0.5f) * pas;
    // The result is a hard 0 or 1; any softening comes from averaging samples in Dos.
    return d < e / 2 ? 1.f : 0.f;
}

// At scale s, for the larger set the game makes to the size of an enlarged table or a large window.
Toile Dos(const Motif& motif, Rgb cadre, float s) {
    Toile t(static_cast<int>(L * s), static_cast<int>(H * s));
    // The white card body, with the same corner radius as the faces.
    Remplit(t, RectangleArrondi(0, 0, L * s, H * s, 5.5f * s), Hex(0xfbfaf5));
    Remplit(t, Contour(RectangleArrondi(0.5f * s, 0.5f * s, (L - 0.5f) * s, (H - 0.5f) * s, 5 * s), 1.0f * s), Hex(0x8a8a8a));
    // The patterned panel is inset 4 pixels on every side.
    const Forme panneau = RectangleArrondi(4 * s, 4 * s, (L - 4) * s, (H - 4) * s, 3 * s);
    // Supersampled pattern inside the panel: 4 x 4 samples a pixel, fewer where pixels are smaller.
    const int n = s > 1 ? 2 : 4;
    const float poids = static_cast<float>(n * n);
    // The loops cover the panel's bounding box. Pixels in its rounded corners are sampled too, but
    // get a coverage of 0 below.
    for (int y = static_cast<int>(4 * s); y < static_cast<int>((H - 4) * s); ++y)
        for (int x = static_cast<int>(4 * s); x < static_cast<int>((L - 4) * s); ++x) {
            Rgb somme;
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) {
                    // Sample points sit at sub-pixel centres, for example 0.125, 0.375, 0.625 and
                    // 0.875 when n = 4. Dividing by s hands the pattern scale-1 coordinates, so
                    // every scale shows the same design.
                    const Rgb c = motif((static_cast<float>(x) + (static_cast<float>(i) + 0.5f) / static_cast<float>(n)) / s,
                                        (static_cast<float>(y) + (static_cast<float>(j) + 0.5f) / static_cast<float>(n)) / s);
                    // Each sample is weighted 1 / n², so the sum is the average colour of the
                    // pixel.
                    somme.r += c.r / poids, somme.g += c.g / poids, somme.b += c.b / poids;
                }
            // Coverage comes from the signed distance at the pixel centre: 0.5 on the edge, 1 from
            // half a pixel inside, 0 from half a pixel outside.
            const float a = std::clamp(0.5f - panneau.distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 0.f, 1.f);
            t.Peins(x, y, somme, a);
        }
    // The frame is stroked after the pattern, so it covers the panel's anti-aliased edge.
    Remplit(t, Contour(panneau, 1.2f * s), cadre);
    return t;
}

Rgb Treillis(float x, float y) {
    const Rgb fond = Melange(Hex(0x1d3f8f), Hex(0x2f5cb8), BruitFractal(x / 9, y / 9, 2, 11) * 0.6f);
    // Diagonal coordinates: lines of constant u and v run at 45 degrees, forming a diamond
    // lattice.
    const float u = x + y, v = x - y;
    Rgb c = fond;
    // Lattice lines every 8 units along both diagonals.
    if (Raie(u, 8, 1.3f) > 0 || Raie(v, 8, 1.3f) > 0) c = Hex(0x9cc0f0);
    const float du = std::abs(Frac(u / 8 + 0.5f) - 0.5f) * 8, dv = std::abs(Frac(v / 8 + 0.5f) - 0.5f) * 8;
    // du and dv are both small only where two lines cross, which gives gold studs at the
    // crossings.
    if (std::hypot(du, dv) < 1.6f) c = Hex(0xf0d070);
    // Without the + 0.5, these distances measure from cell centres, so the small light diamonds
    // fall midway between the lines.
    const float cu = std::abs(Frac(u / 8) - 0.5f) * 8, cv = std::abs(Frac(v / 8) - 0.5f) * 8;
    if (cu + cv < 1.8f) c = Hex(0xd8e8ff);
    return c;
}

Rgb Rosace(float x, float y) {
    const float cx = L / 2.f, cy = H / 2.f;
    // y is scaled by 0.8 so that rings of equal r are ovals.
    const float r = std::hypot(x - cx, (y - cy) * 0.8f), a = std::atan2(y - cy, x - cx);
    Rgb c = Melange(Hex(0xa8141e), Hex(0x70080e), std::min(1.f, r / 45));
    // The radius is bent by ±3.2 sin(9a), which gives two nine-lobed wavy rings that cross each
    // other, repeating every 4.5 units.
    const float f1 = r - 3.2f * std::sin(9 * a), f2 = r + 3.2f * std::sin(9 * a);
    if (Raie(f1, 4.5f, 0.7f) > 0 || Raie(f2, 4.5f, 0.7f) > 0) c = Melange(c, Hex(0xffd8c8), 0.75f);
    // The gold disc and then a red centre cover whatever the rings painted.
    if (r < 6) c = Hex(0xf0c860);
    if (r < 3.5f) c = Hex(0xa8141e);
    return c;
}

Rgb Damas(float x, float y) {
    Rgb c = Melange(Hex(0x6a0f24), Hex(0x8a1a32), BruitFractal(x / 12, y / 12, 2, 21) * 0.5f);
    // Small fleurons on a diagonal grid.
    const float u = Frac((x + 2) / 10) - 0.5f, v = Frac((y + 2) / 10) - 0.5f;
    // L1 distance from the nearest grid point of a 10-unit grid offset by 2 units, so equal values
    // trace diamonds.
    const float losange = std::abs(u) + std::abs(v);
    // A thin gold diamond outline and, below it, a solid gold centre.
    if (losange > 0.42f && losange < 0.5f) c = Melange(c, Hex(0xd8b060), 0.6f);
    if (losange < 0.14f) c = Hex(0xd8b060);
    // Central oval medallion.
    const float ex = (x - L / 2.f) / 19, ey = (y - H / 2.f) / 27;
    // e is 1 on an ellipse with half-axes 19 and 27 around the card's centre.
    const float e = std::sqrt(ex * ex + ey * ey);
    if (e < 1.0f) c = Melange(Hex(0x7e1630), Hex(0x5a0a1c), e);
    // Gold rings at e = 1 and e = 0.88 are tested last, so they override the medallion fill.
    if (std::abs(e - 1.0f) < 0.05f || std::abs(e - 0.88f) < 0.025f) c = Hex(0xe0bb6a);
    return c;
}

Rgb Rayures(float x, float y) {
    // Bands slanted by the 0.6 factor on y, each stripe pair 12 units wide along u.
    const float u = x + y * 0.6f;
    const float bande = Frac(u / 12);
    Rgb c = bande < 0.5f ? Hex(0x1e6b3c) : Hex(0x2c8a50);
    // Thin gold lines at both band boundaries, at 0 and 0.5 of each period.
    if (std::abs(bande - 0.5f) < 0.035f || bande < 0.035f) c = Hex(0xe8d48a);
    return Melange(c, Hex(0x0c3018), 0.25f * BruitFractal(x / 5, y / 5, 2, 31));
}

Rgb Nuit(float x, float y) {
    // Gradient from the top of the card to its bottom.
    Rgb c = Melange(Hex(0x10183c), Hex(0x3a1e5a), y / H);
    const int gx = static_cast<int>(std::floor(x / 7)), gy = static_cast<int>(std::floor(y / 7));
    // One candidate star per 7-unit cell. Hash channels 5 and 6 place it, 7 sizes it and 8 decides
    // whether it is shown.
    const float sx = static_cast<float>(gx) * 7 + 1 + Hache(gx, gy, 5) * 5, sy = static_cast<float>(gy) * 7 + 1 + Hache(gx, gy, 6) * 5;
    const float taille = 0.35f + Hache(gx, gy, 7) * 0.75f;
    if (Hache(gx, gy, 8) < 0.55f && std::hypot(x - sx, y - sy) < taille) c = Hex(0xfff6d8);
    // Crescent moon.
    const float lune = std::hypot(x - 35, y - 46), ombre = std::hypot(x - 40, y - 42);
    // Disc of radius 13 minus an offset disc of radius 11 gives the crescent. Its shading runs
    // over 26 units from y = 33, the moon's top.
    if (lune < 13 && ombre > 11) c = Melange(Hex(0xfff0b0), Hex(0xf0c860), (y - 33) / 26);
    return c;
}

Rgb Ecossais(float x, float y) {
    auto sett = [](float v) {
        // Stripe order over a 24-unit repeat: 8 green, 2 navy, 1 yellow, 2 navy, 8 red, 3 navy.
        const float p = Frac(v / 24) * 24;
        if (p < 8) return Hex(0x1c5a34);
        if (p < 10) return Hex(0x0e1c3c);
        if (p < 11) return Hex(0xf0d050);
        if (p < 13) return Hex(0x0e1c3c);
        if (p < 21) return Hex(0xb01c28);
        return Hex(0x0e1c3c);
    };
    // Twill: alternate warp and weft along diagonals.
    const int diag = static_cast<int>(std::floor(x + y)) & 3;
    // Warp (stripes by x) and weft (stripes by y) are blended. floor(x + y) & 3 cycles over four
    // diagonal steps, and the weighting swaps between 0.35 and 0.65 in pairs of two.
    return Melange(sett(x), sett(y), diag < 2 ? 0.35f : 0.65f);
}

Rgb Losanges(float x, float y) {
    // Centred horizontally, starting 4 units down, with cells 11 wide and 16 tall before the
    // diagonal mix.
    const float u = (x - L / 2.f) / 11, v = (y - 4) / 16;
    const float a = u + v, b = v - u;
    const int ia = static_cast<int>(std::floor(a)), ib = static_cast<int>(std::floor(b));
    // The parity of the two cell indices alternates dark and gold diamonds like a checkerboard.
    Rgb c = ((ia + ib) & 1) ? Hex(0x1a1410) : Hex(0xc8902a);
    // bord is the cell-unit distance to the nearest diamond edge, at most 0.5 at the centre.
    const float bord = std::min({Frac(a), 1 - Frac(a), Frac(b), 1 - Frac(b)});
    if (bord < 0.05f) c = Hex(0xf6dc8a);
    if ((ia + ib) & 1) c = Melange(c, Hex(0x3a2a18), 1 - bord * 2);
    else c = Melange(c, Hex(0xf0c060), 0.5f - bord);
    return c;
}

Rgb Vagues(float x, float y) {
    // Two sine terms displace the rows of constant y into uneven waves.
    const float onde = y + 3.5f * std::sin(x / 6.f) + 1.5f * std::sin(x / 2.3f + y / 9);
    const float p = Frac(onde / 9);
    Rgb c = Melange(Hex(0x0c5a66), Hex(0x1a8a8c), p);
    // The top 15 percent of each 9-unit band ramps toward a pale foam colour.
    if (p > 0.85f) c = Melange(c, Hex(0xd8f4f0), (p - 0.85f) / 0.15f);
    // Darkens away from the middle line. At the top or bottom, |y - H/2| / 120 is about 0.42.
    return Melange(c, Hex(0x06303a), std::abs(y - H / 2.f) / 120);
}

}  // namespace

void GenereDos(Sortie& sortie) {
    struct Modele {
        const char* nom;
        Motif motif;
        Rgb cadre;
    };
    // nom doubles as the file name. cadre is the frame colour stroked around the panel.
    const Modele modeles[] = {
        {"01 Treillis bleu", Treillis, Hex(0x9cc0f0)},
        {"02 Rosace rouge", Rosace, Hex(0xf0c860)},
        {"03 Valmorette", Damas, Hex(0xe0bb6a)},
        {"04 Rayures vertes", Rayures, Hex(0xe8d48a)},
        {"05 Nuit étoilée", Nuit, Hex(0xc8b8f0)},
        {"06 Écossais", Ecossais, Hex(0xf0d050)},
        {"07 Losanges dorés", Losanges, Hex(0xf6dc8a)},
        {"08 Vagues", Vagues, Hex(0xa8e0dc)},
    };
    for (const Modele& m : modeles) {
        // Each design is written once at scale 1 and once at the large scale under grandes/.
        sortie.BmpCle(std::string("bitmaps/back/") + m.nom + ".bmp", Dos(m.motif, m.cadre, 1), Hex(0x505450));
        sortie.BmpCle(std::string("bitmaps/back/grandes/") + m.nom + ".bmp", Dos(m.motif, m.cadre, EchelleGrandesCartes),
                      Hex(0x505450));
    }
}

}  // namespace genere
