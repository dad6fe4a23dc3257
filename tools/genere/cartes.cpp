// Card faces of the three decks (French deck, numbers 1..52, ranks 1..13), the joker and the marker.
#include <cmath>
#include <string>

#include "tools/genere/enseignes.h"
#include "tools/genere/generation.h"

namespace genere {

namespace {

// Card width and height in pixels at scale 1. Every other size in this file is written at scale 1
// and multiplied by s, so at s = 1.5 the card becomes 106 x 151 once the size is truncated.
constexpr float L = 71, H = 101;
// Indexed directly by rank 1..13, so slot 0 is only padding. Ranks 11, 12 and 13 map to the court
// letters V, D and R.
const char* const Rangs[14] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "V", "D", "R"};

// Font size in pixels, rounded to the nearest integer. For example, 8 points at s = 1.5 gives 12
// and at s = 1.25 gives 10.
int Taille(float points, float s) { return static_cast<int>(std::lround(points * s)); }

// Full-card rounded outline. CarteBlanche and DessineMarqueur both use it, so the marker covers
// exactly the shape of a face.
Forme Silhouette(float s) { return RectangleArrondi(0, 0, L * s, H * s, 5.5f * s); }

// White card with a thin grey edge.
Toile CarteBlanche(float s) {
    Toile t(static_cast<int>(L * s), static_cast<int>(H * s));
    // Vertical gradient from the top of the card (y = 0) to its bottom (H * s).
    Remplit(t, Silhouette(s), DegradeVertical(0, Hex(0xfffffd), H * s, Hex(0xf3f1ea)));
    // The outline is pulled half a scaled pixel inwards before it is stroked, so that the grey
    // edge is placed inside the silhouette rather than on its outer boundary.
    Remplit(t, Contour(Dilate(Silhouette(s), -0.5f * s), 1.0f * s), Hex(0x8a8a8a));
    return t;
}

// Rank text squeezed, when it has two digits, to fit the corner.
Masque TexteIndice(const std::string& rang, float taille, float largeurMax, float s) {
    // Rogne runs before the width test, so the width compared below is that of the trimmed text.
    Masque m = Rogne(Texte(Fonte::Sans, Taille(taille, s), true, rang));
    // Only the width is scaled; the vertical factor stays 1. For example, a "10" 11 pixels wide
    // with a limit of 9 is squeezed by 9/11. Single digits under the limit are left alone.
    if (static_cast<float>(m.largeur) > largeurMax) m = Etire(m, largeurMax / static_cast<float>(m.largeur), 1);
    return m;
}

// The index in the top-left corner and its upside-down copy in the bottom-right one. Where cards
// overlap most, a column spread by 10 pixels shows only the top strip of each covered card and a
// row spread by 13 only its left strip: the rank sits in the corner with its suit both beside it
// and under it, so either strip names the card. The French deck's "10" keeps within 9 pixels, so
// that the 10-pixel strips of a fanned turned pile show it whole; the numbered decks, whose
// numbers mostly have two digits, need 12 for a 6 to stay apart from an 8.
void Indices(Toile& t, const std::string& rang, int enseigne, float largeurMax, float s) {
    // The index is painted on a blank canvas of the card's size. That canvas is then composed
    // twice, once as drawn and once turned by 180 degrees, which puts the copy in the opposite
    // corner.
    Toile coin(t.Largeur(), t.Hauteur());
    const Rgb c = CouleurEnseigne(enseigne);
    // largeurMax is given in scale-1 pixels and scaled here. The font size goes through Taille
    // instead.
    const Masque m = TexteIndice(rang, 8, largeurMax * s, s);
    const float x = 2 * s, y = 1.5f * s;
    const float largeur = static_cast<float>(m.largeur), hauteur = static_cast<float>(m.hauteur);
    PeinsMasque(coin, m, x, y, c);
    // Symbole takes a centre point, so each pip is offset by half its height from the edge of the
    // text.
    const float pip = 8.5f * s;
    // First pip to the right of the rank, 1 pixel away and centred on the text's height.
    Remplit(coin, Symbole(enseigne, x + largeur + 1 * s + pip / 2, y + hauteur / 2, pip), c);
    // Second pip under the rank, 1.5 pixels below it and centred on the text's width.
    Remplit(coin, Symbole(enseigne, x + largeur / 2, y + hauteur + 1.5f * s + pip / 2, pip), c);
    Compose(t, coin, 0, 0);
    Compose(t, Tourne180(coin), 0, 0);
}

// One pip's place in a three-column grid. rangee is the fraction of the way down the pip area.
struct Pip {
    int colonne;  // 0 left, 1 centre, 2 right
    float rangee; // 0 top .. 1 bottom
};

// Ranks 2 to 9 have their own layouts. Every other value, including 10, falls to the ten-pip
// layout. The ace never comes here because DessineCarte sends rank 1 to As.
std::vector<Pip> Disposition(int rang) {
    const float t = 1.f / 3, d = 2.f / 3;
    switch (rang) {
        case 2: return {{1, 0}, {1, 1}};
        case 3: return {{1, 0}, {1, 0.5f}, {1, 1}};
        case 4: return {{0, 0}, {2, 0}, {0, 1}, {2, 1}};
        case 5: return {{0, 0}, {2, 0}, {1, 0.5f}, {0, 1}, {2, 1}};
        case 6: return {{0, 0}, {2, 0}, {0, 0.5f}, {2, 0.5f}, {0, 1}, {2, 1}};
        case 7: return {{0, 0}, {2, 0}, {1, 0.25f}, {0, 0.5f}, {2, 0.5f}, {0, 1}, {2, 1}};
        case 8: return {{0, 0}, {2, 0}, {1, 0.25f}, {0, 0.5f}, {2, 0.5f}, {1, 0.75f}, {0, 1}, {2, 1}};
        case 9: return {{0, 0}, {2, 0}, {0, t}, {2, t}, {1, 0.5f}, {0, d}, {2, d}, {0, 1}, {2, 1}};
        default:
            return {{0, 0}, {2, 0}, {1, 1.f / 6}, {0, t}, {2, t}, {0, d}, {2, d}, {1, 5.f / 6}, {0, 1}, {2, 1}};
    }
}

void Pips(Toile& t, int rang, int enseigne, float s) {
    const Rgb c = CouleurEnseigne(enseigne);
    // Pips are one point smaller for 9 and 10, because those layouts stack four in a column.
    const float taille = (rang >= 9 ? 12.5f : 13.5f) * s;
    for (const Pip& p : Disposition(rang)) {
        // Columns 0, 1 and 2 land at x = 23.5, 35.5 and 47.5. The centre column is L / 2.
        const float x = (23.5f + 12.f * static_cast<float>(p.colonne)) * s;
        // rangee 0..1 maps to y = 19..82, so rangee 0.5 gives 50.5, which is H / 2.
        const float y = (19.f + 63.f * p.rangee) * s;
        // Pips strictly below the middle are turned upside down; a pip at exactly 0.5 stays
        // upright. The soft shadow is painted first so that the pip covers it.
        Ombre(t, Symbole(enseigne, x, y, taille, p.rangee > 0.5f), 0.4f * s, 0.6f * s, 0.8f * s, {0, 0, 0}, 0.12f);
        Remplit(t, Symbole(enseigne, x, y, taille, p.rangee > 0.5f), c);
    }
}

void As(Toile& t, int enseigne, float s) {
    const Rgb c = CouleurEnseigne(enseigne);
    // The ace's single symbol is centred on the card. A spade ace also gets two gold oval rings
    // and a larger symbol (38 against 32).
    const float cx = L / 2 * s, cy = H / 2 * s;
    if (enseigne == Pique) {
        Remplit(t, Contour(Ellipse(cx, cy, 24 * s, 30 * s), 0.8f * s), Hex(0xb8a060));
        Remplit(t, Contour(Ellipse(cx, cy, 21.5f * s, 27.5f * s), 0.5f * s), Hex(0xb8a060));
    }
    const float taille = (enseigne == Pique ? 38.f : 32.f) * s;
    Ombre(t, Symbole(enseigne, cx, cy, taille), 0.8f * s, 1.2f * s, 1.5f * s, {0, 0, 0}, 0.18f);
    Remplit(t, Symbole(enseigne, cx, cy, taille), [&](float x, float y) {
        // The highlight is centred 5 pixels left of and 7 above the symbol's centre. It fades
        // linearly from 0.22 to 0 at a radius of 14. For example, at 7 pixels from its centre lum
        // = 0.11.
        const float lum = 0.22f * std::max(0.f, 1 - std::hypot(x - cx + 5 * s, y - cy + 7 * s) / (14 * s));
        return Eclaircit(c, lum);
    });
}

// Colours of one court figure's clothing, chosen by rank in HabitDe.
struct Habit {
    Rgb fond, robe, garniture, cheveux, coiffe;
};

Habit HabitDe(int rang) {
    // 13 is the king and 12 the queen. Any other rank, in practice 11, gets the jack's colours.
    switch (rang) {
        case 13: return {Hex(0xfbeecd), Hex(0xb0202a), Hex(0xd9a528), Hex(0x8a7a6a), Hex(0xe0b030)};
        case 12: return {Hex(0xf6e6f4), Hex(0x70349a), Hex(0xd9a528), Hex(0x5a3220), Hex(0xe0b030)};
        default: return {Hex(0xe4eefa), Hex(0x24569f), Hex(0xe8e0c8), Hex(0x7a4620), Hex(0x1e7a50)};
    }
}

// Upper half of a court figure (the lower half is the same turned over), clipped to the panel half.
void DemiFigure(Toile& t, int rang, int enseigne, float s, const Forme& coupe) {
    const Habit h = HabitDe(rang);
    const Rgb peau = Hex(0xf4d3b4);
    const float cx = 35.5f * s;
    // Each shape is intersected with coupe, so nothing spills past the upper half of the panel.
    // Calls paint in order, so later shapes cover earlier ones.
    auto P = [&](const Forme& f, Rgb c) { Remplit(t, Intersection(f, coupe), c); };
    // Turns design coordinates, given at scale 1, into scaled pixels.
    auto S = [s](float x, float y) { return Point{x * s, y * s}; };

    // Attribute held at the side: sceptre, flower, halberd.
    if (rang == 13) {
        P(Trait(S(22, 49), S(23.5f, 22), 1.6f * s), h.garniture);
        P(Cercle(23.6f * s, 21 * s, 2.2f * s), h.garniture);
    } else if (rang == 12) {
        P(Trait(S(23, 49), S(23, 27), 1.1f * s), Hex(0x2f7a3a));
        for (int k = 0; k < 5; ++k) {
            // Five petals spaced 72 degrees apart around the flower's centre at (23, 25).
            const float a = 2 * Pi * static_cast<float>(k) / 5;
            P(Cercle((23 + 2.3f * std::cos(a)) * s, (25 + 2.3f * std::sin(a)) * s, 1.7f * s), Hex(0xd83050));
        }
        P(Cercle(23 * s, 25 * s, 1.2f * s), Hex(0xf2c830));
    } else {
        P(Trait(S(49, 49), S(49, 17), 1.3f * s), Hex(0x7a5a3a));
        P(Polygone({S(49, 14), S(52.5f, 20), S(49, 23), S(45.5f, 20)}), Hex(0xb8bcc4));
    }
    // The queen's hair is painted before the robe and the head, so both of them cover it.
    if (rang == 12) P(Ellipse(cx, 33 * s, 9 * s, 12 * s), h.cheveux);  // long hair behind
    // Shoulders and robe with a trim.
    P(Ellipse(cx, 51 * s, 17 * s, 14 * s), h.robe);
    // The dark rim of the robe is stroked over the same ellipse it encloses.
    P(Contour(Ellipse(cx, 51 * s, 17 * s, 14 * s), 1.2f * s), Assombrit(h.robe, 0.35f));
    P(Trait(S(35.5f, 40), S(35.5f, 50), 2.2f * s), h.garniture);
    // The neck, later partly covered by the collar and the head.
    P(Rectangle(cx - 2.6f * s, 33 * s, cx + 2.6f * s, 39 * s), peau);
    if (rang == 13) {
        P(Ellipse(cx, 39.5f * s, 10 * s, 3.4f * s), Hex(0xfbfbf6));
        // Five dark dots spaced 4 pixels apart along the ermine collar.
        for (int k = -2; k <= 2; ++k) P(Cercle(cx + 4.f * static_cast<float>(k) * s, 39.5f * s, 0.7f * s), Hex(0x202020));
    } else if (rang == 12) {
        P(Arc(cx, 36 * s, 6 * s, Pi * 1.15f, Pi * 1.85f, 1.1f * s), h.garniture);
        P(Cercle(cx, 42.2f * s, 1.4f * s), CouleurEnseigne(enseigne));
    } else {
        P(Polygone({S(28, 38.5f), S(43, 38.5f), S(35.5f, 44)}), h.garniture);
    }
    // Head.
    P(Ellipse(cx, 29 * s, 6.2f * s, 7.2f * s), peau);
    P(Cercle(cx - 2.3f * s, 28.6f * s, 0.85f * s), Hex(0x2a2a3a));
    P(Cercle(cx + 2.3f * s, 28.6f * s, 0.85f * s), Hex(0x2a2a3a));
    P(Cercle(cx - 3.6f * s, 31.3f * s, 1.3f * s), Hex(0xf0a8a0));
    P(Cercle(cx + 3.6f * s, 31.3f * s, 1.3f * s), Hex(0xf0a8a0));
    P(Arc(cx, 31 * s, 2.1f * s, Pi * 1.2f, Pi * 1.8f, 0.8f * s), Hex(0xa04040));
    if (rang == 13) {
        // The beard polygon covers the chin and the mouth drawn just above, so the mouth arc is
        // painted again on top of it.
        P(Polygone({S(29.5f, 31), S(41.5f, 31), S(39, 37.5f), S(35.5f, 39), S(32, 37.5f)}), h.cheveux);
        P(Arc(cx, 31 * s, 2.1f * s, Pi * 1.2f, Pi * 1.8f, 0.8f * s), Hex(0xa04040));
        P(Polygone({S(28, 22), S(30.5f, 14.5f), S(33, 19), S(35.5f, 12.5f), S(38, 19), S(40.5f, 14.5f), S(43, 22)}),
          h.coiffe);
        P(Rectangle(28 * s, 21 * s, 43 * s, 24 * s), Assombrit(h.coiffe, 0.1f));
        P(Cercle(cx, 22.5f * s, 1.1f * s), Hex(0xc01830));
        // Balls on the three crown points. The middle one sits at 12.5 to match the tallest tip of
        // the polygon.
        for (float x : {30.5f, 35.5f, 40.5f}) P(Cercle(x * s, (x == 35.5f ? 12.5f : 14.5f) * s, 1.1f * s), h.coiffe);
    } else if (rang == 12) {
        P(Arc(cx, 29 * s, 6.6f * s, Pi * 0.05f, Pi * 0.95f, 2.6f * s), h.cheveux);
        P(Arc(cx, 24 * s, 4.6f * s, Pi * 0.15f, Pi * 0.85f, 1.6f * s), h.coiffe);
        // Three pearls on the queen's headdress, with the middle one higher.
        for (int k = 0; k < 3; ++k) P(Cercle((32 + 3.5f * static_cast<float>(k)) * s, (k == 1 ? 19 : 20.5f) * s, 1.1f * s), Hex(0xfafafa));
    } else {
        P(Arc(cx, 29 * s, 6.6f * s, Pi * 0.05f, Pi * 0.95f, 2.2f * s), h.cheveux);
        P(Ellipse(cx, 22.5f * s, 9.5f * s, 3.4f * s), h.coiffe);
        P(Ellipse(cx + 1 * s, 20.5f * s, 6 * s, 3.5f * s), h.coiffe);
        P(Arc(47 * s, 22 * s, 8 * s, Pi * 0.55f, Pi * 0.95f, 1.6f * s), Hex(0xd0283a));
    }
}

void Figure(Toile& t, int rang, int enseigne, float s) {
    const Habit h = HabitDe(rang);
    const Rgb c = CouleurEnseigne(enseigne);
    // The figure panel is 40 x 78 at scale 1, centred on the card.
    const Forme panneau = RectangleArrondi(15.5f * s, 11.5f * s, 55.5f * s, 89.5f * s, 2.5f * s);
    // The full panel is filled first, so that it shows wherever the two halves leave gaps.
    Remplit(t, panneau, DegradeVertical(11.5f * s, Eclaircit(h.fond, 0.4f), 50 * s, h.fond));
    Toile moitie(t.Largeur(), t.Hauteur());
    // The panel above y = 50.5, the card's middle line, is the only area DemiFigure may paint
    // into.
    const Forme coupe = Intersection(panneau, Rectangle(0, 0, L * s, 50.5f * s));
    // The upper half gets its own background on the separate canvas, so that the turned copy
    // carries it into the lower half as well.
    Remplit(moitie, Intersection(panneau, Rectangle(0, 0, L * s, 50.5f * s)),
            DegradeVertical(11.5f * s, Eclaircit(h.fond, 0.45f), 50.5f * s, h.fond));
    DemiFigure(moitie, rang, enseigne, s, coupe);
    // The suit mark is painted in the half, so after the turn it appears in both the top-left and
    // the bottom-right of the panel.
    Remplit(moitie, Symbole(enseigne, 20.5f * s, 17.5f * s, 7.5f * s), c);
    Compose(t, moitie, 0, 0);
    Compose(t, Tourne180(moitie), 0, 0);
    // The dividing line is drawn after both halves are composed, so it hides their seam.
    Remplit(t, Trait({15.5f * s, 50.5f * s}, {55.5f * s, 50.5f * s}, 0.8f * s), Assombrit(h.robe, 0.2f));
    Remplit(t, Contour(panneau, 1.0f * s), c);
    Remplit(t, Contour(Dilate(panneau, -2 * s), 0.6f * s), h.garniture);
    // Medallion with the court letter.
    const float cx = 35.5f * s, cy = 50.5f * s;
    // The medallion is painted last, over the divider, at the panel's centre.
    Ombre(t, Cercle(cx, cy, 8.5f * s), 0.5f * s, 0.8f * s, 1.2f * s, {0, 0, 0}, 0.3f);
    Remplit(t, Cercle(cx, cy, 8.5f * s), DegradeVertical(cy - 8 * s, Hex(0xffffff), cy + 8 * s, Hex(0xf0e8d8)));
    Remplit(t, Contour(Cercle(cx, cy, 8.0f * s), 1.4f * s), Hex(0xc89a30));
    // Rangs gives V, D or R for ranks 11 to 13.
    TexteCentre(t, Fonte::Serif, Taille(12, s), true, Rangs[rang], cx, cy, Uni(Assombrit(h.robe, 0.1f)));
}

void Joker(Toile& t, float s) {
    const Rgb rouge = Hex(0xc8202c), vert = Hex(0x208048), bleu = Hex(0x2a50b0), or_ = Hex(0xe0b030);
    // Vertical word in two corners.
    Toile coin(t.Largeur(), t.Hauteur());
    const char* mot = "JOKER";
    for (int i = 0; i < 5; ++i) {
        // The word is drawn one letter at a time, each trimmed separately.
        const Masque m = Rogne(Texte(Fonte::Sans, Taille(8, s), true, std::string(1, mot[i])));
        // Letters are centred on x = 7.5 and spaced 8.5 apart from y = 5, alternating red and
        // blue: J is red at y = 5 and O is blue at 13.5.
        PeinsMasque(coin, m, 7.5f * s - static_cast<float>(m.largeur) / 2, (5 + 8.5f * static_cast<float>(i)) * s,
                    i % 2 ? bleu : rouge);
    }
    Compose(t, coin, 0, 0);
    Compose(t, Tourne180(coin), 0, 0);
    const float cx = 35.5f * s;
    auto S = [s](float x, float y) { return Point{x * s, y * s}; };
    // Jester: three-pointed hat with bells, face, ruff.
    Remplit(t, Ellipse(cx, 74 * s, 19 * s, 9 * s), bleu);
    for (int k = 0; k < 7; ++k) {
        // Seven ruff circles on angles from 0.1 pi to 0.9 pi. Because cos is negated, k = 0 lies
        // on the left, at about cx - 13.3.
        const float a = Pi * (0.1f + 0.8f * static_cast<float>(k) / 6);
        Remplit(t, Cercle(cx - std::cos(a) * 14 * s, (65 + std::sin(a) * 3) * s, 3.6f * s), k % 2 ? Hex(0xffffff) : Hex(0xf0e0a0));
    }
    Remplit(t, Ellipse(cx, 54 * s, 10 * s, 11 * s), Hex(0xf4d3b4));
    Remplit(t, Cercle(cx - 3.5f * s, 52 * s, 1.2f * s), Hex(0x202030));
    Remplit(t, Cercle(cx + 3.5f * s, 52 * s, 1.2f * s), Hex(0x202030));
    Remplit(t, Cercle(cx, 56 * s, 1.8f * s), rouge);
    Remplit(t, Arc(cx, 57 * s, 5 * s, Pi * 1.15f, Pi * 1.85f, 1.2f * s), Hex(0xa02030));
    // Hat points in red, green and blue. The bells below sit on their apexes (14, 22), (35.5, 16)
    // and (57, 22).
    Remplit(t, Polygone({S(24, 47), S(14, 22), S(31, 42)}), rouge);
    Remplit(t, Polygone({S(30, 44), S(35.5f, 16), S(41, 44)}), vert);
    Remplit(t, Polygone({S(40, 42), S(57, 22), S(47, 47)}), bleu);
    // The gold band covers the base of the three points.
    Remplit(t, RectangleArrondi(24 * s, 42 * s, 47 * s, 47.5f * s, 2 * s), or_);
    for (const Point& p : {S(14, 22), S(35.5f, 16), S(57, 22)}) {
        Remplit(t, Cercle(p.x, p.y, 2.6f * s), or_);
        Remplit(t, Contour(Cercle(p.x, p.y, 2.6f * s), 0.6f * s), Assombrit(or_, 0.4f));
    }
    TexteCentre(t, Fonte::Serif, Taille(9, s), true, "JOKER", cx, 90 * s, Uni(rouge));
}

// Plain number decks: a big number with its suit below.
void Numero(Toile& t, int nombre, int enseigne, float s) {
    const Rgb c = CouleurEnseigne(enseigne);
    const std::string texte = std::to_string(nombre);
    // The numbered decks pass a corner limit of 12 scale-1 pixels.
    Indices(t, texte, enseigne, 12, s);
    // Large pale watermark symbol behind the number.
    Remplit(t, Symbole(enseigne, L / 2 * s, H / 2 * s, 58 * s), Eclaircit(c, 0.92f));
    const Masque m = Rogne(Texte(Fonte::Serif, Taille(26, s), true, texte));
    // The number is centred horizontally and centred vertically on y = 40.
    const float x = L / 2 * s - static_cast<float>(m.largeur) / 2, y = 40 * s - static_cast<float>(m.hauteur) / 2;
    // A 15 percent black shadow, offset down and to the right, is painted before the number
    // itself.
    PeinsMasque(t, m, x + 0.8f * s, y + 1 * s, Uni({0, 0, 0}), 0.15f);
    PeinsMasque(t, m, x, y, c);
    // Suit symbol below the number, centred on y = 68.
    Remplit(t, Symbole(enseigne, L / 2 * s, 68 * s, 20 * s), c);
}

}  // namespace

