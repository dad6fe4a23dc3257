// The last frame drawn again at the window's own pixels: pictures made to their size there, texts at the font's size for the window's scale.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/commandes.h"
#include "platform/echelle.h"
#include "platform/interne.h"

namespace plateforme::interne {
namespace {

// Surface pixels to the pixels of `ecran`, where the surface is shown at `cible`.
struct Echelle {
    SDL_Surface* ecran;
    SDL_Rect cible;
    int largeurSurface, hauteurSurface;
    int dpi;
    int X(int x) const { return cible.x + VersFenetre(x, cible.w, largeurSurface); }
    int Y(int y) const { return cible.y + VersFenetre(y, cible.h, hauteurSurface); }
    int L(int l) const { return VersFenetre(l, cible.w, largeurSurface); }
    int H(int h) const { return VersFenetre(h, cible.h, hauteurSurface); }
    // The window pixels showing the surface pixels [x1, x2] x [y1, y2].
    SDL_Rect Pave(int x1, int y1, int x2, int y2) const { return {X(x1), Y(y1), X(x2 + 1) - X(x1), Y(y2 + 1) - Y(y1)}; }
    // The window pixels a command covering the surface box `e` may reach: a picture's size maps
    // alone, so it may end one pixel past where the box's far corner maps.
    SDL_Rect Autour(const SDL_Rect& e) const {
        const int x = X(e.x), y = Y(e.y);
        return {x - 1, y - 1, X(e.x + e.w) - x + 2, Y(e.y + e.h) - y + 2};
    }
};

void Remplit(const Echelle& e, const SDL_Rect& r, std::uint32_t couleur) {
    if (r.w > 0 && r.h > 0) SDL_FillRect(e.ecran, &r, couleur);
}

void Point(const Echelle& e, int x, int y, std::uint32_t couleur) {
    const SDL_Rect& z = e.ecran->clip_rect;
    if (x >= z.x && y >= z.y && x < z.x + z.w && y < z.y + z.h)
        reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(e.ecran->pixels) + static_cast<std::ptrdiff_t>(y) * e.ecran->pitch)[x] = couleur;
}

void Image(const Echelle& e, const Commande& c) {
    const Slot* slot = SlotImage(c.a, c.b);
    if (!slot || !slot->image) return;
    const bool naturelle = c.sorte == Sorte::Image;
    const int l = naturelle ? slot->image->w : c.largeur, h = naturelle ? slot->image->h : c.hauteur;
    const Variante* v = ImageALaTaille(c.a, c.b, e.L(l), e.H(h), c.sorte == Sorte::ImageEtiree);
    if (v) PoseVariante(*v, static_cast<std::uint32_t*>(e.ecran->pixels), e.ecran->pitch / 4, e.X(c.x), e.Y(c.y), e.ecran->clip_rect);
}

void Texte(const Echelle& e, const Commande& c, const Liste& liste) {
    SDL_Surface* rendu = TexteRendu(c.a, c.b, c.c != 0, static_cast<std::uint32_t>(c.d), liste.Texte(c), e.dpi);
    if (!rendu) return;
    SDL_Rect ici{e.X(c.x), e.Y(c.y), rendu->w, rendu->h};
    SDL_BlitSurface(rendu, nullptr, e.ecran, &ici);
}

// A one-pixel pen of the surface is as wide as a surface pixel shows in the window.
void Contour(const Echelle& e, const Commande& c) {
    const int x1 = std::min(c.x, c.largeur), x2 = std::max(c.x, c.largeur);
    const int y1 = std::min(c.y, c.hauteur), y2 = std::max(c.y, c.hauteur);
    const auto couleur = static_cast<std::uint32_t>(c.d);
    Remplit(e, e.Pave(x1, y1, x2, y1), couleur);
    Remplit(e, e.Pave(x1, y2, x2, y2), couleur);
    Remplit(e, e.Pave(x1, y1, x1, y2), couleur);
    Remplit(e, e.Pave(x2, y1, x2, y2), couleur);
}

void Aplat(const Echelle& e, const Commande& c) {
    Remplit(e, e.Pave(std::min(c.x, c.largeur), std::min(c.y, c.hauteur), std::max(c.x, c.largeur), std::max(c.y, c.hauteur)),
            static_cast<std::uint32_t>(c.d));
}

// The surface's ellipse traced in the window's box, as many times inward as its pen is wide.
void Ellipse(const Echelle& e, const Commande& c) {
    const SDL_Rect boite = e.Pave(std::min(c.x, c.largeur), std::min(c.y, c.hauteur), std::max(c.x, c.largeur), std::max(c.y, c.hauteur));
    const auto couleur = static_cast<std::uint32_t>(c.d);
    const int epaisseur = std::max(1, std::min(e.L(1), e.H(1)));
    for (int k = 0; k < epaisseur; ++k) {
        const int x1 = boite.x + k, x2 = boite.x + boite.w - 1 - k, y1 = boite.y + k, y2 = boite.y + boite.h - 1 - k;
        const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0, rx = (x2 - x1) / 2.0, ry = (y2 - y1) / 2.0;
        if (rx <= 0 || ry <= 0) break;
        for (int x = x1; x <= x2; ++x) {
            const double u = (x - cx) / rx, dy = ry * std::sqrt(std::max(0.0, 1.0 - u * u));
            Point(e, x, static_cast<int>(std::lround(cy - dy)), couleur);
            Point(e, x, static_cast<int>(std::lround(cy + dy)), couleur);
        }
        for (int y = y1; y <= y2; ++y) {
            const double v = (y - cy) / ry, dx = rx * std::sqrt(std::max(0.0, 1.0 - v * v));
            Point(e, static_cast<int>(std::lround(cx - dx)), y, couleur);
            Point(e, static_cast<int>(std::lround(cx + dx)), y, couleur);
        }
    }
}

void Execute(const Echelle& e, const Commande& c, const Liste& liste) {
    switch (c.sorte) {
        case Sorte::Image:
        case Sorte::ImageEtiree:
        case Sorte::ImageTaille: Image(e, c); break;
        case Sorte::Texte: Texte(e, c, liste); break;
        case Sorte::Rectangle: Contour(e, c); break;
        case Sorte::Ellipse: Ellipse(e, c); break;
        case Sorte::Aplat: Aplat(e, c); break;
    }
}

}  // namespace

