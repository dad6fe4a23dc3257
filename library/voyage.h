// Travel mode: the country map, the ten journeys, and the steps that chain their games.
#pragma once
#include <string>

// Where the map's cells stand on the surface, for the picture and for the traveller's flights.
inline constexpr int TailleCaseVoyage = 50;
inline constexpr int GaucheCarteVoyage = 50;
inline constexpr int HautCarteVoyage = 100;
// Row 8 exists in storage (and saved journeys) only: it is never shown nor entered.
inline constexpr int RangeesVoyageJouables = 8;

// Reads the countries of the map from txt\voyage.dta at start-up.
void Chargepays();
// Starts the journey named `nom` (an entry of category AAAVOYAGE). False, with nothing changed,
// when no game can be drawn for its cells.
bool DebutVoyage(const std::string& nom);
// The flying traveller has landed on its target: the cell is paid and its game starts.
void ArriveeVoyageur();
// A move asked by a press on the map, once the traveller stands: a neighbour the money pays is
// flown to, one it does not pay is refused with a message.
void DeplaceVoyageur();
// The traveller has reached its target: the cell's game starts.
void LanceEtape();
// A journey game is over: prize, then back to the map, or the journey ends.
void FinEtape();
