// Automatic play on a right press, and hints that walk through the legal moves.
#pragma once
#include "model/carte.h"

int PlaceCarte(int exclue, TCarte carte);
bool Jeuautomatique(int place, int sabot);
void Conseil();
// Hides the hint 1500 ms after it was found (frame loop).
void ExpireConseil();
