// The timed message: one line shown for 1500 ms; rule refusals and game messages use it.
#pragma once
#include <string>

// Stores the text at (x + 40, y), y moved down with the bottom band, with the current tick; a new
// message replaces the old one.
void AfficheMessage(int x, int y, const std::string& texte);

// Where rule refusals and game messages are shown, under the table.
constexpr int XMessage = 2;
constexpr int YMessage = 550;
// The timed message at that usual place.
inline void AfficheMessageJeu(const std::string& texte) { AfficheMessage(XMessage, YMessage, texte); }
