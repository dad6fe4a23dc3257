// Lifting cards into the drag packet, and turning up the card a lift leaves on top.
#pragma once
#include "model/carte.h"

// The top k cards of `pile` go into Paquet, top card first; `sabot` and `place` record where
// they came from (0: none).
void PrendCartes(TPile& pile, int k, int sabot, int place);
// Turns the top card of place `place` face up.
void DecouvreDessus(int place);
