// Every change of the table during play: presses on the table, stock turning, landings.
#pragma once
#include "model/carte.h"

// bouton: 0 left, 1 right, 2 middle.
void ClicTable(int bouton);
void TourneSabot(int sabot);
bool RecycleSabot(int sabot);
void AtterrissageVol();
