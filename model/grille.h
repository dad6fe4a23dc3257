// Monte-Carlo's grid: the places after the foundations in reading order, PairesVoisines to a row.
#pragma once

// Refusal of a pair whose cards differ in rank or do not touch; also the rule as the player reads it.
constexpr int TextePaireVoisine = 307;
// What a press on such a stock does, told by the description and by a hint when no pair is left.
constexpr int TexteResserre = 308;
// Refusal of a press on a stock that closes up a grid with nothing to close up or fill.
constexpr int TexteRienAResserrer = 309;

// Places p and q are two cells of the grid starting at place `premiere` that touch, side by side,
// one above the other or corner to corner.
bool PlacesVoisines(int p, int q, int premiere);
// Whether closing up the grid starting at `premiere` would move a card or deal one from `sabot`.
bool ResserreUtile(int sabot, int premiere);
// The grid's cards move up to fill its empty places in reading order, then the stock deals one card
// face up onto each place left empty at the end, while it has cards.
void Resserre(int sabot, int premiere);
