// The four suit symbols as shapes, and the colours of the two suit colours.
#pragma once
#include "tools/genere/raster.h"

namespace genere {

enum Enseigne { Carreau = 1, Coeur = 2, Pique = 3, Trefle = 4 };

// The symbol of `enseigne` centred on (cx, cy), `hauteur` pixels tall, upside down when `renverse`.
Forme Symbole(int enseigne, float cx, float cy, float hauteur, bool renverse = false);
Rgb CouleurEnseigne(int enseigne);
inline bool EnseigneRouge(int enseigne) { return enseigne == Carreau || enseigne == Coeur; }

}  // namespace genere
