// The card flight: one card travels in a straight line. It shows a move carried out already, or
// (the deal, automatic play) one carried out when it lands.
#pragma once

// The flights, by what they carry.
constexpr int VolRetourPlace = 1;  // a refused packet back to its place
constexpr int VolRetourPile = 2;   // a refused card back to its turned pile
constexpr int VolDepose = 3;       // a packet put down where the player let it go
constexpr int VolDonne = 4;        // a card dealt, or brought in from a stock
constexpr int VolEnvoi = 5;        // automatic play from a place
constexpr int VolEnvoiPile = 6;    // automatic play from a turned pile
// The flight of L'Horloge: a card turned from the top of a pile, slid under the pile of its rank.
constexpr int VolSousLaPile = 7;

// Starts a flight: (centreX, centreY) is the centre of the card at the start, (x, y) the
// top-left corner at the end.
void LanceVol(int centreX, int centreY, int x, int y, int typeVol, int nombre, int carte);
// Current top-left corner of the flying card.
void PositionVol(int& x, int& y);
// The flight just started shows a move carried out already: until it lands, place `place` (or
// the turned pile of stock `sabot`) shows only its first `montrees` cards.
void MontreVol(int place, int sabot, int montrees);
// A move carried out already is still being shown.
bool CoupEnVol();
// The cards place p, or the turned pile of stock s, shows now: those still in the air are not
// there yet.
int CartesMontrees(int place);
int RetourneesMontrees(int sabot);
