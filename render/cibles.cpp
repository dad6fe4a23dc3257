// Widgets drawn in the last screen pass, kept in a fixed array, and the drawing of the keyboard focus.
#include "render/cibles.h"

#include <array>

#include "model/table.h"
#include "model/vol.h"
#include "platform/surface.h"
#include "render/couleurs.h"
#include "model/sens.h"

namespace {

// More than any screen draws: the toolbar, a screen's buttons and two lists of visible rows.
constexpr int CiblesMax = 160;
std::array<CibleEcran, CiblesMax> cibles;
int nombre = 0;

}  // namespace

void VideCiblesEcran() { nombre = 0; }

void NoteCibleEcran(int x, int y, int largeur, int hauteur, int liste, int indice) {
    if (nombre < CiblesMax) cibles[static_cast<std::size_t>(nombre++)] = {x, y, largeur, hauteur, liste, indice};
}

int NombreCiblesEcran() { return nombre; }

const CibleEcran& CibleEcranNumero(int i) { return cibles[static_cast<std::size_t>(i)]; }

bool RectangleFocus(int& x, int& y, int& largeur, int& hauteur) {
    const TFocus& f = Etat.Focus;
    switch (f.Sorte) {
        case 1:
        case 2: {
            if (f.Numero < 1 || f.Numero > NbSabots) return false;
            const TSabot& s = Sabots[f.Numero];
            x = s.PositionX + (f.Sorte == 2 ? s.Largeur + 10 : 0);
            y = s.PositionY;
            largeur = s.Largeur;
            hauteur = s.Hauteur;
            return true;
        }
        case 3: {
            if (f.Numero < 1 || f.Numero > NbPlaces) return false;
            const TEmplacement& e = Emplacements[f.Numero];
            const int n = CartesMontrees(f.Numero);
            const int i = n - f.Nombre;
            const Decalage d = i > 0 ? DecalageSens(e.Sens, EcartPlace(f.Numero, n), i) : Decalage{};
            x = e.PositionX + d.dx;
            y = e.PositionY + d.dy;
            largeur = e.Largeur;
            hauteur = e.Hauteur;
            return true;
        }
        case 4:
            x = f.X;
            y = f.Y;
            largeur = f.Largeur;
            hauteur = f.Hauteur;
            return true;
        default: return false;
    }
}

void DessineFocus() {
    int x = 0, y = 0, l = 0, h = 0;
    if (!Etat.Focus.Visible || !RectangleFocus(x, y, l, h)) return;
    // Two pixels wide, outside the card's own edge, so it shows on any card and background.
    plateforme::DessineRectangle(x - 2, y - 2, x + l + 1, y + h + 1, couleurs::Jaune);
    plateforme::DessineRectangle(x - 3, y - 3, x + l + 2, y + h + 2, couleurs::Jaune);
}
