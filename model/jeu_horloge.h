// L'Horloge: thirteen piles named by rank, each turned card slid face up under the pile of its rank.
#pragma once
#include "model/carte.h"

// The text shown when a press asks for another pile than the one to turn, and by the hint.
constexpr int TexteHorlogePileMarquee = 300;
// The text shown when the last Roi comes out while cards are still face down: the deal is lost.
constexpr int TexteHorlogePerdue = 264;

// The level plays L'Horloge: places 1 to 13 are the piles of the ranks As to Roi.
bool JeuHorloge();
// The place whose top card is turned next; 0 while the deal runs and once that pile holds no
// face-down card (the game is over).
int PileARetourner();
// 0 when a press on `place` turns the next card, else the text that says why not.
int RefusHorloge(int place);
// Turns the top card of `place` and sends it flying under the pile of its rank.
void RetourneHorloge(int place);
// Where the flight lands: `carte` goes face up under every card of `place`.
void GlisseSous(int place, TCarte carte);
// Cards still face down on the table.
int CartesCacheesHorloge();