Toile DessineCarte(int jeu, int valeur, float s) {
    Toile t = CarteBlanche(s);
    // 53 is the joker in every deck.
    if (valeur == 53) {
        Joker(t, s);
        return t;
    }
    // Values 1..52 split into 13 per suit. For example, 27 gives suit 3 (Pique) and rank 1, and 13
    // gives suit 1 and rank 13.
    const int enseigne = (valeur - 1) / 13 + 1, rang = (valeur - 1) % 13 + 1;
    // Deck 2 shows the value 1..52 itself, deck 3 the rank 1..13. Any other deck number draws the
    // French faces.
    if (jeu == 2) {
        Numero(t, valeur, enseigne, s);
    } else if (jeu == 3) {
        Numero(t, rang, enseigne, s);
    } else {
        // The French deck uses a corner limit of 9.
        Indices(t, Rangs[rang], enseigne, 9, s);
        if (rang == 1) As(t, enseigne, s);
        else if (rang <= 10) Pips(t, rang, enseigne, s);
        else Figure(t, rang, enseigne, s);
    }
    return t;
}

// The marker: a card-shaped stipple that darkens what lies below it by half, read as a shadow
// under dragged cards and as a veil over hinted ones. It is always drawn on even pixels.
Toile DessineMarqueur(float s) {
    Toile t(static_cast<int>(L * s), static_cast<int>(H * s));
    const Forme f = Silhouette(s);
    for (int y = 0; y < t.Hauteur(); ++y)
        for (int x = 0; x < t.Largeur(); ++x)
            if ((x + y) % 2 == 0 && f.distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) < 0)
                t.Fixe(x, y, Hex(0x14141c), 1);
    return t;
}

