// Whether the deal on the table can still be won, asked of the solver when the player wants a hint.
#pragma once

// A short bounded search from the table: true only when it proves that no play wins any more.
bool DonnePerdue();
// Makes the hint ask DonnePerdue first.
void BrancheDonnePerdue();
