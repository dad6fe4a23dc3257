// Head pictures: friendly drawn portraits on a soft backdrop (the status line draws them opaque).
#include <cmath>
#include <string>

#include "tools/genere/generation.h"

namespace genere {

namespace {

// Each head canvas is 80 by 90 pixels, and C is its horizontal centre, around which every feature
// is placed.
constexpr int L = 80, H = 90;
constexpr float C = 40;

// The hairstyle chooses how the hair is drawn; Carre also adds hair behind the face in Visage.
enum class Coiffure { Carre, Courte, Boucles, Couettes, Chignon };

struct Portrait {
    const char* nom;
    Rgb fond, peau, cheveux, habit, yeux;
    Coiffure coiffure;
    bool lunettes, barbe;
};

Toile Fond(Rgb c) {
    Toile t(L, H);
    Remplit(t, Rectangle(0, 0, L, H), DegradeRadial(C, 38, 62, Eclaircit(c, 0.45f), c));
    return t;
}

void Yeux(Toile& t, float y, Rgb iris) {
    // The two eyes sit 8 pixels either side of the centre; within each one, the white, iris, pupil
    // and highlight are drawn in that order, each over the last.
    for (float x : {C - 8.f, C + 8.f}) {
        Remplit(t, Ellipse(x, y, 4.2f, 4.6f), Hex(0xffffff));
        Remplit(t, Cercle(x + 0.4f, y + 0.6f, 2.7f), iris);
        Remplit(t, Cercle(x + 0.4f, y + 0.6f, 1.4f), Hex(0x1a1410));
        Remplit(t, Cercle(x + 1.4f, y - 0.6f, 0.9f), Hex(0xffffff));
    }
}

// Later fills cover earlier ones, so the order is body, back hair, ears, face, eyes, brows, nose,
// cheeks, beard, mouth, glasses, then front hair; moving a step changes what overlaps what.
void Visage(Toile& t, const Portrait& p) {
    const Rgb ombre = Assombrit(p.peau, 0.18f);
    // Shoulders and neck.
    Remplit(t, Ellipse(C, 96, 36, 26), p.habit);
    Remplit(t, Intersection(Ellipse(C, 96, 36, 26), Rectangle(0, 70, L, 75)), Assombrit(p.habit, 0.12f));
    Remplit(t, RectangleArrondi(C - 7, 56, C + 7, 74, 4), ombre);
    Remplit(t, Arc(C, 68, 9, Pi * 1.1f, Pi * 1.9f, 3), Eclaircit(p.habit, 0.35f));
    // For Carre, hair is painted behind the face before it is drawn, so it shows on both sides of
    // the cheeks down to y 66.
    if (p.coiffure == Coiffure::Carre) Remplit(t, RectangleArrondi(C - 23, 24, C + 23, 66, 12), p.cheveux);
    // Ears, face.
    Remplit(t, Ellipse(C - 19.5f, 46, 4, 5.5f), ombre);
    Remplit(t, Ellipse(C + 19.5f, 46, 4, 5.5f), ombre);
    Remplit(t, Ellipse(C, 44, 19.5f, 22.5f), p.peau);
    Yeux(t, 43, p.yeux);
    // With k = -1 and then 1, this draws one brow above each eye in a darker hair colour.
    for (int k = -1; k <= 1; k += 2)
        Remplit(t, Arc(C + 8.f * static_cast<float>(k), 40, 5, Pi * 0.3f, Pi * 0.7f, 1.6f), Assombrit(p.cheveux, 0.2f));
    Remplit(t, Arc(C, 48, 3, Pi * 1.2f, Pi * 1.8f, 1.4f), ombre);
    Remplit(t, Cercle(C - 12, 52, 3.2f), Hex(0xf29a90), 0.45f);
    Remplit(t, Cercle(C + 12, 52, 3.2f), Hex(0xf29a90), 0.45f);
    if (p.barbe) {
        // The beard is the lower part of a face-sized ellipse from y 50 down, minus a small
        // ellipse around the mouth; the mouth arc is drawn afterwards on top.
        Remplit(t, Difference(Intersection(Ellipse(C, 46, 20, 23), Rectangle(0, 50, L, H)), Ellipse(C, 53, 6, 3.5f)), p.cheveux);
    }
    Remplit(t, Arc(C, 53, 6.5f, Pi * 1.15f, Pi * 1.85f, 2), Hex(0xa83a3a));
    if (p.lunettes) {
        Remplit(t, Contour(Cercle(C - 8, 43, 6.2f), 1.5f), Hex(0x3a2a20));
        Remplit(t, Contour(Cercle(C + 8, 43, 6.2f), 1.5f), Hex(0x3a2a20));
        Remplit(t, Trait({C - 2, 42}, {C + 2, 42}, 1.5f), Hex(0x3a2a20));
    }
    // Hair in front.
    switch (p.coiffure) {
        case Coiffure::Carre:
            Remplit(t, Intersection(Ellipse(C, 36, 23, 18), Rectangle(0, 0, L, 36)), p.cheveux);
            Remplit(t, Polygone({{C - 21, 34}, {C + 4, 27}, {C + 21, 34}, {C + 21, 28}, {C - 21, 26}}), p.cheveux);
            break;
        case Coiffure::Courte:
            Remplit(t, Intersection(Ellipse(C, 34, 21, 15), Rectangle(0, 0, L, 34)), p.cheveux);
            Remplit(t, Polygone({{C - 20, 36}, {C - 8, 28}, {C + 6, 31}, {C + 20, 36}, {C + 20, 28}, {C - 20, 28}}), p.cheveux);
            break;
        case Coiffure::Boucles:
            for (int k = 0; k < 9; ++k) {
                // For k = 0..8 the angle runs from 0.95π to 2.05π; since y grows downward, the
                // negative sine values place the nine curls across the top of the head, with the
                // highest at 1.5π, y = 38 - 17 = 21.
                const float a = Pi * (0.95f + 1.1f * static_cast<float>(k) / 8);
                Remplit(t, Cercle(C + 19 * std::cos(a), 38 + 17 * std::sin(a), 7), p.cheveux);
            }
            break;
        case Coiffure::Couettes:
            Remplit(t, Intersection(Ellipse(C, 35, 21, 16), Rectangle(0, 0, L, 35)), p.cheveux);
            for (int k = -1; k <= 1; k += 2) {
                Remplit(t, Ellipse(C + 27.f * static_cast<float>(k), 44, 6.5f, 10), p.cheveux);
                Remplit(t, Cercle(C + 22.f * static_cast<float>(k), 36, 3), Hex(0xe83a5a));
            }
            break;
        case Coiffure::Chignon:
            // The bun is drawn before the cap of hair, which then overlaps its lower edge.
            Remplit(t, Cercle(C, 17, 9), p.cheveux);
            Remplit(t, Intersection(Ellipse(C, 36, 21, 16), Rectangle(0, 0, L, 35)), p.cheveux);
            break;
    }
}

// This head does not use a Portrait; it is drawn shape by shape on its own blue backdrop.
Toile Louveteau() {
    Toile t = Fond(Hex(0x7ab8d8));
    const Rgb gris = Hex(0x8a8a94), clair = Hex(0xe8e4dc), sombre = Hex(0x4a4a56);
    Remplit(t, Ellipse(C, 96, 34, 24), gris);
    Remplit(t, Intersection(Ellipse(C, 98, 30, 22), Rectangle(0, 72, L, 80)), Hex(0xd03a30));  // scarf
    Remplit(t, RectangleArrondi(C - 24, 70, C + 24, 80, 5), Hex(0xd03a30));
    for (int k = -1; k <= 1; k += 2) {
        // s is -1 or 1, which mirrors each ear and its pink inner triangle to the left and then
        // the right.
        const float s = static_cast<float>(k);
        Remplit(t, Polygone({{C + 6 * s, 28}, {C + 26 * s, 6}, {C + 27 * s, 36}}), sombre);
        Remplit(t, Polygone({{C + 11 * s, 28}, {C + 24 * s, 13}, {C + 24 * s, 32}}), Hex(0xe8a8a8));
    }
    Remplit(t, Ellipse(C, 46, 24, 23), gris);
    Remplit(t, Polygone({{C - 24, 46}, {C - 30, 60}, {C - 16, 58}}), gris);
    Remplit(t, Polygone({{C + 24, 46}, {C + 30, 60}, {C + 16, 58}}), gris);
    Remplit(t, Ellipse(C, 58, 13, 11), clair);
    Remplit(t, Polygone({{C - 5, 26}, {C + 5, 26}, {C + 3, 42}, {C - 3, 42}}), clair);
    Yeux(t, 42, Hex(0xd89a28));
    Remplit(t, Ellipse(C, 53, 5, 3.6f), Hex(0x201a1a));
    Remplit(t, Cercle(C - 1.5f, 52, 1.1f), Hex(0x8a8a8a));
    Remplit(t, Trait({C, 56}, {C, 59}, 1.3f), Hex(0x201a1a));
    Remplit(t, Arc(C - 3.5f, 59, 3.5f, Pi * 1.05f, Pi * 1.95f, 1.4f), Hex(0x201a1a));
    Remplit(t, Arc(C + 3.5f, 59, 3.5f, Pi * 1.05f, Pi * 1.95f, 1.4f), Hex(0x201a1a));
    Remplit(t, Ellipse(C, 64, 3, 3.5f), Hex(0xe86a7a));
    return t;
}

}  // namespace

void GenereTetes(Sortie& sortie) {
    const Portrait portraits[] = {
        {"Camille", Hex(0xe8b86a), Hex(0xf6d2b4), Hex(0xa8441e), Hex(0x2e8a5a), Hex(0x3a7a4a), Coiffure::Carre, false, false},
        {"Hugo", Hex(0x8ac28a), Hex(0xc89068), Hex(0x2a1a12), Hex(0x2a5aa8), Hex(0x4a2a14), Coiffure::Boucles, false, false},
        {"Léon", Hex(0xb0a0d0), Hex(0xf0c8a8), Hex(0x6a4a2a), Hex(0x8a2a2a), Hex(0x3a5a8a), Coiffure::Courte, true, true},
        {"Mamie Rose", Hex(0xe8a0b4), Hex(0xf4d4c0), Hex(0xe8e8ee), Hex(0xd0608a), Hex(0x4a6a8a), Coiffure::Chignon, true, false},
        {"Margot", Hex(0x80c8d0), Hex(0xf8dcc4), Hex(0xe0b040), Hex(0xf0b020), Hex(0x2a6aa8), Coiffure::Couettes, false, false},
    };
    // Each portrait gets a fresh backdrop, its face drawn over it, and is written as an opaque
    // BMP.
    for (const Portrait& p : portraits) {
        Toile t = Fond(p.fond);
        Visage(t, p);
        // The file is named after nom; Prepare converts the path to CP1252, which matters for
        // non-ASCII names such as Léon.
        sortie.BmpOpaque(std::string("bitmaps/tete/") + p.nom + ".bmp", t);
    }
    // The separately drawn head is written last, under its own fixed name.
    sortie.BmpOpaque("bitmaps/tete/Petit Loup.bmp", Louveteau());
}

}  // namespace genere
