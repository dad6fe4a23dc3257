// Undo and redo over whole-table snapshots, 400 of them allocated once.
#pragma once
#include "model/table.h"

constexpr int HistoriqueMax = 400;

void ArchiveCoup();
// Which way AvantArriere walks the history.
constexpr int HistoriqueArriere = 0;  // undo
constexpr int HistoriqueAvant = 1;    // redo
void AvantArriere(int sens);
// The table as it stands replaces the snapshot it shows: a change that is no move of its own.
void RemplaceCoupCourant();
// Moves the player has made and not taken back (snapshot 1 is the deal itself).
int CoupsJoues();
// Snapshot n (1..400) of the history.
TTableau& Historique(int n);
