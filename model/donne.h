// Building and shuffling the decks and dealing them, one flying card per frame.
#pragma once

void Creationdepartie();
void ConstruireJeu(int forme);
void MelangerJeu();
// One step of the deal, each frame while Jeu.DonneEnCours.
void DistributionenCours();
// Memory and sums families: one face-down card to the first empty place.
void RemplitPlace();
