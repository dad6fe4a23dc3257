// Small anti-aliased raster library of the asset generator: shapes as signed distances, paints, layers.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace genere {

struct Rgb {
    float r = 0, g = 0, b = 0;  // 0..255
};
Rgb Hex(std::uint32_t rrggbb);
Rgb Melange(Rgb a, Rgb b, float t);  // t = 0 gives a, 1 gives b
Rgb Eclaircit(Rgb c, float t);       // towards white
Rgb Assombrit(Rgb c, float t);       // towards black

struct Point {
    float x = 0, y = 0;
};

// A shape: signed distance in pixels (negative inside) and the box outside which it is empty.
struct Forme {
    std::function<float(float, float)> distance;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

Forme Cercle(float cx, float cy, float rayon);
Forme Ellipse(float cx, float cy, float rx, float ry);
Forme RectangleArrondi(float x0, float y0, float x1, float y1, float rayon);
inline Forme Rectangle(float x0, float y0, float x1, float y1) { return RectangleArrondi(x0, y0, x1, y1, 0); }
Forme Polygone(std::vector<Point> sommets);
// A stroke of width `epaisseur` with round ends.
Forme Trait(Point a, Point b, float epaisseur);
// Polyline stroke with round joints.
Forme Ligne(const std::vector<Point>& points, float epaisseur);
// Arc of a circle from angle a0 to a1 (radians, counter-clockwise on screen = decreasing y).
Forme Arc(float cx, float cy, float rayon, float a0, float a1, float epaisseur);

Forme Union(Forme a, Forme b);
Forme Union(std::vector<Forme> formes);
Forme Intersection(Forme a, Forme b);
Forme Difference(Forme a, Forme b);
// The band of width `epaisseur` centred on the shape's edge.
Forme Contour(Forme a, float epaisseur);
// Grows (positive) or shrinks (negative) the shape.
Forme Dilate(Forme a, float marge);
// Maps the shape: p' = centre + R(angle) * (p - origine) * echelle, with optional mirror in y.
Forme Transforme(Forme a, Point origine, Point centre, float echelle, float angle, bool retourne = false);
inline Forme Deplace(Forme a, float dx, float dy) {
    return Transforme(std::move(a), {0, 0}, {dx, dy}, 1, 0);
}

using Peinture = std::function<Rgb(float, float)>;
Peinture Uni(Rgb c);
Peinture DegradeVertical(float y0, Rgb haut, float y1, Rgb bas);
Peinture DegradeRadial(float cx, float cy, float rayon, Rgb centre, Rgb bord);

// While one lives, the layers made are drawn `facteur` times finer: the same shapes in the same
// coordinates, on `facteur` times as many pixels each way (the larger pictures of the buttons).
class Finesse {
public:
    explicit Finesse(int facteur);
    ~Finesse();
    Finesse(const Finesse&) = delete;
    Finesse& operator=(const Finesse&) = delete;

private:
    int avant_;
};

// Premultiplied RGBA layer. Its size and pixels are its own, `Finesse()` times its drawing's coordinates.
class Toile {
public:
    Toile() = default;
    Toile(int largeur, int hauteur);
    Toile(int largeur, int hauteur, Rgb fond);
    int Largeur() const { return largeur_; }
    int Hauteur() const { return hauteur_; }
    int Finesse() const { return finesse_; }
    // Source-over of colour c with coverage a at pixel (x, y); outside the layer does nothing.
    void Peins(int x, int y, Rgb c, float a);
    Rgb Couleur(int x, int y) const;  // unpremultiplied
    float Alpha(int x, int y) const;
    void Fixe(int x, int y, Rgb c, float a);
    // Multiplies the alpha of every pixel (a fading layer).
    void Attenue(float facteur);

private:
    int finesse_ = 1;
    int largeur_ = 0, hauteur_ = 0;
    std::vector<float> px_;
    friend void Compose(Toile&, const Toile&, int, int, float);
};

void Remplit(Toile& t, const Forme& f, const Peinture& p, float opacite = 1);
inline void Remplit(Toile& t, const Forme& f, Rgb c, float opacite = 1) { Remplit(t, f, Uni(c), opacite); }
// A soft shadow: the shape blurred by `flou` pixels, offset, in colour c at opacity.
void Ombre(Toile& t, const Forme& f, float dx, float dy, float flou, Rgb c, float opacite);

// Layer composition: src over dst at (x, y).
void Compose(Toile& dst, const Toile& src, int x, int y, float opacite = 1);
// src rotated by `angle` and scaled around its centre, its centre placed at (cx, cy) (bilinear).
void ComposeTransforme(Toile& dst, const Toile& src, float cx, float cy, float angle, float echelle,
                       float opacite = 1);
Toile Tourne180(const Toile& t);
Toile MiroirHorizontal(const Toile& t);

// Coverage mask (text, stencils).
struct Masque {
    int largeur = 0, hauteur = 0;
    std::vector<float> a;
    float At(int x, int y) const {
        return (x < 0 || y < 0 || x >= largeur || y >= hauteur) ? 0.f : a[static_cast<size_t>(y * largeur + x)];
    }
};
enum class Fonte { Sans, Serif };  // DejaVu Sans, DejaVu Serif Bold
// Text (UTF-8) as a mask; an empty mask when the platform cannot render it.
Masque Texte(Fonte fonte, int taille, bool gras, const std::string& utf8);
// The mask slanted to the right (italic look): x += pente * (hauteur - y).
Masque Penche(const Masque& m, float pente);
Masque Grossit(const Masque& m, int rayon);  // round dilation (outlines, halos)
Masque Flou(const Masque& m, int rayon);
// Resized by factors sx, sy (area sampling when shrinking).
Masque Etire(const Masque& m, float sx, float sy);
// Trims empty rows and columns (text masks carry the font's line spacing).
Masque Rogne(const Masque& m);
void PeinsMasque(Toile& t, const Masque& m, float x, float y, const Peinture& p, float opacite = 1);
inline void PeinsMasque(Toile& t, const Masque& m, float x, float y, Rgb c, float opacite = 1) {
    PeinsMasque(t, m, x, y, Uni(c), opacite);
}
// Draws text centred on (cx, cy) (its trimmed box), with an optional shadow.
void TexteCentre(Toile& t, Fonte fonte, int taille, bool gras, const std::string& utf8, float cx, float cy,
                 const Peinture& p, float opacite = 1);

// Deterministic noise in [0, 1].
float Hache(int x, int y, std::uint32_t graine);
float Bruit(float x, float y, std::uint32_t graine);
float BruitFractal(float x, float y, int octaves, std::uint32_t graine);

// Deterministic generator for the sounds and sprinkles.
class Alea {
public:
    explicit Alea(std::uint32_t graine) : etat_(graine * 2654435761u + 1u) {}
    std::uint32_t Suivant();
    float Reel();  // [0, 1)
private:
    std::uint32_t etat_;
};

constexpr float Pi = 3.14159265358979f;

}  // namespace genere
