// Game start from a level file, as the game list, the favourites, journeys and the command line start one.
#pragma once
#include <string>

// Starts the level file at `chemin` (a game path): table reset, time limit, level, card faces,
// then the layout is scaled from the level's design space to the surface. False when the level
// was refused: no game is running then.
bool PartieChoisieDepart(const std::string& chemin);
// Starts a level file the way the game list does, without a time limit: game name from the
// file name, then the per-game reset. Used by the command line. False when the level was refused.
bool DemarrePartieFichier(const std::string& chemin);

// Level design space to surface pixels: x * 1.465 and y * 323/300, to the nearest integer,
// halves going to the even integer.
int EchelleX(int x);
int EchelleY(int y);
// Scales every stock and place position from the level's design space to the surface.
void EchelonneTable();
