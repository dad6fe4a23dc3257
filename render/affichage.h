// Drawing of the table: background, stocks, places, the dragged packet, the flying card, end pictures.
#pragma once

// Face picture `valeur` (0 = the marker, 1..52 the cards, 53 the joker) with its top-left at (x, y).
void AfficheCarte(int x, int y, int valeur);
// The chosen card back.
void AfficheDos(int x, int y);
// The marker picture as a drop shadow, always on even coordinates.
void AfficheOmbre(int x, int y);
// Slot picture 0..15 of an empty place or stock.
void AfficheEmplacement(int x, int y, int image);
void DessineFond();

// Stock n (1..5) with its face-down and turned piles.
void DessineSabot(int n);
// Place n (1..36) with the cards it shows, spread as far apart as EcartPlace says.
void DessinePlace(int n);
// The packet being dragged, under the pointer (not while a flight is running).
void DessinePaquet();
// The flying card at its current position; the frame loop lands it.
void DessineVol();

// One step of the card shower after a win.
void PluieDeCartes();
// Time-up, journey arrived and journey failed pictures.
void DessineImagesResultat();
