// The drawing surface: each frame's drawing calls are recorded, and only what differs from the last frame's is rasterised and shown.
#include "platform/surface.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/commandes.h"
#include "platform/echelle.h"
#include "platform/grandes_pages.h"
#include "platform/interne.h"

namespace plateforme {
namespace {

using interne::Commande;
using interne::Liste;
using interne::Sorte;

SDL_Surface* surface = nullptr;
void* pixelsSurface = nullptr;  // the surface's own memory, in large pages
Liste courante, precedente;
bool precedenteValide = false;
bool derniereRasterisee = false;
// The size the surface is shown at in the window; 0 without a window.
int largeurAffichee = 0, hauteurAffichee = 0;
// Nothing is shown in the window before a first frame is drawn: an empty surface would only be
// a black picture, and the window's first showing is its costliest.
bool dessinee = false;

std::uint32_t Rgb(Couleur c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }

void Ajoute(const Commande& commande) { courante.commandes.push_back(commande); }

std::uint32_t* Ligne(int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
}

// The drawing below keeps within the surface's clip rectangle, as SDL's blits do: a frame that
// redraws only what changed clips every command to that area.
void Point(int x, int y, std::uint32_t couleur) {
    const SDL_Rect& z = surface->clip_rect;
    if (x >= z.x && y >= z.y && x < z.x + z.w && y < z.y + z.h) Ligne(y)[x] = couleur;
}

// Copies the picture skipping its key colour.
void CopieAvecCle(SDL_Surface* image, int x, int y, std::uint32_t cle) {
    const SDL_Rect& z = surface->clip_rect;
    const int x0 = std::max(0, z.x - x), y0 = std::max(0, z.y - y);
    const int x1 = std::min(image->w, z.x + z.w - x), y1 = std::min(image->h, z.y + z.h - y);
    for (int j = y0; j < y1; ++j) {
        const auto* source = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(image->pixels) + j * image->pitch);
        std::uint32_t* cible = Ligne(y + j) + x;
        for (int i = x0; i < x1; ++i)
            if ((source[i] & interne::MasqueRgb) != cle) cible[i] = source[i];
    }
}

void ExecuteImage(const Commande& c) {
    const interne::Slot* slot = interne::SlotImage(c.a, c.b);
    if (!slot || !slot->image) return;
    if (slot->transparente) {
        CopieAvecCle(slot->image, c.x, c.y, slot->cle);
    } else {
        SDL_Rect cible{c.x, c.y, slot->image->w, slot->image->h};
        SDL_BlitSurface(slot->image, nullptr, surface, &cible);
    }
}

void ExecuteImageEtiree(const Commande& c) {
    const interne::Slot* slot = interne::SlotImage(c.a, c.b);
    if (!slot || !slot->image || c.largeur <= 0 || c.hauteur <= 0) return;
    SDL_Rect cible{c.x, c.y, c.largeur, c.hauteur};
    // Filtered when the target lies wholly on the surface (the usual case: a portrait shrunk into
    // the status line); the plain blit clips what hangs over an edge.
    const bool dedans = c.x >= 0 && c.y >= 0 && c.x + c.largeur <= surface->w && c.y + c.hauteur <= surface->h;
    if (!dedans || SDL_SoftStretchLinear(slot->image, nullptr, surface, &cible) != 0)
        SDL_BlitScaled(slot->image, nullptr, surface, &cible);
}

void ExecuteImageTaille(const Commande& c) {
    const interne::Variante* v = interne::ImageALaTaille(c.a, c.b, c.largeur, c.hauteur);
    if (v) interne::PoseVariante(*v, Ligne(0), surface->pitch / 4, c.x, c.y, surface->clip_rect);
}

SDL_Surface* RenduTexte(const Commande& c, const Liste& liste) {
    return interne::TexteRendu(c.a, c.b, c.c != 0, static_cast<std::uint32_t>(c.d), liste.Texte(c));
}

void ExecuteTexte(const Commande& c, const Liste& liste) {
    SDL_Surface* rendu = RenduTexte(c, liste);
    if (!rendu) return;
    SDL_Rect cible{c.x, c.y, rendu->w, rendu->h};
    SDL_BlitSurface(rendu, nullptr, surface, &cible);
}

void ExecuteRectangle(const Commande& c) {
    const int x1 = std::min(c.x, c.largeur), x2 = std::max(c.x, c.largeur);
    const int y1 = std::min(c.y, c.hauteur), y2 = std::max(c.y, c.hauteur);
    const auto couleur = static_cast<std::uint32_t>(c.d);
    for (int x = x1; x <= x2; ++x) Point(x, y1, couleur), Point(x, y2, couleur);
    for (int y = y1; y <= y2; ++y) Point(x1, y, couleur), Point(x2, y, couleur);
}

void ExecuteAplat(const Commande& c) {
    SDL_Rect r{std::min(c.x, c.largeur), std::min(c.y, c.hauteur), std::abs(c.largeur - c.x) + 1, std::abs(c.hauteur - c.y) + 1};
    // SDL's fill keeps within the clip rectangle, as Point does.
    SDL_FillRect(surface, &r, static_cast<std::uint32_t>(c.d));
}

// Outline of the ellipse inscribed in the box, swept by columns and by rows so it has no gaps.
void ExecuteEllipse(const Commande& c) {
    const int x1 = std::min(c.x, c.largeur), x2 = std::max(c.x, c.largeur);
    const int y1 = std::min(c.y, c.hauteur), y2 = std::max(c.y, c.hauteur);
    const auto couleur = static_cast<std::uint32_t>(c.d);
    const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    const double rx = (x2 - x1) / 2.0, ry = (y2 - y1) / 2.0;
    if (rx <= 0 || ry <= 0) {
        ExecuteRectangle(c);
        return;
    }
    for (int x = x1; x <= x2; ++x) {
        const double u = (x - cx) / rx;
        const double dy = ry * std::sqrt(std::max(0.0, 1.0 - u * u));
        Point(x, static_cast<int>(std::lround(cy - dy)), couleur);
        Point(x, static_cast<int>(std::lround(cy + dy)), couleur);
    }
    for (int y = y1; y <= y2; ++y) {
        const double v = (y - cy) / ry;
        const double dx = rx * std::sqrt(std::max(0.0, 1.0 - v * v));
        Point(static_cast<int>(std::lround(cx - dx)), y, couleur);
        Point(static_cast<int>(std::lround(cx + dx)), y, couleur);
    }
}

void Execute(const Commande& c, const Liste& liste) {
    switch (c.sorte) {
        case Sorte::Image: ExecuteImage(c); break;
        case Sorte::ImageEtiree: ExecuteImageEtiree(c); break;
        case Sorte::ImageTaille: ExecuteImageTaille(c); break;
        case Sorte::Texte: ExecuteTexte(c, liste); break;
        case Sorte::Rectangle: ExecuteRectangle(c); break;
        case Sorte::Ellipse: ExecuteEllipse(c); break;
        case Sorte::Aplat: ExecuteAplat(c); break;
    }
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    if (SDL_RectEmpty(&a)) return b;
    if (SDL_RectEmpty(&b)) return a;
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

bool Coupe(const SDL_Rect& a, const SDL_Rect& b) { return SDL_HasIntersection(&a, &b) == SDL_TRUE; }

// The area the command draws on, clipped to the surface (empty when it draws nothing).
SDL_Rect Etendue(const Commande& c, const Liste& liste) {
    SDL_Rect e{0, 0, 0, 0};
    switch (c.sorte) {
        case Sorte::Image:
            if (const interne::Slot* slot = interne::SlotImage(c.a, c.b); slot && slot->image)
                e = {c.x, c.y, slot->image->w, slot->image->h};
            break;
        case Sorte::ImageEtiree:
        case Sorte::ImageTaille: e = {c.x, c.y, c.largeur, c.hauteur}; break;
        case Sorte::Texte:
            if (SDL_Surface* rendu = RenduTexte(c, liste)) {
                e = {c.x, c.y, rendu->w, rendu->h};
                // Rendered at the window's own size, a text's glyphs round their advances
                // otherwise: it may reach a little further than its surface box says.
                if (largeurAffichee > 0 && largeurAffichee != surface->w) {
                    const int dpi = DpiFenetre(largeurAffichee, surface->w, interne::DpiSurface);
                    if (SDL_Surface* grand = interne::TexteRendu(c.a, c.b, c.c != 0, static_cast<std::uint32_t>(c.d), liste.Texte(c), dpi)) {
                        e.w = std::max(e.w, (grand->w * surface->w + largeurAffichee - 1) / largeurAffichee + 1);
                        e.h = std::max(e.h, (grand->h * surface->h + hauteurAffichee - 1) / hauteurAffichee + 1);
                    }
                }
            }
            break;
        case Sorte::Rectangle:
        case Sorte::Ellipse:
        case Sorte::Aplat:
            e = {std::min(c.x, c.largeur), std::min(c.y, c.hauteur), std::abs(c.largeur - c.x) + 1, std::abs(c.hauteur - c.y) + 1};
            break;
    }
    const SDL_Rect tout{0, 0, surface->w, surface->h};
    SDL_Rect dedans{0, 0, 0, 0};
    if (!SDL_IntersectRect(&e, &tout, &dedans)) return {0, 0, 0, 0};
    return dedans;
}

// Two commands draw the same thing; a text is compared by its characters, wherever they lie in
// the frame's text buffer.
bool Pareilles(const Commande& a, const Liste& la, const Commande& b, const Liste& lb) {
    if (a.sorte != Sorte::Texte || b.sorte != Sorte::Texte) return std::memcmp(&a, &b, sizeof(Commande)) == 0;
    return a.x == b.x && a.y == b.y && a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && la.Texte(a) == lb.Texte(b);
}

// The area where the current frame differs from the previous one, with the current frame's
// extents filled in; the whole surface when the two frames are not command for command alike.
SDL_Rect ZoneChangee() {
    const SDL_Rect tout{0, 0, surface->w, surface->h};
    std::vector<SDL_Rect>& etendues = courante.etendues;
    const std::size_t n = courante.commandes.size();
    const bool comparable = precedenteValide && n == precedente.commandes.size();
    SDL_Rect zone{0, 0, 0, 0};
    for (std::size_t i = 0; i < n; ++i) {
        const Commande& c = courante.commandes[i];
        if (comparable && Pareilles(c, courante, precedente.commandes[i], precedente)) {
            etendues.push_back(precedente.etendues[i]);
        } else {
            etendues.push_back(Etendue(c, courante));
            if (comparable) zone = Union(zone, Union(etendues.back(), precedente.etendues[i]));
        }
    }
    if (!comparable) return tout;
    // A stretched picture is filtered across its whole target, so it is redrawn whole or not at
    // all: the zone grows to take in each one it touches.
    for (bool agrandie = true; agrandie && !SDL_RectEmpty(&zone);) {
        agrandie = false;
        for (std::size_t i = 0; i < n; ++i) {
            const SDL_Rect& e = etendues[i];
            if (courante.commandes[i].sorte != Sorte::ImageEtiree || !Coupe(e, zone)) continue;
            const SDL_Rect u = Union(zone, e);
            if (u.x != zone.x || u.y != zone.y || u.w != zone.w || u.h != zone.h) zone = u, agrandie = true;
        }
    }
    return zone;
}

std::int32_t VersionSlot(int collection, int indice) {
    const interne::Slot* slot = interne::SlotImage(collection, indice);
    return slot ? static_cast<std::int32_t>(slot->version) : 0;
}

}  // namespace

namespace interne {
SDL_Surface* SurfaceDessin() { return dessinee ? surface : nullptr; }

const Liste& DerniereImage() { return precedente; }

void TailleAffichee(int largeur, int hauteur) {
    if (largeur == largeurAffichee && hauteur == hauteurAffichee) return;
    largeurAffichee = largeur;
    hauteurAffichee = hauteur;
    precedenteValide = false;
}
}  // namespace interne

bool InitialiseSurface(int largeur, int hauteur) {
    TermineSurface();
    if (largeur <= 0 || hauteur <= 0) return false;
    // The first frame writes every pixel: in large pages that is two page faults rather than some
    // nine hundred, a good share of the time to the first picture.
    const std::size_t pas = static_cast<std::size_t>(largeur) * sizeof(std::uint32_t);
    pixelsSurface = interne::AlloueGrandesPages(pas * static_cast<std::size_t>(hauteur));
    if (pixelsSurface)
        surface = SDL_CreateRGBSurfaceWithFormatFrom(pixelsSurface, largeur, hauteur, 32, static_cast<int>(pas),
                                                     interne::FormatPixels);
    if (!surface) {
        interne::LibereGrandesPages(pixelsSurface);
        pixelsSurface = nullptr;
        return false;
    }
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    SDL_FillRect(surface, nullptr, 0);
    courante.Reserve();
    precedente.Reserve();
    precedenteValide = false;
    return true;
}

void TermineSurface() {
    if (surface) SDL_FreeSurface(surface);
    surface = nullptr;
    interne::LibereGrandesPages(pixelsSurface);
    pixelsSurface = nullptr;
    dessinee = false;
    courante.Vide();
    precedente.Vide();
    precedenteValide = false;
    interne::VideCacheTextes();
}

bool SurfacePrete() { return surface != nullptr && !interne::FenetreMinimisee(); }

void DessineImage(int collection, int indice, int x, int y) {
    Ajoute({Sorte::Image, x, y, 0, 0, collection, indice, VersionSlot(collection, indice), 0});
}

void DessineImageEtiree(int collection, int indice, int x, int y, int largeur, int hauteur) {
    Ajoute({Sorte::ImageEtiree, x, y, largeur, hauteur, collection, indice, VersionSlot(collection, indice), 0});
}

void DessineImageTaille(int collection, int indice, int x, int y, int largeur, int hauteur) {
    Ajoute({Sorte::ImageTaille, x, y, largeur, hauteur, collection, indice, VersionSlot(collection, indice), 0});
}

void DessineTexte(Police police, int taille, bool gras, Couleur couleur, int x, int y, std::string_view texte) {
    const auto debut = static_cast<std::int32_t>(courante.texte.size());
    courante.texte.insert(courante.texte.end(), texte.begin(), texte.end());
    Ajoute({Sorte::Texte, x, y, debut, static_cast<std::int32_t>(texte.size()), static_cast<std::int32_t>(police), taille,
            gras ? 1 : 0, static_cast<std::int32_t>(Rgb(couleur))});
}

void DessineRectangle(int x1, int y1, int x2, int y2, Couleur stylo) {
    Ajoute({Sorte::Rectangle, x1, y1, x2, y2, 0, 0, 0, static_cast<std::int32_t>(Rgb(stylo))});
}

void RemplitRectangle(int x1, int y1, int x2, int y2, Couleur couleur) {
    Ajoute({Sorte::Aplat, x1, y1, x2, y2, 0, 0, 0, static_cast<std::int32_t>(Rgb(couleur))});
}

void DessineEllipse(int x1, int y1, int x2, int y2, Couleur stylo) {
    Ajoute({Sorte::Ellipse, x1, y1, x2, y2, 0, 0, 0, static_cast<std::int32_t>(Rgb(stylo))});
}

void Presente() {
    derniereRasterisee = false;
    if (!SurfacePrete()) {
        courante.Vide();
        return;
    }
    if (precedenteValide && courante == precedente) {
        courante.Vide();
        return;
    }
    const SDL_Rect zone = ZoneChangee();
    if (!SDL_RectEmpty(&zone)) {
        SDL_SetClipRect(surface, &zone);
        for (std::size_t i = 0; i < courante.commandes.size(); ++i)
            if (Coupe(courante.etendues[i], zone)) Execute(courante.commandes[i], courante);
        SDL_SetClipRect(surface, nullptr);
        interne::ImageSuivanteTextes();
        dessinee = true;
        derniereRasterisee = true;
    }
    std::swap(courante, precedente);
    courante.Vide();
    precedenteValide = true;
    // Shown once the frame is the last drawn, which the window then draws at its own size.
    if (derniereRasterisee) interne::AfficheDansFenetre(surface, &zone);
}

bool DernierePresentationRasterisee() { return derniereRasterisee; }

bool RedessinCompletIdentique() {
    if (!surface || !precedenteValide) return true;
    // A picture loaded since the frame drew it: the next frame draws it anew, whatever it covers.
    for (const Commande& c : precedente.commandes)
        if ((c.sorte == Sorte::Image || c.sorte == Sorte::ImageEtiree || c.sorte == Sorte::ImageTaille) &&
            c.c != VersionSlot(c.a, c.b))
            return true;
    // Only pixels under an opaque picture are the frame's own: elsewhere a text or an outline
    // lands on whatever the surface held, and drawing it twice is not drawing it once.
    const std::size_t largeur = static_cast<std::size_t>(surface->w), hauteur = static_cast<std::size_t>(surface->h);
    std::vector<std::uint8_t> couverts(largeur * hauteur, 0);
    bool toutCouvert = false;
    for (std::size_t i = 0; i < precedente.commandes.size(); ++i) {
        const Commande& c = precedente.commandes[i];
        const interne::Slot* slot = interne::SlotImage(c.a, c.b);
        const bool opaque = (c.sorte == Sorte::Image && slot && slot->image && !slot->transparente) ||
                            (c.sorte == Sorte::ImageEtiree && slot && slot->image);
        if (!opaque) continue;
        const SDL_Rect& e = precedente.etendues[i];
        toutCouvert |= e.w == surface->w && e.h == surface->h;
        for (int y = e.y; y < e.y + e.h && !toutCouvert; ++y)
            std::fill_n(couverts.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * largeur + static_cast<std::size_t>(e.x)), e.w, 1);
    }
    std::vector<std::uint32_t> avant;
    avant.reserve(largeur * hauteur);
    for (int y = 0; y < surface->h; ++y) avant.insert(avant.end(), Ligne(y), Ligne(y) + surface->w);
    for (const Commande& c : precedente.commandes) Execute(c, precedente);
    bool identique = true;
    for (std::size_t y = 0; y < hauteur && identique; ++y) {
        const std::uint32_t* ligne = Ligne(static_cast<int>(y));
        const std::uint32_t* attendue = avant.data() + y * largeur;
        if (toutCouvert) {
            identique = std::memcmp(ligne, attendue, largeur * sizeof(std::uint32_t)) == 0;
            continue;
        }
        for (std::size_t x = 0; x < largeur; ++x) identique &= !couverts[y * largeur + x] || attendue[x] == ligne[x];
    }
    return identique;
}

void InvalideSurface() { precedenteValide = false; }

std::uint32_t PixelSurface(int x, int y) {
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
    return Ligne(y)[x] & interne::MasqueRgb;
}

ImageRGB CopieSurface() {
    ImageRGB image;
    if (!surface) return image;
    image.largeur = surface->w;
    image.hauteur = surface->h;
    image.rgb.reserve(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 3);
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) {
            const std::uint32_t p = Ligne(y)[x];
            image.rgb.push_back(static_cast<std::uint8_t>(p >> 16));
            image.rgb.push_back(static_cast<std::uint8_t>(p >> 8));
            image.rgb.push_back(static_cast<std::uint8_t>(p));
        }
    return image;
}

bool EnregistreCapture(const std::string& cheminJeu) { return surface && EcritBmp(cheminJeu, CopieSurface()); }

}  // namespace plateforme
