// Every change of the table during play: presses on the table, stock turning, lifting, landings.
#pragma once
#include "model/carte.h"

// bouton: 0 left, 1 right, 2 middle.
void ClicTable(int bouton);
void TourneSabot(int sabot);
bool RecycleSabot(int sabot);
void PrendCartes(TPile& pile, int k, int sabot, int place);
void DecouvreDessus(int place);
void AtterrissageVol();
