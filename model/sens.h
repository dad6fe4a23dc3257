// Offset of the i-th card of a spread along one of the nine directions of a place.
#pragma once

#include <algorithm>

#include "model/codes_niveau.h"
#include "model/table.h"

struct Decalage {
    int dx = 0;
    int dy = 0;
};

// How far below its place in the level files' 1244 x 700 window the bottom band (messages, status
// line, the player's head) is drawn: at the window's foot, so that the table's room reaches down to
// it instead of leaving a strip empty under the status line.
constexpr int DescenteBandeBas = 90;
// The room of the table between the toolbar and the status line, which an enlarged table fills
// and its spreads keep within.
constexpr int GaucheTable = 4, DroiteTable = 1240, HautTable = 58, BasTable = 550 + DescenteBandeBas;

// Spacing of the spread cards of a place holding `nombre` cards: tighter beyond 13 cards, and
// enlarged with the table.
inline int EcartDessin(int nombre) {
    const int ecart = nombre < 14 ? 13 : 10;
    return Etat.Zoom == 1000 ? ecart : (ecart * Etat.Zoom + 500) / 1000;
}

// Sens 0 is a loose heap (half a pixel per card); values outside 0..8 do not spread.
inline Decalage DecalageSens(int sens, int ecart, int i) {
    const int e = ecart * i;
    switch (sens) {
        case SensAucun: return {i / 2, -(i / 2)};
        case SensHaut: return {0, -e};
        case SensDroite: return {e, 0};
        case SensBas: return {0, e};
        case SensGauche: return {-e, 0};
        case SensHautDroite: return {e, -e};
        case SensBasDroite: return {e, e};
        case SensBasGauche: return {-e, e};
        case SensHautGauche: return {-e, -e};
        default: return {0, 0};
    }
}

// The spacing place p's cards are drawn and found at. The game sets no limit to a place's length:
// a spread that would run off the table's room, or over the next place or stock in its way,
// tightens so that its last card stays clear. On an enlarged table a spread also uses the room it
// has: it widens, up to that next place or stock, so that more of each card shows.
int EcartPlace(int p);
// The same while the place shows only `nombre` of its cards, the others being still in the air.
int EcartPlace(int p, int nombre);

// A card's top-left corner on the surface.
struct Coin {
    int x = 0;
    int y = 0;
};
// Where the top card of place p lies while it shows `nombre` cards (its slot when it shows none):
// the next card put on it flies there.
Coin DessusPlace(int p, int nombre);
Coin DessusPlace(int p);
