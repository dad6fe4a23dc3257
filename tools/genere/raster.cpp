// Anti-aliased shapes, paints, layers, text masks and noise for the asset generator.
#include "tools/genere/raster.h"

#include <algorithm>
#include <cmath>

#include "platform/encodage.h"
#include "platform/surface.h"

namespace genere {

namespace {

float Longueur(float x, float y) { return std::sqrt(x * x + y * y); }
float Borne(float v, float a, float b) { return std::min(std::max(v, a), b); }

// Distance from p to segment ab.
float DistanceSegment(float px, float py, Point a, Point b) {
    const float ex = b.x - a.x, ey = b.y - a.y;
    const float wx = px - a.x, wy = py - a.y;
    const float l2 = ex * ex + ey * ey;
    const float t = l2 > 0 ? Borne((wx * ex + wy * ey) / l2, 0, 1) : 0;
    return Longueur(wx - ex * t, wy - ey * t);
}

}  // namespace

Rgb Hex(std::uint32_t v) {
    return {static_cast<float>((v >> 16) & 0xff), static_cast<float>((v >> 8) & 0xff), static_cast<float>(v & 0xff)};
}
Rgb Melange(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb Eclaircit(Rgb c, float t) { return Melange(c, {255, 255, 255}, t); }
Rgb Assombrit(Rgb c, float t) { return Melange(c, {0, 0, 0}, t); }

Forme Cercle(float cx, float cy, float r) {
    return {[=](float x, float y) { return Longueur(x - cx, y - cy) - r; }, cx - r, cy - r, cx + r, cy + r};
}

Forme Ellipse(float cx, float cy, float rx, float ry) {
    return {[=](float x, float y) {
                const float px = (x - cx) / rx, py = (y - cy) / ry;
                const float k0 = Longueur(px, py);
                const float k1 = Longueur(px / rx, py / ry);
                if (k1 < 1e-6f) return -std::min(rx, ry);
                return k0 * (k0 - 1) / k1;
            },
            cx - rx, cy - ry, cx + rx, cy + ry};
}

Forme RectangleArrondi(float x0, float y0, float x1, float y1, float r) {
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, bx = (x1 - x0) / 2, by = (y1 - y0) / 2;
    r = std::min({r, bx, by});
    return {[=](float x, float y) {
                const float qx = std::abs(x - cx) - bx + r, qy = std::abs(y - cy) - by + r;
                return Longueur(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - r;
            },
            x0, y0, x1, y1};
}

Forme Polygone(std::vector<Point> v) {
    Forme f;
    f.x0 = f.y0 = 1e9f;
    f.x1 = f.y1 = -1e9f;
    for (const Point& p : v) {
        f.x0 = std::min(f.x0, p.x), f.y0 = std::min(f.y0, p.y);
        f.x1 = std::max(f.x1, p.x), f.y1 = std::max(f.y1, p.y);
    }
    f.distance = [v = std::move(v)](float x, float y) {
        const size_t n = v.size();
        float d = 1e18f, s = 1;
        for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
            const float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
            const float wx = x - v[i].x, wy = y - v[i].y;
            const float l2 = ex * ex + ey * ey;
            const float t = l2 > 0 ? Borne((wx * ex + wy * ey) / l2, 0, 1) : 0;
            const float bx = wx - ex * t, by = wy - ey * t;
            d = std::min(d, bx * bx + by * by);
            const bool c1 = y >= v[i].y, c2 = y < v[j].y, c3 = ex * wy > ey * wx;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    };
    return f;
}

Forme Trait(Point a, Point b, float e) {
    const float h = e / 2;
    return {[=](float x, float y) { return DistanceSegment(x, y, a, b) - h; }, std::min(a.x, b.x) - h,
            std::min(a.y, b.y) - h, std::max(a.x, b.x) + h, std::max(a.y, b.y) + h};
}

Forme Ligne(const std::vector<Point>& points, float e) {
    std::vector<Forme> traits;
    for (size_t i = 1; i < points.size(); ++i) traits.push_back(Trait(points[i - 1], points[i], e));
    return Union(std::move(traits));
}

Forme Arc(float cx, float cy, float r, float a0, float a1, float e) {
    const float h = e / 2;
    const Point p0{cx + r * std::cos(a0), cy - r * std::sin(a0)};
    const Point p1{cx + r * std::cos(a1), cy - r * std::sin(a1)};
    const float etendue = a1 - a0;
    return {[=](float x, float y) {
                float a = std::atan2(-(y - cy), x - cx) - a0;
                while (a < 0) a += 2 * Pi;
                while (a >= 2 * Pi) a -= 2 * Pi;
                if (a <= etendue) return std::abs(Longueur(x - cx, y - cy) - r) - h;
                return std::min(Longueur(x - p0.x, y - p0.y), Longueur(x - p1.x, y - p1.y)) - h;
            },
            cx - r - h, cy - r - h, cx + r + h, cy + r + h};
}

Forme Union(Forme a, Forme b) {
    Forme f;
    f.x0 = std::min(a.x0, b.x0), f.y0 = std::min(a.y0, b.y0);
    f.x1 = std::max(a.x1, b.x1), f.y1 = std::max(a.y1, b.y1);
    f.distance = [a = std::move(a.distance), b = std::move(b.distance)](float x, float y) {
        return std::min(a(x, y), b(x, y));
    };
    return f;
}

Forme Union(std::vector<Forme> formes) {
    Forme f;
    f.x0 = f.y0 = 1e9f;
    f.x1 = f.y1 = -1e9f;
    for (const Forme& g : formes) {
        f.x0 = std::min(f.x0, g.x0), f.y0 = std::min(f.y0, g.y0);
        f.x1 = std::max(f.x1, g.x1), f.y1 = std::max(f.y1, g.y1);
    }
    f.distance = [formes = std::move(formes)](float x, float y) {
        float d = 1e9f;
        for (const Forme& g : formes) d = std::min(d, g.distance(x, y));
        return d;
    };
    return f;
}

Forme Intersection(Forme a, Forme b) {
    Forme f;
    f.x0 = std::max(a.x0, b.x0), f.y0 = std::max(a.y0, b.y0);
    f.x1 = std::min(a.x1, b.x1), f.y1 = std::min(a.y1, b.y1);
    f.distance = [a = std::move(a.distance), b = std::move(b.distance)](float x, float y) {
        return std::max(a(x, y), b(x, y));
    };
    return f;
}

Forme Difference(Forme a, Forme b) {
    Forme f = a;
    f.distance = [a = std::move(a.distance), b = std::move(b.distance)](float x, float y) {
        return std::max(a(x, y), -b(x, y));
    };
    return f;
}

Forme Contour(Forme a, float e) {
    const float h = e / 2;
    Forme f{nullptr, a.x0 - h, a.y0 - h, a.x1 + h, a.y1 + h};
    f.distance = [d = std::move(a.distance), h](float x, float y) { return std::abs(d(x, y)) - h; };
    return f;
}

Forme Dilate(Forme a, float m) {
    Forme f{nullptr, a.x0 - m, a.y0 - m, a.x1 + m, a.y1 + m};
    f.distance = [d = std::move(a.distance), m](float x, float y) { return d(x, y) - m; };
    return f;
}

Forme Transforme(Forme a, Point o, Point c, float s, float angle, bool retourne) {
    const float co = std::cos(angle), si = std::sin(angle);
    auto image = [=](float x, float y) {
        float dx = (x - o.x) * s, dy = (y - o.y) * s;
        if (retourne) dy = -dy;
        return Point{c.x + co * dx - si * dy, c.y + si * dx + co * dy};
    };
    Forme f;
    f.x0 = f.y0 = 1e9f;
    f.x1 = f.y1 = -1e9f;
    for (const Point& p : {image(a.x0, a.y0), image(a.x1, a.y0), image(a.x0, a.y1), image(a.x1, a.y1)}) {
        f.x0 = std::min(f.x0, p.x), f.y0 = std::min(f.y0, p.y);
        f.x1 = std::max(f.x1, p.x), f.y1 = std::max(f.y1, p.y);
    }
    f.distance = [d = std::move(a.distance), o, c, s, co, si, retourne](float x, float y) {
        const float dx = x - c.x, dy = y - c.y;
        float ux = co * dx + si * dy, uy = -si * dx + co * dy;
        if (retourne) uy = -uy;
        return d(o.x + ux / s, o.y + uy / s) * s;
    };
    return f;
}

Peinture Uni(Rgb c) {
    return [c](float, float) { return c; };
}
Peinture DegradeVertical(float y0, Rgb haut, float y1, Rgb bas) {
    return [=](float, float y) { return Melange(haut, bas, Borne((y - y0) / (y1 - y0), 0, 1)); };
}
Peinture DegradeRadial(float cx, float cy, float r, Rgb centre, Rgb bord) {
    return [=](float x, float y) { return Melange(centre, bord, Borne(Longueur(x - cx, y - cy) / r, 0, 1)); };
}

namespace {
int finesseCourante = 1;
}  // namespace

Finesse::Finesse(int facteur) : avant_(finesseCourante) { finesseCourante = facteur; }
Finesse::~Finesse() { finesseCourante = avant_; }

Toile::Toile(int l, int h)
    : finesse_(finesseCourante),
      largeur_(l * finesse_),
      hauteur_(h * finesse_),
      px_(static_cast<size_t>(largeur_ * hauteur_ * 4), 0.f) {}
Toile::Toile(int l, int h, Rgb fond) : Toile(l, h) {
    for (int y = 0; y < hauteur_; ++y)
        for (int x = 0; x < largeur_; ++x) Fixe(x, y, fond, 1);
}

void Toile::Peins(int x, int y, Rgb c, float a) {
    if (x < 0 || y < 0 || x >= largeur_ || y >= hauteur_ || a <= 0) return;
    a = std::min(a, 1.f);
    float* p = &px_[static_cast<size_t>((y * largeur_ + x) * 4)];
    const float k = 1 - a;
    p[0] = c.r * a + p[0] * k;
    p[1] = c.g * a + p[1] * k;
    p[2] = c.b * a + p[2] * k;
    p[3] = a + p[3] * k;
}

void Toile::Fixe(int x, int y, Rgb c, float a) {
    if (x < 0 || y < 0 || x >= largeur_ || y >= hauteur_) return;
    float* p = &px_[static_cast<size_t>((y * largeur_ + x) * 4)];
    p[0] = c.r * a, p[1] = c.g * a, p[2] = c.b * a, p[3] = a;
}

Rgb Toile::Couleur(int x, int y) const {
    const float* p = &px_[static_cast<size_t>((y * largeur_ + x) * 4)];
    if (p[3] <= 1e-6f) return {};
    return {p[0] / p[3], p[1] / p[3], p[2] / p[3]};
}

float Toile::Alpha(int x, int y) const { return px_[static_cast<size_t>((y * largeur_ + x) * 4 + 3)]; }

void Toile::Attenue(float facteur) {
    for (float& v : px_) v *= facteur;
}

void Remplit(Toile& t, const Forme& f, const Peinture& p, float opacite) {
    // Shapes and paints speak the drawing's coordinates; a finer layer samples them at its own pixels.
    const float k = static_cast<float>(t.Finesse());
    const int x0 = std::max(0, static_cast<int>(std::floor(f.x0 * k)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(f.y0 * k)) - 1);
    const int x1 = std::min(t.Largeur() - 1, static_cast<int>(std::ceil(f.x1 * k)) + 1);
    const int y1 = std::min(t.Hauteur() - 1, static_cast<int>(std::ceil(f.y1 * k)) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float cx = (static_cast<float>(x) + 0.5f) / k, cy = (static_cast<float>(y) + 0.5f) / k;
            const float a = Borne(0.5f - f.distance(cx, cy) * k, 0, 1);
            if (a > 0) t.Peins(x, y, p(cx, cy), a * opacite);
        }
}

void Ombre(Toile& t, const Forme& f, float dx, float dy, float flou, Rgb c, float opacite) {
    flou = std::max(flou, 0.5f);
    const float k = static_cast<float>(t.Finesse());
    const int x0 = std::max(0, static_cast<int>(std::floor((f.x0 + dx - flou) * k)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor((f.y0 + dy - flou) * k)) - 1);
    const int x1 = std::min(t.Largeur() - 1, static_cast<int>(std::ceil((f.x1 + dx + flou) * k)) + 1);
    const int y1 = std::min(t.Hauteur() - 1, static_cast<int>(std::ceil((f.y1 + dy + flou) * k)) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float d = f.distance((static_cast<float>(x) + 0.5f) / k - dx, (static_cast<float>(y) + 0.5f) / k - dy);
            const float s = Borne((flou - d) / (2 * flou), 0, 1);
            t.Peins(x, y, c, s * s * (3 - 2 * s) * opacite);
        }
}

void Compose(Toile& dst, const Toile& src, int ox, int oy, float opacite) {
    ox *= dst.finesse_, oy *= dst.finesse_;
    for (int y = 0; y < src.hauteur_; ++y) {
        const int dy = y + oy;
        if (dy < 0 || dy >= dst.hauteur_) continue;
        for (int x = 0; x < src.largeur_; ++x) {
            const int dx = x + ox;
            if (dx < 0 || dx >= dst.largeur_) continue;
            const float* s = &src.px_[static_cast<size_t>((y * src.largeur_ + x) * 4)];
            float* d = &dst.px_[static_cast<size_t>((dy * dst.largeur_ + dx) * 4)];
            const float k = 1 - s[3] * opacite;
            for (int c = 0; c < 4; ++c) d[c] = s[c] * opacite + d[c] * k;
        }
    }
}

void ComposeTransforme(Toile& dst, const Toile& src, float cx, float cy, float angle, float echelle,
                       float opacite) {
    const float co = std::cos(angle), si = std::sin(angle);
    const float sl = static_cast<float>(src.Largeur()), sh = static_cast<float>(src.Hauteur());
    const float rayon = Longueur(sl, sh) / 2 * echelle + 2;
    const int x0 = std::max(0, static_cast<int>(cx - rayon)), x1 = std::min(dst.Largeur() - 1, static_cast<int>(cx + rayon));
    const int y0 = std::max(0, static_cast<int>(cy - rayon)), y1 = std::min(dst.Hauteur() - 1, static_cast<int>(cy + rayon));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
            const float u = (co * dx + si * dy) / echelle + sl / 2 - 0.5f;
            const float v = (-si * dx + co * dy) / echelle + sh / 2 - 0.5f;
            if (u < -1 || v < -1 || u > sl || v > sh) continue;
            const int iu = static_cast<int>(std::floor(u)), iv = static_cast<int>(std::floor(v));
            const float fu = u - static_cast<float>(iu), fv = v - static_cast<float>(iv);
            float acc[4] = {0, 0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                const int sx = iu + (k & 1), sy = iv + (k >> 1);
                if (sx < 0 || sy < 0 || sx >= src.Largeur() || sy >= src.Hauteur()) continue;
                const float w = ((k & 1) ? fu : 1 - fu) * ((k >> 1) ? fv : 1 - fv);
                const float a = src.Alpha(sx, sy);
                const Rgb c = src.Couleur(sx, sy);
                acc[0] += c.r * a * w, acc[1] += c.g * a * w, acc[2] += c.b * a * w, acc[3] += a * w;
            }
            if (acc[3] > 1e-4f) dst.Peins(x, y, {acc[0] / acc[3], acc[1] / acc[3], acc[2] / acc[3]}, acc[3] * opacite);
        }
}

Toile Tourne180(const Toile& t) {
    Toile r(t);
    for (int y = 0; y < t.Hauteur(); ++y)
        for (int x = 0; x < t.Largeur(); ++x)
            r.Fixe(t.Largeur() - 1 - x, t.Hauteur() - 1 - y, t.Couleur(x, y), t.Alpha(x, y));
    return r;
}

Toile MiroirHorizontal(const Toile& t) {
    Toile r(t);
    for (int y = 0; y < t.Hauteur(); ++y)
        for (int x = 0; x < t.Largeur(); ++x) r.Fixe(t.Largeur() - 1 - x, y, t.Couleur(x, y), t.Alpha(x, y));
    return r;
}

Masque Texte(Fonte fonte, int taille, bool gras, const std::string& utf8) {
    Masque m;
    std::vector<std::uint8_t> alpha;
    const auto police = fonte == Fonte::Serif ? plateforme::Police::Georgia : plateforme::Police::System;
    if (!plateforme::RasteriseTexte(police, taille, gras, plateforme::Utf8VersCp1252(utf8), m.largeur, m.hauteur,
                                    alpha) ||
        alpha.size() != static_cast<size_t>(m.largeur * m.hauteur))
        return {};
    m.a.resize(alpha.size());
    for (size_t i = 0; i < alpha.size(); ++i) m.a[i] = static_cast<float>(alpha[i]) / 255.f;
    return m;
}

Masque Penche(const Masque& m, float pente) {
    Masque r;
    const int extra = static_cast<int>(std::ceil(pente * static_cast<float>(m.hauteur)));
    r.largeur = m.largeur + extra;
    r.hauteur = m.hauteur;
    r.a.assign(static_cast<size_t>(r.largeur * r.hauteur), 0.f);
    for (int y = 0; y < m.hauteur; ++y) {
        const float dx = pente * static_cast<float>(m.hauteur - y);
        const int ix = static_cast<int>(std::floor(dx));
        const float f = dx - static_cast<float>(ix);
        for (int x = 0; x < r.largeur; ++x) {
            const float v = m.At(x - ix, y) * (1 - f) + m.At(x - ix - 1, y) * f;
            r.a[static_cast<size_t>(y * r.largeur + x)] = v;
        }
    }
    return r;
}

Masque Grossit(const Masque& m, int rayon) {
    Masque r;
    r.largeur = m.largeur + 2 * rayon;
    r.hauteur = m.hauteur + 2 * rayon;
    r.a.assign(static_cast<size_t>(r.largeur * r.hauteur), 0.f);
    const float rr = static_cast<float>(rayon) + 0.5f;
    for (int y = 0; y < r.hauteur; ++y)
        for (int x = 0; x < r.largeur; ++x) {
            float v = 0;
            for (int dy = -rayon; dy <= rayon && v < 1; ++dy)
                for (int dx = -rayon; dx <= rayon; ++dx) {
                    const float d = Longueur(static_cast<float>(dx), static_cast<float>(dy));
                    if (d > rr) continue;
                    const float w = Borne(rr - d, 0, 1);
                    v = std::max(v, m.At(x - rayon + dx, y - rayon + dy) * w);
                }
            r.a[static_cast<size_t>(y * r.largeur + x)] = v;
        }
    return r;
}

Masque Flou(const Masque& m, int rayon) {
    Masque r;
    r.largeur = m.largeur + 2 * rayon;
    r.hauteur = m.hauteur + 2 * rayon;
    std::vector<float> tmp(static_cast<size_t>(r.largeur * r.hauteur), 0.f);
    r.a.assign(tmp.size(), 0.f);
    const float n = static_cast<float>(2 * rayon + 1);
    for (int y = 0; y < r.hauteur; ++y)
        for (int x = 0; x < r.largeur; ++x) {
            float s = 0;
            for (int k = -rayon; k <= rayon; ++k) s += m.At(x - rayon + k, y - rayon);
            tmp[static_cast<size_t>(y * r.largeur + x)] = s / n;
        }
    for (int y = 0; y < r.hauteur; ++y)
        for (int x = 0; x < r.largeur; ++x) {
            float s = 0;
            for (int k = -rayon; k <= rayon; ++k) {
                const int yy = y + k;
                if (yy >= 0 && yy < r.hauteur) s += tmp[static_cast<size_t>(yy * r.largeur + x)];
            }
            r.a[static_cast<size_t>(y * r.largeur + x)] = s / n;
        }
    return r;
}

Masque Etire(const Masque& m, float sx, float sy) {
    Masque r;
    r.largeur = std::max(1, static_cast<int>(std::lround(static_cast<float>(m.largeur) * sx)));
    r.hauteur = std::max(1, static_cast<int>(std::lround(static_cast<float>(m.hauteur) * sy)));
    r.a.assign(static_cast<size_t>(r.largeur * r.hauteur), 0.f);
    constexpr int n = 4;  // samples per axis and output pixel
    for (int y = 0; y < r.hauteur; ++y)
        for (int x = 0; x < r.largeur; ++x) {
            float s = 0;
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) {
                    const float u = (static_cast<float>(x) + (static_cast<float>(i) + 0.5f) / n) / sx - 0.5f;
                    const float v = (static_cast<float>(y) + (static_cast<float>(j) + 0.5f) / n) / sy - 0.5f;
                    const int iu = static_cast<int>(std::floor(u)), iv = static_cast<int>(std::floor(v));
                    const float fu = u - static_cast<float>(iu), fv = v - static_cast<float>(iv);
                    s += (m.At(iu, iv) * (1 - fu) + m.At(iu + 1, iv) * fu) * (1 - fv) +
                         (m.At(iu, iv + 1) * (1 - fu) + m.At(iu + 1, iv + 1) * fu) * fv;
                }
            r.a[static_cast<size_t>(y * r.largeur + x)] = s / (n * n);
        }
    return r;
}

Masque Rogne(const Masque& m) {
    int x0 = m.largeur, y0 = m.hauteur, x1 = -1, y1 = -1;
    for (int y = 0; y < m.hauteur; ++y)
        for (int x = 0; x < m.largeur; ++x)
            if (m.At(x, y) > 0.02f) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    if (x1 < 0) return {};
    Masque r;
    r.largeur = x1 - x0 + 1;
    r.hauteur = y1 - y0 + 1;
    r.a.resize(static_cast<size_t>(r.largeur * r.hauteur));
    for (int y = 0; y < r.hauteur; ++y)
        for (int x = 0; x < r.largeur; ++x) r.a[static_cast<size_t>(y * r.largeur + x)] = m.At(x + x0, y + y0);
    return r;
}

void PeinsMasque(Toile& t, const Masque& m, float x, float y, const Peinture& p, float opacite) {
    const int ox = static_cast<int>(std::lround(x)), oy = static_cast<int>(std::lround(y));
    for (int j = 0; j < m.hauteur; ++j)
        for (int i = 0; i < m.largeur; ++i) {
            const float a = m.a[static_cast<size_t>(j * m.largeur + i)];
            if (a > 0)
                t.Peins(ox + i, oy + j, p(static_cast<float>(ox + i) + 0.5f, static_cast<float>(oy + j) + 0.5f),
                        a * opacite);
        }
}

void TexteCentre(Toile& t, Fonte fonte, int taille, bool gras, const std::string& utf8, float cx, float cy,
                 const Peinture& p, float opacite) {
    const Masque m = Rogne(Texte(fonte, taille, gras, utf8));
    PeinsMasque(t, m, cx - static_cast<float>(m.largeur) / 2, cy - static_cast<float>(m.hauteur) / 2, p, opacite);
}

float Hache(int x, int y, std::uint32_t graine) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      graine * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffff) / 16777215.f;
}

