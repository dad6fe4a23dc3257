// Travel mode: the country map, the ten journeys, and the steps that chain their games.
#pragma once
#include <string>

// Reads the countries of the map from txt\voyage.dta at start-up.
void Chargepays();
// Starts the journey named `nom` (an entry of category AAAVOYAGE). False, with nothing changed,
// when no game can be drawn for its cells.
bool DebutVoyage(const std::string& nom);
// One frame of the map: drawing, the traveller's flight and a requested move.
void CarteVoyage();
// The traveller has reached its target: the cell's game starts.
void LanceEtape();
// A journey game is over: prize, then back to the map, or the journey ends.
void FinEtape();
