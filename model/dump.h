// A readable text picture of the table, one line per stock and per place, for replay tests and logs.
#pragma once
#include <string>

// Lines "S1 [n:...] R[m:...] T=k" for existing stocks (face-down cards, turned pile, passes) and
// "P05 [3:9C* 10P 11K]" for existing places: count, then the cards bottom to top as rank and
// suit letter (K Carreau, C Coeur, P Pique, T Trèfle), "*" marking a face-up card, "--" a hole.
std::string DumpTable();
