// Texts fitted to a column: measured with the real font, cut with an ellipsis when too wide.
#pragma once
#include <cstddef>
#include <string_view>

#include "platform/images.h"

struct TexteAjuste {
    std::size_t longueur = 0;  // characters of the text that are shown
    bool coupe = false;        // an ellipsis follows them
    int largeurDebut = 0;      // pixels of the characters shown, where the ellipsis starts
    int largeur = 0;           // pixels of all that is shown, ellipsis included
};

// How `texte` fits in `largeurMax` pixels of the "System" text; measured once per text and width.
TexteAjuste AjusteTexte(std::string_view texte, int largeurMax);
// EcritTexteVue of `texte` (as shown: see TexteMontre) fitted to `largeurMax` pixels from its pen (x + 10); the width shown.
int EcritTexteAjuste(int x, int y, plateforme::Couleur c, std::string_view texte, int largeurMax);
