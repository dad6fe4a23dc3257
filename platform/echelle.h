// Where the fixed-size surface lies in a window of any size, and window points back to surface points.
#pragma once

namespace plateforme {

struct Cadre {
    int x = 0, y = 0, largeur = 0, hauteur = 0;
};

// The largest rectangle of the surface's proportions centred in the window (bars on the other
// sides); the whole window when it has the surface's own size.
Cadre CadreAffichage(int largeurFenetre, int hauteurFenetre, int largeurSurface, int hauteurSurface);

// A window point to the surface point drawn there; points on the bars go to the nearest edge,
// so a drag that strays onto a bar keeps its packet on the table.
void VersSurface(const Cadre& cadre, int largeurSurface, int hauteurSurface, int& x, int& y);

// A surface coordinate or length in the window's pixels, when the surface is shown `cible` pixels
// across for its `source`. A length maps alone, wherever it lies, so that a moving card keeps its size.
int VersFenetre(int v, int cible, int source);
// The points per inch of text drawn in a window that shows the surface `largeurCible` pixels wide.
int DpiFenetre(int largeurCible, int largeurSurface, int dpiSurface);

// The largest size of the surface's proportions that fits within (largeurMax, hauteurMax),
// never larger than the surface itself.
void TailleQuiTient(int largeurSurface, int hauteurSurface, int largeurMax, int hauteurMax, int& largeur, int& hauteur);

}  // namespace plateforme
