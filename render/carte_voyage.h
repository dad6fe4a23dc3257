// The travel map's picture: background, purse, status text and the traveller, standing or flying.
#pragma once

// Draws the map of this frame. True when the flying traveller reaches its target in this frame:
// it is drawn there and nothing more, for the step's game takes the frame over.
bool DessineCarteVoyage();
