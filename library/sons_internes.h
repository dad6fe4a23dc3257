// The sound samples the program carries itself, so that every sample plays something.
#pragma once

// Fills samples 0..8; 6 (hint found), 7 (prize won) and 8 stay, 0..5 are replaced by Sons\.
void DefinitSonsInternes();
