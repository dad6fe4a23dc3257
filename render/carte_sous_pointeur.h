// Which card of which place is drawn under the pointer, from the layout alone.
#pragma once

// Sets Pointeur.PlaceCarte and Pointeur.PositionCarte (0-based) for the pointer position: the card
// drawn last among those whose rectangle holds it, edges included; (0, 0) when there is none.
// Works from the places' positions and spreads, so it is right at once after a move or a change
// of the table, without waiting for a frame to draw it.
void TrouveCarteSousPointeur();
