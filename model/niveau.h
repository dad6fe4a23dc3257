// Reading a level definition file into the level header, the stocks and the places.
#pragma once
#include <optional>
#include <string>

#include "model/table.h"

// Whether the level file at `chemin` names a family some rule plays; when not, the reason is shown
// and logged and nothing else is touched. Asked before a game start changes anything.
bool NiveauJouable(const std::string& chemin);

// Fills Niveau, Sabots and Emplacements from the INI file at `chemin`, then Creationdepartie().
// False, with the reason shown and logged and the table untouched, for an empty path or a
// family no rule plays.
bool ChargeNiveau(const std::string& chemin);

// The optional rules of the level file at `chemin` alone, nothing else touched: what a saved game
// needs besides its table. Nothing when the file cannot be read.
std::optional<TReglesNiveau> LitReglesNiveau(const std::string& chemin);
