// The two resets every game start runs: the table before, the counters after the level is read.
#pragma once

// Empty table, per-game flags cleared, background reloaded, description list emptied.
void RemiseAZero();
// Clock, counters, family set-up, memory group size and game description for the level just read.
void RemiseCompteurs();
