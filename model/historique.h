// Undo and redo over whole-table snapshots, 400 of them allocated once.
#pragma once
#include "model/table.h"

constexpr int HistoriqueMax = 400;

void ArchiveCoup();
// sens 1 = redo, anything else = undo.
void AvantArriere(int sens);
// Snapshot n (1..400) of the history.
TTableau& Historique(int n);
