// Undo and redo over whole-table snapshots, 400 of them allocated once.
#pragma once
#include "model/table.h"

constexpr int HistoriqueMax = 400;

void ArchiveCoup();
// sens 1 = redo, anything else = undo.
void AvantArriere(int sens);
// The table as it stands replaces the snapshot it shows: a change that is no move of its own.
void RemplaceCoupCourant();
// Moves the player has made and not taken back (snapshot 1 is the deal itself).
int CoupsJoues();
// Snapshot n (1..400) of the history.
TTableau& Historique(int n);