SDL_Rect DessineFenetre(SDL_Surface* ecran, const SDL_Rect& cible, const SDL_Rect* zoneSurface) {
    const SDL_Surface* surface = SurfaceDessin();
    if (!surface || !ecran || cible.w <= 0 || cible.h <= 0) return {0, 0, 0, 0};
    const Echelle e{ecran, cible, surface->w, surface->h, DpiFenetre(cible.w, surface->w, DpiSurface)};
    SDL_Rect zone = cible;
    if (zoneSurface) {
        const SDL_Rect autour = e.Autour(*zoneSurface);
        if (SDL_RectEmpty(zoneSurface) || !SDL_IntersectRect(&autour, &cible, &zone)) return {0, 0, 0, 0};
    }
    SDL_SetClipRect(ecran, &zone);
    // Drawn whole, the window starts from black as the surface did.
    if (!zoneSurface) SDL_FillRect(ecran, &zone, 0);
    const Liste& liste = DerniereImage();
    for (std::size_t i = 0; i < liste.commandes.size(); ++i) {
        const SDL_Rect& etendue = liste.etendues[i];
        if (SDL_RectEmpty(&etendue)) continue;
        const SDL_Rect atteinte = e.Autour(etendue);
        if (SDL_HasIntersection(&atteinte, &zone)) Execute(e, liste.commandes[i], liste);
    }
    SDL_SetClipRect(ecran, nullptr);
    return zone;
}

}  // namespace plateforme::interne
