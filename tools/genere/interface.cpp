// The two interface skins: 48 x 48 buttons with their hovered faces, check boxes, list marks,
// the quit panel, the traveller and the result banners.
#include <cmath>
#include <string>

#include "tools/genere/enseignes.h"
#include "tools/genere/generation.h"

namespace genere {

namespace {

struct Habillage {
    Rgb corpsHaut, corpsBas, bord, icone, eclat, fond;
    std::uint32_t grain;  // wood grain on, 0 for the smooth slate
};

const Habillage Bois{Hex(0x8a5a30), Hex(0x4a2a14), Hex(0xd8aa50), Hex(0xfff0cc), Hex(0xffd890), Hex(0x2a1a0e), 7};
const Habillage Ardoise{Hex(0x56687a), Hex(0x263240), Hex(0x3cc0b4), Hex(0xeafcfa), Hex(0x90f4ea), Hex(0x18202a), 0};

constexpr float C = 24;  // centre of a button

using Dessin = std::function<void(Toile&, const Habillage&, bool)>;

// Fills an icon shape with a small drop shadow.
void Glyphe(Toile& t, const Forme& f, Rgb c, bool survol) {
    Remplit(t, Deplace(f, 0.8f, 1.4f), Rgb{0, 0, 0}, 0.55f);
    Remplit(t, f, survol ? Eclaircit(c, 0.2f) : c);
}

Toile Bouton(const Habillage& h, bool survol, const Dessin& icone) {
    Toile t(48, 48);
    const Forme corps = RectangleArrondi(2, 2, 46, 46, 12);
    if (survol) Remplit(t, RectangleArrondi(0, 0, 48, 48, 14), h.eclat);
    const Rgb haut = survol ? Eclaircit(h.corpsHaut, 0.18f) : h.corpsHaut;
    const Rgb bas = survol ? Eclaircit(h.corpsBas, 0.12f) : h.corpsBas;
    Remplit(t, corps, [&](float x, float y) {
        Rgb c = Melange(haut, bas, y / 46);
        if (h.grain) {
            const float veine = std::sin(y * 0.9f + 4 * BruitFractal(x / 18, y / 6, 3, h.grain));
            c = Assombrit(c, 0.08f + 0.08f * veine);
        }
        return c;
    });
    Remplit(t, Intersection(Ellipse(C, 6, 20, 14), corps), Rgb{255, 255, 255}, 0.10f);
    Remplit(t, Contour(Dilate(corps, -1), 2.0f), survol ? h.eclat : h.bord);
    Remplit(t, Contour(Dilate(corps, -3.2f), 0.8f), Assombrit(h.bord, 0.45f), 0.7f);
    icone(t, h, survol);
    return t;
}

Forme Etoile(float cx, float cy, float r) {
    std::vector<Point> p;
    for (int k = 0; k < 10; ++k) {
        const float a = -Pi / 2 + Pi * static_cast<float>(k) / 5;
        const float rr = k % 2 ? r * 0.45f : r;
        p.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    return Polygone(p);
}

Forme Croix(float cx, float cy, float r, float e) {
    return Union(Trait({cx - r, cy - r}, {cx + r, cy + r}, e), Trait({cx - r, cy + r}, {cx + r, cy - r}, e));
}

// Curved arrow turning back to the left (undo); redo is its mirror image.
Forme FlecheRetour() {
    const float cx = 25, cy = 27, r = 10, a0 = -Pi * 0.3f, a1 = Pi * 0.92f;
    const Forme arc = Arc(cx, cy, r, a0, a1, 4.2f);
    const Point bout{cx + r * std::cos(a1), cy - r * std::sin(a1)};
    const Point tangente{-std::sin(a1), -std::cos(a1)}, rayon{std::cos(a1), -std::sin(a1)};
    const Forme tete = Polygone({{bout.x + tangente.x * 8, bout.y + tangente.y * 8},
                                 {bout.x + rayon.x * 6.5f - tangente.x, bout.y + rayon.y * 6.5f - tangente.y},
                                 {bout.x - rayon.x * 6.5f - tangente.x, bout.y - rayon.y * 6.5f - tangente.y}});
    return Union(arc, tete);
}

void Badge(Toile& t, bool plus, bool survol) {
    const Rgb c = plus ? Hex(0x2f9a48) : Hex(0xc83232);
    Remplit(t, Cercle(33, 33, 7.5f), Hex(0xffffff));
    Remplit(t, Cercle(33, 33, 6.3f), survol ? Eclaircit(c, 0.2f) : c);
    Remplit(t, Trait({29.5f, 33}, {36.5f, 33}, 2.4f), Hex(0xffffff));
    if (plus) Remplit(t, Trait({33, 29.5f}, {33, 36.5f}, 2.4f), Hex(0xffffff));
}

Forme Engrenage() {
    std::vector<Point> p;
    const int dents = 8;
    for (int k = 0; k < dents * 4; ++k) {
        const float a = 2 * Pi * static_cast<float>(k) / (dents * 4) + 0.1f;
        const float r = (k % 4 == 0 || k % 4 == 1) ? 13.f : 9.8f;
        p.push_back({C + r * std::cos(a), C + r * std::sin(a)});
    }
    return Difference(Polygone(p), Cercle(C, C, 4.4f));
}

void Eventail(Toile& t, const Habillage&, bool survol) {
    for (int k = -1; k <= 1; ++k) {
        const float a = 0.38f * static_cast<float>(k);
        const Point pivot{C, 38};
        const Forme carte = Transforme(RectangleArrondi(-6.5f, -24, 6.5f, -6, 2), {0, 0}, pivot, 1, a);
        Remplit(t, Deplace(carte, 0.8f, 1.2f), Rgb{0, 0, 0}, 0.5f);
        Remplit(t, carte, survol ? Hex(0xffffff) : Hex(0xf6f2e6));
        Remplit(t, Contour(carte, 0.8f), Hex(0x606060));
        const int enseigne = k == -1 ? Pique : (k == 0 ? Coeur : Carreau);
        const float px = pivot.x + 15 * std::sin(a), py = pivot.y - 15 * std::cos(a);
        Remplit(t, Symbole(enseigne, px, py, 7, false), CouleurEnseigne(enseigne));
    }
}

void Trophee(Toile& t, const Habillage&, bool survol) {
    const Rgb or_ = survol ? Hex(0xffe070) : Hex(0xf0c040);
    const Forme coupe = Union({Intersection(Ellipse(C, 15, 10, 13), Rectangle(0, 13, 48, 48)), Rectangle(14, 12, 34, 15),
                               Arc(14, 19, 4.5f, Pi * 0.5f, Pi * 1.6f, 2.4f), Arc(34, 19, 4.5f, -Pi * 0.6f, Pi * 0.5f, 2.4f),
                               Rectangle(22.5f, 26, 25.5f, 33), RectangleArrondi(17, 33, 31, 37, 1.5f)});
    Glyphe(t, coupe, or_, survol);
    Remplit(t, Etoile(C, 19, 3.6f), Assombrit(or_, 0.35f));
}

void Ampoule(Toile& t, const Habillage& h, bool survol) {
    const Rgb jaune = survol ? Hex(0xfff2a0) : Hex(0xffd850);
    if (survol)
        for (int k = 0; k < 7; ++k) {
            const float a = Pi * (1.0f + static_cast<float>(k) / 6);
            Remplit(t, Trait({C + 12.5f * std::cos(a), 20 + 12.5f * std::sin(a)}, {C + 16 * std::cos(a), 20 + 16 * std::sin(a)}, 1.6f), jaune);
        }
    Glyphe(t, Union(Cercle(C, 20, 8.5f), Polygone({{18, 23}, {30, 23}, {28, 30}, {20, 30}})), jaune, survol);
    Remplit(t, Arc(C - 2, 19, 4.5f, Pi * 0.55f, Pi * 0.95f, 1.6f), Hex(0xffffff), 0.8f);
    Glyphe(t, RectangleArrondi(19.5f, 31, 28.5f, 34, 1), h.icone, survol);
    Glyphe(t, RectangleArrondi(20.5f, 35, 27.5f, 38, 1.5f), h.icone, survol);
}

void Dossier(Toile& t, const Habillage&, bool survol) {
    const Rgb c = survol ? Hex(0xffd88a) : Hex(0xf0b850);
    Glyphe(t, Union(RectangleArrondi(11, 14, 23, 20, 2), RectangleArrondi(11, 17, 37, 35, 2.5f)), Assombrit(c, 0.15f), survol);
    Remplit(t, Polygone({{15, 21}, {40, 21}, {35, 35}, {11, 35}}), c);
}

void Disquette(Toile& t, const Habillage& h, bool survol) {
    const Forme corps = Difference(RectangleArrondi(12, 12, 36, 36, 2.5f), Polygone({{31, 11}, {37, 11}, {37, 17}}));
    Glyphe(t, corps, h.icone, survol);
    Remplit(t, RectangleArrondi(17, 12.5f, 30, 20, 1), Assombrit(h.icone, 0.45f));
    Remplit(t, Rectangle(25.5f, 13.5f, 28.5f, 19), h.icone);
    Remplit(t, RectangleArrondi(16, 24, 32, 35, 1.5f), Assombrit(h.corpsBas, 0.1f));
    for (float y : {27.5f, 31.f}) Remplit(t, Trait({18.5f, y}, {29.5f, y}, 1), h.icone, 0.6f);
}

void Poubelle(Toile& t, const Habillage& h, bool survol) {
    Glyphe(t, Polygone({{15, 17}, {33, 17}, {31, 37}, {17, 37}}), h.icone, survol);
    Glyphe(t, RectangleArrondi(12, 12.5f, 36, 15.5f, 1.2f), h.icone, survol);
    Glyphe(t, Contour(RectangleArrondi(20, 9.5f, 28, 14, 1.5f), 1.6f), h.icone, survol);
    for (float x : {20.f, 24.f, 28.f}) Remplit(t, Trait({x, 21}, {x, 33}, 1.6f), Assombrit(h.corpsBas, 0.2f));
}

void Balai(Toile& t, const Habillage&, bool survol) {
    const Rgb manche = survol ? Hex(0xe8b070) : Hex(0xc88a48);
    const Rgb paille = survol ? Hex(0xfff0a0) : Hex(0xf0d070);
    Glyphe(t, Trait({33, 10}, {24, 25}, 3), manche, survol);
    const Forme brosse = Polygone({{20, 22}, {29, 27}, {25, 39}, {11, 33}});
    Glyphe(t, brosse, paille, survol);
    for (int k = 0; k < 4; ++k) {
        const float f = static_cast<float>(k) / 3;
        Remplit(t, Trait({22 + 4 * f, 26 + 2 * f}, {13 + 10 * f, 33 + 4 * f}, 0.9f), Assombrit(paille, 0.35f));
    }
    Remplit(t, Trait({19.5f, 22.5f}, {29, 27.5f}, 2.4f), Hex(0xc03030));
}

void Drapeau(Toile& t, const Habillage& h, bool survol) {
    Glyphe(t, Trait({15, 10}, {15, 39}, 2.6f), h.icone, survol);
    std::vector<Point> voile;
    for (int i = 0; i <= 10; ++i) {
        const float x = 16 + 2 * static_cast<float>(i);
        voile.push_back({x, 11 + 2.5f * std::sin(static_cast<float>(i) * 0.6f)});
    }
    for (int i = 10; i >= 0; --i) {
        const float x = 16 + 2 * static_cast<float>(i);
        voile.push_back({x, 26 + 2.5f * std::sin(static_cast<float>(i) * 0.6f)});
    }
    Glyphe(t, Polygone(voile), survol ? Hex(0xffffff) : Hex(0xf2f2f2), survol);
    Remplit(t, Contour(Polygone(voile), 0.8f), Hex(0x909090));
}

void Joueur(Toile& t, const Habillage& h, bool survol) {
    Glyphe(t, Union(Cercle(C, 17, 7), Intersection(Ellipse(C, 40, 14, 14), Rectangle(0, 0, 48, 37))), h.icone, survol);
}

void Photo(Toile& t, const Habillage& h, bool survol) {
    const Forme cadre = RectangleArrondi(9, 13, 33, 33, 2);
    Glyphe(t, cadre, h.icone, survol);
    Remplit(t, Rectangle(11.5f, 15.5f, 30.5f, 30.5f), Hex(0x6ab0e0));
    Remplit(t, Polygone({{11.5f, 30.5f}, {18, 21}, {23, 27}, {26, 23.5f}, {30.5f, 30.5f}}), Hex(0x3a8a4a));
    Remplit(t, Cercle(26.5f, 19, 2.2f), Hex(0xffe070));
    const Rgb vert = survol ? Hex(0x60d070) : Hex(0x2f9a48);
    const Forme fleche = Union(Trait({36, 16}, {36, 30}, 3.6f), Polygone({{29.5f, 28}, {42.5f, 28}, {36, 36}}));
    Remplit(t, Dilate(fleche, 1.4f), Hex(0xffffff));
    Remplit(t, fleche, vert);
}

Dessin IconeDe(int image) {
    switch (image) {
        case 1: return Eventail;
        case 3:
        case 5:
            return [image](Toile& t, const Habillage& h, bool s) {
                Toile couche(48, 48);
                Glyphe(couche, FlecheRetour(), h.icone, s);
                Compose(t, image == 5 ? MiroirHorizontal(couche) : couche, 0, 0);
            };
        case 7: return [](Toile& t, const Habillage& h, bool s) { Glyphe(t, Croix(C, C, 8, 4.6f), h.icone, s); };
        case 9:
            return [](Toile& t, const Habillage& h, bool s) { Glyphe(t, Ligne({{15, 20}, {24, 29}, {33, 20}}, 5), h.icone, s); };
        case 11:
            return [](Toile& t, const Habillage& h, bool s) { Glyphe(t, Ligne({{15, 28}, {24, 19}, {33, 28}}, 5), h.icone, s); };
        case 13:
            return [](Toile& t, const Habillage&, bool s) { Glyphe(t, Ligne({{14, 24}, {21, 31}, {34, 16}}, 5), Hex(0x7ee08a), s); };
        case 15: return [](Toile& t, const Habillage&, bool s) { Glyphe(t, Croix(C, C, 8, 5), Hex(0xf07a6a), s); };
        case 17:
            return [](Toile& t, const Habillage& h, bool s) {
                Glyphe(t, Union({Contour(Cercle(C, C, 12.5f), 2.6f), Cercle(C, 17.5f, 2.3f), Trait({C, 22.5f}, {C, 31}, 3.8f)}), h.icone, s);
            };
        case 19:
            return [](Toile& t, const Habillage&, bool s) { Glyphe(t, Symbole(Coeur, C, 25, 22), Hex(0xf0506a), s); };
        case 21:
            return [](Toile& t, const Habillage& h, bool s) {
                Glyphe(t, Dilate(Polygone({{20, 15}, {33, 24}, {20, 33}}), 1.5f), h.icone, s);
            };
        case 23:
        case 39:
            return [image](Toile& t, const Habillage&, bool s) {
                Glyphe(t, Etoile(21, 22, 12), Hex(0xffd24a), s);
                Badge(t, image == 23, s);
            };
        case 25:
            // Statistics: a small bar chart.
            return [](Toile& t, const Habillage& h, bool s) {
                Glyphe(t, Union({Rectangle(12, 27, 19, 36), Rectangle(21, 19, 28, 36), Rectangle(30, 12, 37, 36)}), h.icone, s);
            };
        case 27: return Trophee;
        case 29: return Ampoule;
        case 31: return Dossier;
        case 33: return Disquette;
        case 37:
            // The deal number: a "#".
            return [](Toile& t, const Habillage& h, bool s) {
                Glyphe(t, Union({Trait({21, 12}, {18, 36}, 3), Trait({31, 12}, {28, 36}, 3), Trait({13, 20}, {36, 20}, 3),
                                 Trait({12, 29}, {35, 29}, 3)}),
                       h.icone, s);
            };
        case 35:
            return [](Toile& t, const Habillage& h, bool s) { Glyphe(t, Engrenage(), h.icone, s); };
        case 43: return Poubelle;
        case 47: return Balai;
        case 52: return Drapeau;
        case 54: return Joueur;
        case 57: return Photo;
        case 62:
            // The help: a question mark.
            return [](Toile& t, const Habillage& h, bool s) {
                Glyphe(t, Union({Arc(C, 18, 6.5f, -Pi / 2, Pi, 3.4f), Trait({C, 24.5f}, {C, 29}, 3.4f), Cercle(C, 34.5f, 2.4f)}),
                       h.icone, s);
            };
        case 64:
            // � Terminer �: the cards go up home, two chevrons pointing there.
            return [](Toile& t, const Habillage& h, bool s) {
                Glyphe(t, Union({Ligne({{14, 24}, {24, 14}, {34, 24}}, 4.6f), Ligne({{14, 35}, {24, 25}, {34, 35}}, 4.6f)}),
                       h.icone, s);
            };
        default: return nullptr;
    }
}

Toile CaseACocher(const Habillage& h, bool cochee) {
    Toile t(20, 20);
    Remplit(t, RectangleArrondi(0.5f, 0.5f, 19.5f, 19.5f, 4), h.bord);
    Remplit(t, RectangleArrondi(2, 2, 18, 18, 3), DegradeVertical(2, Hex(0xfffdf4), 18, Hex(0xe4ddc8)));
    if (cochee) Remplit(t, Ligne({{5, 10}, {8.5f, 14}, {15.5f, 5.5f}}, 3), Hex(0x2a8a3e));
    return t;
}

Toile Puce(const Habillage& h) {
    Toile t(8, 16);
    Remplit(t, Polygone({{1, 0}, {7.5f, 3.5f}, {1, 7}}), h.bord);
    return t;
}

Toile Curseur(const Habillage& h) {
    Toile t(10, 20);
    const Forme f = RectangleArrondi(0.5f, 0.5f, 9.5f, 19.5f, 4.5f);
    Remplit(t, f, DegradeVertical(0, Eclaircit(h.bord, 0.4f), 20, Assombrit(h.bord, 0.3f)));
    Remplit(t, Contour(Dilate(f, -0.5f), 1), Assombrit(h.bord, 0.55f));
    return t;
}

// Rounded panel with a double gold frame on a dark wood or slate ground.
void Panneau(Toile& t, const Habillage& h, float x0, float y0, float x1, float y1, float rayon) {
    const Forme f = RectangleArrondi(x0, y0, x1, y1, rayon);
    Remplit(t, f, [&](float x, float y) {
        Rgb c = Melange(h.corpsHaut, h.corpsBas, (y - y0) / (y1 - y0));
        c = Assombrit(c, 0.25f);
        if (h.grain) c = Assombrit(c, 0.08f + 0.08f * std::sin(y * 0.5f + 5 * BruitFractal(x / 60, y / 10, 3, h.grain)));
        else c = Eclaircit(c, 0.05f * BruitFractal(x / 4, y / 4, 2, 3));
        return c;
    });
    Remplit(t, Contour(Dilate(f, -1.5f), 3), h.bord);
    Remplit(t, Contour(Dilate(f, -6.5f), 1.2f), Assombrit(h.bord, 0.2f));
}

Toile Quitter(const Habillage& h) {
    Toile t(300, 226);
    Panneau(t, h, 0, 0, 300, 226, 16);
    // A question mark medallion above the question text.
    Remplit(t, Cercle(150, 46, 24), Assombrit(h.corpsBas, 0.3f));
    Remplit(t, Contour(Cercle(150, 46, 24), 2.5f), h.bord);
    TexteCentre(t, Fonte::Serif, 32, true, "?", 150, 46, Uni(h.eclat));
    for (int k = -1; k <= 1; k += 2) {
        Remplit(t, Trait({150 + 36.f * static_cast<float>(k), 46}, {150 + 110.f * static_cast<float>(k), 46}, 1.4f), h.bord);
        Remplit(t, Symbole(k < 0 ? Coeur : Pique, 150 + 118.f * static_cast<float>(k), 46, 10), h.bord);
    }
    return t;
}

// A small walker with a backpack and a stick, in the middle of a 50 x 50 map cell.
Toile Voyageur(const Habillage& h) {
    Toile t(50, 50);
    const Rgb contour = Hex(0x201810);
    auto D = [&](const Forme& f, Rgb c) {
        Remplit(t, Dilate(f, 1.3f), contour);
        Remplit(t, f, c);
    };
    Remplit(t, Ellipse(25, 45, 12, 3), Hex(0x303030));
    D(Trait({22, 33}, {19, 44}, 4), Hex(0x3a4a7a));
    D(Trait({28, 33}, {31, 44}, 4), Hex(0x3a4a7a));
    D(RectangleArrondi(14, 15, 23, 31, 3), Hex(0x8a5a2a));  // backpack
    D(RectangleArrondi(19, 16, 31, 35, 4), Hex(0xd83a30));  // jacket
    D(Trait({30, 20}, {35, 29}, 3.2f), Hex(0xd83a30));
    D(Trait({36, 14}, {34, 45}, 1.8f), Hex(0xa87a4a));      // stick
    D(Cercle(26, 10, 5.5f), Hex(0xf4d3b4));
    Remplit(t, Cercle(27.8f, 9.5f, 0.9f), contour);
    D(Polygone({{19, 8}, {33, 8}, {30, 3}, {22, 3}}), h.bord); // hat
    Remplit(t, Rectangle(19.5f, 6.5f, 32.5f, 8.5f), Assombrit(h.bord, 0.35f));
    return t;
}

// Result banner: a ribbon with tails, a large title and a line below it.
Toile Banniere(const Habillage& h, const std::string& titre, const std::string& sousTitre, Rgb fondHaut, Rgb fondBas) {
    Toile t(760, 220);
    const Rgb queue = Assombrit(fondBas, 0.25f);
    for (int k = 0; k < 2; ++k) {
        const float s = k == 0 ? 1.f : -1.f, x = k == 0 ? 0.f : 760.f;
        const Forme f = Polygone({{x, 70}, {x + s * 90, 70}, {x + s * 90, 170}, {x, 170}, {x + s * 34, 120}});
        Remplit(t, f, queue);
        Remplit(t, Contour(Dilate(f, -3), 1.5f), h.bord);
    }
    const Forme corps = RectangleArrondi(60, 20, 700, 200, 22);
    Remplit(t, Dilate(corps, 3), Assombrit(h.bord, 0.5f));
    Remplit(t, corps, [&](float x, float y) {
        return Eclaircit(Melange(fondHaut, fondBas, (y - 20) / 180), 0.06f * BruitFractal(x / 6, y / 6, 2, 5));
    });
    Remplit(t, Contour(Dilate(corps, -2), 3.5f), h.bord);
    Remplit(t, Contour(Dilate(corps, -9), 1.3f), Eclaircit(h.bord, 0.2f));
    for (int k = 0; k < 4; ++k) {
        const float x = k < 2 ? 100.f + 26.f * static_cast<float>(k) : 634.f + 26.f * static_cast<float>(k - 2);
        Remplit(t, Symbole(k + 1, x, 110, 22), EnseigneRouge(k + 1) ? Hex(0xff9a8a) : Hex(0xf4ecdc), 0.9f);
    }
    Masque m = Rogne(Texte(Fonte::Serif, 64, true, titre));
    if (m.largeur > 440) m = Etire(m, 440.f / static_cast<float>(m.largeur), 440.f / static_cast<float>(m.largeur));
    const float x = 380 - static_cast<float>(m.largeur) / 2, y = 92 - static_cast<float>(m.hauteur) / 2;
    const Masque halo = Grossit(m, 3);
    PeinsMasque(t, Flou(halo, 3), x - 6 + 3, y - 6 + 5, Rgb{0, 0, 0}, 0.6f);
    PeinsMasque(t, halo, x - 3, y - 3, Hex(0x2a1806));
    PeinsMasque(t, m, x, y, DegradeVertical(y, Hex(0xfff6c0), y + static_cast<float>(m.hauteur), Hex(0xe0a030)));
    Masque ligne = Rogne(Texte(Fonte::Serif, 22, true, sousTitre));
    if (ligne.largeur > 460) ligne = Etire(ligne, 460.f / static_cast<float>(ligne.largeur), 460.f / static_cast<float>(ligne.largeur));
    PeinsMasque(t, ligne, 380 - static_cast<float>(ligne.largeur) / 2, 160 - static_cast<float>(ligne.hauteur) / 2, Hex(0xf8f0dc));
    return t;
}

// The pictures made of shapes alone: the buttons, the traveller, the check boxes, the list mark and
// the scroll slider. Written again three times finer under grandes/, for a window larger than the table.
void EcritFormes(Sortie& sortie, const std::string& dossier, const Habillage& h) {
    for (int n = 0; n < 66; ++n) {
        const std::string nom = dossier + std::to_string(n) + ".bmp";
        const Dessin normal = IconeDe(n), survole = IconeDe(n - 1);
        if (normal) sortie.BmpCle(nom, Bouton(h, false, normal), h.fond);
        else if (survole) sortie.BmpCle(nom, Bouton(h, true, survole), h.fond);
    }
    sortie.BmpCle(dossier + "42.bmp", Voyageur(h), Hex(0x202020));
    sortie.BmpCle(dossier + "45.bmp", CaseACocher(h, false), h.fond);
    sortie.BmpCle(dossier + "46.bmp", CaseACocher(h, true), h.fond);
    sortie.BmpCle(dossier + "60.bmp", Puce(h), h.fond);
    sortie.BmpCle(dossier + "61.bmp", Curseur(h), h.fond);
}

void EcritSkin(Sortie& sortie, const std::string& dossier, const Habillage& h) {
    EcritFormes(sortie, dossier, h);
    {
        const Finesse grande(static_cast<int>(EchelleGrandesCartes));
        EcritFormes(sortie, dossier + "grandes/", h);
    }
    sortie.BmpCle(dossier + "41.bmp", Quitter(h), h.fond);
    sortie.BmpCle(dossier + "49.bmp", Banniere(h, "Bravo !", "Partie gagnée", Hex(0x1e6a3a), Hex(0x0c3a1c)), h.fond);
    sortie.BmpCle(dossier + "50.bmp",
                  Banniere(h, "Partie terminée", "Temps écoulé ou partie abandonnée", Hex(0x3a3a52), Hex(0x1a1a2a)), h.fond);
    sortie.BmpCle(dossier + "51.bmp", Banniere(h, "Vous êtes arrivé !", "Le voyage est accompli", Hex(0x1a4a8a), Hex(0x0c2248)), h.fond);
    sortie.BmpCle(dossier + "59.bmp",
                  Banniere(h, "Voyage terminé", "Plus d'argent pour continuer la route", Hex(0x7a1a24), Hex(0x3a0a10)), h.fond);
    // Numbers no screen draws: a small empty picture, so that every slot loads.
    for (int n : {0, 56}) sortie.BmpCle(dossier + std::to_string(n) + ".bmp", Toile(8, 8), h.fond);
}

}  // namespace

void GenereInterface(Sortie& sortie) {
    EcritSkin(sortie, "bitmaps/Interface/", Bois);
    EcritSkin(sortie, "bitmaps/Interface2/", Ardoise);
}

}  // namespace genere
