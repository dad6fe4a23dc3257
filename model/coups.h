// Every change of the table during play: presses on the table, stock turning, moves put down.
#pragma once
#include "model/carte.h"

// bouton: 0 left, 1 right, 2 middle.
void ClicTable(int bouton);
void TourneSabot(int sabot);
bool RecycleSabot(int sabot);
// The flight has landed: the move it stands for is carried out now, or its sound rings when the
// move was carried out as it left.
void AtterrissageVol();
// Carries out the move a flight of `type` carrying `nombre` cards (`carte` on top) stands for:
// the packet or card reaches its destination, or goes home when refused; face-down cards left on
// top turn up, completed runs and pairs leave, and the move is recorded. It sounds as it ends.
void PoseCartes(int type, int nombre, int carte);
// The same without its sound, for a move whose flight sounds when it lands.
void PoseSansSon(int type, int nombre, int carte);
// The sound a landing of `type` makes; -1 when none.
int SonDePose(int type);
