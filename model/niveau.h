// Reading a level definition file into the level header, the stocks and the places.
#pragma once
#include <string>

// Fills Niveau, Sabots and Emplacements from the INI file at `chemin`, then Creationdepartie().
void ChargeNiveau(const std::string& chemin);
