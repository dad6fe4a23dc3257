// Building and shuffling the decks and dealing them, one flying card per frame.
#pragma once
#include "model/carte.h"

void Creationdepartie();
void ConstruireJeu(int forme);
// Shuffles the 52 cards of Melange[1..52]; MelangeCartes any n cards from cartes[0].
void MelangerJeu();
void MelangeCartes(TCarte* cartes, int n);
// One step of the deal, each frame while Jeu.DonneEnCours.
void DistributionenCours();
// Memory and sums families: one face-down card to the first empty place.
void RemplitPlace();
