// Reading a level definition file into the level header, the stocks and the places.
#pragma once
#include <string>

// Fills Niveau, Sabots and Emplacements from the INI file at `chemin`, then Creationdepartie().
// False, with the reason shown and logged and the table untouched, for an empty path or a
// family no rule plays.
bool ChargeNiveau(const std::string& chemin);