void GenereCartes(Sortie& sortie) {
    // Indexed by deck number minus one.
    const char* dossiers[3] = {"bitmaps/cards/", "bitmaps/cards2/", "bitmaps/cards3/"};
    // The same faces drawn larger, made to the size of a zoomed table or a large window by the game.
    const float grande = EchelleGrandesCartes;
    for (int jeu = 1; jeu <= 3; ++jeu) {
        const std::string dossier = dossiers[jeu - 1];
        // 0.bmp in each folder is the marker. Its colour argument to BmpCle is black, while the
        // faces pass a grey.
        sortie.BmpCle(dossier + "0.bmp", DessineMarqueur(1), {0, 0, 0});
        sortie.BmpCle(dossier + "grandes/0.bmp", DessineMarqueur(grande), {0, 0, 0});
        // Values 1..53, each drawn once at scale 1 and once at the large scale under grandes/.
        for (int v = 1; v <= 53; ++v) {
            sortie.BmpCle(dossier + std::to_string(v) + ".bmp", DessineCarte(jeu, v, 1), Hex(0x505450));
            sortie.BmpCle(dossier + "grandes/" + std::to_string(v) + ".bmp", DessineCarte(jeu, v, grande), Hex(0x505450));
        }
    }
}

}  // namespace genere
