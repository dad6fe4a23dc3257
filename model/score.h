// The game clock, win and time-out detection, and the score of a won game.
#pragma once
#include <cstdint>
#include <string>

// One second of the game clock.
void TopHorloge();
// The clock's text from its counters, as the status line and the scores show it ("00mn 00s").
void EcritTempsEcoule();
void VerifieVictoire();
bool CompletePlace(int place);
// Ends the game when its minutes reach the time limit; `maintenant` (ms) is when it timed out.
void VerifieTemps(std::uint32_t maintenant);
// The points a win is worth with the clock and counters as they stand.
std::int32_t PointsPartie();
void CalculeScore();
