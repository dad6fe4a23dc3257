// Windows-1252 text, the game's own encoding, and its conversion at the edges (files names, fonts, logs).
#pragma once
#include <string>
#include <string_view>

namespace plateforme {

// Bytes that are not valid UTF-8 are taken as Windows-1252 already and kept as they are.
std::string Utf8VersCp1252(std::string_view utf8);
std::string Cp1252VersUtf8(std::string_view cp1252);
// Case folding of one Windows-1252 byte (ASCII and accented Latin letters).
char MinusculeCp1252(char c);
char MajusculeCp1252(char c);
std::string MajusculesCp1252(std::string_view texte);
bool EgalSansCasse(std::string_view a, std::string_view b);
// Ordering without regard to case, as folder listings are sorted.
bool AvantSansCasse(std::string_view a, std::string_view b);

}  // namespace plateforme
