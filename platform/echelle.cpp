// Letterboxing of the surface in the window and the inverse mapping of pointer positions.
#include "platform/echelle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace plateforme {

Cadre CadreAffichage(int largeurFenetre, int hauteurFenetre, int largeurSurface, int hauteurSurface) {
    if (largeurFenetre <= 0 || hauteurFenetre <= 0 || largeurSurface <= 0 || hauteurSurface <= 0) return {};
    // Compared as integer products, so a window of exactly the surface's proportions has no bar.
    const std::int64_t lf = largeurFenetre, hf = hauteurFenetre, ls = largeurSurface, hs = hauteurSurface;
    Cadre c;
    if (lf * hs <= hf * ls) {
        c.largeur = largeurFenetre;
        c.hauteur = static_cast<int>((lf * hs + ls / 2) / ls);
    } else {
        c.hauteur = hauteurFenetre;
        c.largeur = static_cast<int>((hf * ls + hs / 2) / hs);
    }
    c.largeur = std::max(c.largeur, 1);
    c.hauteur = std::max(c.hauteur, 1);
    c.x = (largeurFenetre - c.largeur) / 2;
    c.y = (hauteurFenetre - c.hauteur) / 2;
    return c;
}

void VersSurface(const Cadre& cadre, int largeurSurface, int hauteurSurface, int& x, int& y) {
    if (cadre.largeur <= 0 || cadre.hauteur <= 0) return;
    // The window pixel's centre, mapped and floored: the surface pixel drawn under it.
    const std::int64_t sx = ((2 * static_cast<std::int64_t>(x - cadre.x) + 1) * largeurSurface) / (2 * cadre.largeur);
    const std::int64_t sy = ((2 * static_cast<std::int64_t>(y - cadre.y) + 1) * hauteurSurface) / (2 * cadre.hauteur);
    x = static_cast<int>(std::clamp<std::int64_t>(x < cadre.x ? 0 : sx, 0, largeurSurface - 1));
    y = static_cast<int>(std::clamp<std::int64_t>(y < cadre.y ? 0 : sy, 0, hauteurSurface - 1));
}

int VersFenetre(int v, int cible, int source) {
    return static_cast<int>(std::floor(static_cast<double>(v) * cible / source + 0.5));
}

int DpiFenetre(int largeurCible, int largeurSurface, int dpiSurface) {
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(dpiSurface) * largeurCible / largeurSurface)));
}

void TailleQuiTient(int largeurSurface, int hauteurSurface, int largeurMax, int hauteurMax, int& largeur, int& hauteur) {
    const Cadre c = CadreAffichage(std::min(largeurMax, largeurSurface), std::min(hauteurMax, hauteurSurface),
                                   largeurSurface, hauteurSurface);
    largeur = c.largeur > 0 ? c.largeur : largeurSurface;
    hauteur = c.hauteur > 0 ? c.hauteur : hauteurSurface;
}

}  // namespace plateforme
