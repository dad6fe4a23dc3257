// Offset of the i-th card of a spread along one of the nine directions of a place.
#pragma once

struct Decalage {
    int dx = 0;
    int dy = 0;
};

// Spacing of the spread cards of a place holding `nombre` cards: tighter beyond 13 cards.
inline int EcartDessin(int nombre) { return nombre < 14 ? 13 : 10; }

// Sens 0 is a loose heap (half a pixel per card); values outside 0..8 do not spread.
inline Decalage DecalageSens(int sens, int ecart, int i) {
    const int e = ecart * i;
    switch (sens) {
        case 0: return {i / 2, -(i / 2)};
        case 1: return {0, -e};
        case 2: return {e, 0};
        case 3: return {0, e};
        case 4: return {-e, 0};
        case 5: return {e, -e};
        case 6: return {e, e};
        case 7: return {-e, e};
        case 8: return {-e, -e};
        default: return {0, 0};
    }
}
