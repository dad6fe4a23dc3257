// Lifting cards into the drag packet, and turning up the cards a lift leaves uncovered.
#pragma once
#include "model/carte.h"

// The top k cards of `pile` go into Paquet, top card first; `sabot` and `place` record where
// they came from (0: none).
void PrendCartes(TPile& pile, int k, int sabot, int place);
// Turns the top card of place `place` face up, then every face-down top card no place covers.
void DecouvreDessus(int place);
// Every face-down top card that no card of a higher place covers turns face up, except in the
// games whose cards are chosen face down.
void DecouvreLesCartesDegagees();
