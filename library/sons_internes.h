// The sound samples the program carries itself, so that every sample plays something.
#pragma once

constexpr int NbSonsInternes = 9;
// Fills sample 0..8 with its own sound: 6 (hint found), 7 (prize won) and 8 always, 0..5 when
// their file in Sons\ is missing or damaged.
void DefinitSonInterne(int indice);
