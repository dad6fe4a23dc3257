// The game clock, win and time-out detection, and the score of a won game.
#pragma once
#include <string>

// One second of the game clock.
void TopHorloge();
void VerifieVictoire();
bool CompletePlace(int place);
// Ends the game when its minutes reach the time limit.
void VerifieTemps();
void CalculeScore();
