// The order of names in the lists, as a French reader expects it.
#pragma once
#include <string_view>

namespace plateforme {

// A French dictionary's order of Windows-1252 names: case and accents count only between names
// otherwise equal, ligatures are read as their two letters.
bool AvantFrancais(std::string_view a, std::string_view b);

}  // namespace plateforme
