// The plain-language description of the loaded level that the description screen shows.
#pragma once
#include <string>

// Appends the description of the level to list 6; run by the per-game reset, never per frame.
void DecritJeu();
// Rule of foundation n: its first card, its order and the suit it takes.
std::string DecritPlace(int n);
