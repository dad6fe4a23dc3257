// Playing a move of the game on the table at once, and going back and forth in its history.
#pragma once
#include "model/coup_jeu.h"

// Carries the move out now, as the landing of its flight does: cards moved, face-down cards left
// on top turned up, completed runs and pairs removed, the move recorded for undo. A choice in a
// game of choices is judged at once. False, and nothing changed, when CoupAutorise refuses it.
// Whether the game is won is for the caller to ask (VerifieVictoire).
bool JoueCoup(const TCoupJeu& coup);
// Starts the flight of a card sent home (a move of sort Fondation), as the right press does; the
// frame loop lands it. `suite`: its landing belongs to the move recorded last, for undo. False,
// and nothing changed, when CoupAutorise refuses it.
bool LanceEnvoi(const TCoupJeu& coup, bool suite);
// The packet the player holds goes down on `destination`, whose rules took it (AccepteCarte has
// named it): the top card left at its source turns up, and the move is carried out and recorded,
// as JoueCoup does, without its sound (its flight sounds when it lands).
void DeposePaquet(int destination);
// The packet the player holds goes back to its place or turned pile, without its sound.
void RendPaquet();
// The table of the move before (after) the current one; false when there is none.
bool AnnuleCoup();
bool RefaitCoup();
