// A move told in words, as the hint says it on the status line: « Le 7 de Cœur sur le 8 de Pique ».
#pragma once
#include <string>

#include "model/carte.h"

// `carte` put on place `destination` as it stands now, in the player's words (Windows-1252);
// empty for no card.
std::string PhraseCoup(TCarte carte, int destination);
