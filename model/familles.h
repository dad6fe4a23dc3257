// The memory and sums families, and the family set-up run at every game start.
#pragma once

void PreparationFamille();
void CacheTout();
// Press handling of families 4 and 5 (the last step of ClicTable).
void ClicFamille();
void ResoudSelection();
bool GroupeComplet(int type);
int SommeSelection(int type);
void RetireSelection();
// After undo or redo: the group counter and the pending judgement that the restored chosen
// cards stand for.
void RetablitSelection();