float Bruit(float x, float y, std::uint32_t graine) {
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float u = x - fx, v = y - fy;
    u = u * u * (3 - 2 * u);
    v = v * v * (3 - 2 * v);
    const float a = Hache(ix, iy, graine), b = Hache(ix + 1, iy, graine);
    const float c = Hache(ix, iy + 1, graine), d = Hache(ix + 1, iy + 1, graine);
    return (a + (b - a) * u) + ((c + (d - c) * u) - (a + (b - a) * u)) * v;
}

float BruitFractal(float x, float y, int octaves, std::uint32_t graine) {
    float somme = 0, poids = 0, amplitude = 1, frequence = 1;
    for (int o = 0; o < octaves; ++o) {
        somme += Bruit(x * frequence, y * frequence, graine + static_cast<std::uint32_t>(o) * 101u) * amplitude;
        poids += amplitude;
        amplitude *= 0.5f;
        frequence *= 2.03f;
    }
    return somme / poids;
}

std::uint32_t Alea::Suivant() {
    etat_ ^= etat_ << 13;
    etat_ ^= etat_ >> 17;
    etat_ ^= etat_ << 5;
    return etat_;
}

float Alea::Reel() { return static_cast<float>(Suivant() >> 8) / 16777216.f; }

}  // namespace genere
