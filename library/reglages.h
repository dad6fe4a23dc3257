// The settings, favourites and scores file CFG\favoris.qdr of the user folder.
#pragma once

// Reads the file once at start-up (defaults and text 65 when there is none).
void ChargeFavoris();
// Writes the file when the game closes; does nothing without user folders.
void Quittelejeu();
