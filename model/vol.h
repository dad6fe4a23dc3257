// The card flight: one card travels in a straight line; its move is carried out when it lands.
#pragma once

// Starts a flight: (centreX, centreY) is the centre of the card at the start, (x, y) the
// top-left corner at the end.
void LanceVol(int centreX, int centreY, int x, int y, int typeVol, int nombre, int carte);
// Current top-left corner of the flying card.
void PositionVol(int& x, int& y);
