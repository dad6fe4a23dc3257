// The widgets a screen pass drew, in drawing order, for the keyboard to go through; and the focus frame.
#pragma once

struct CibleEcran {
    int x = 0, y = 0, largeur = 0, hauteur = 0;
    int liste = 0;   // a row of this list (0: another widget)
    int indice = 0;  // the row's item
};

// Forgets the widgets of the previous pass (at the start of each screen pass).
void VideCiblesEcran();
// A widget pressable where the pointer lies strictly inside this rectangle.
void NoteCibleEcran(int x, int y, int largeur, int hauteur, int liste = 0, int indice = 0);
int NombreCiblesEcran();
// i: 0 .. NombreCiblesEcran() - 1.
const CibleEcran& CibleEcranNumero(int i);

// The rectangle of the focused stock, turned pile, card or widget; false when nothing is focused.
bool RectangleFocus(int& x, int& y, int& largeur, int& hauteur);
// The focus frame, while the keyboard is in use.
void DessineFocus();
