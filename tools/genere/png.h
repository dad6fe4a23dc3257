// PNG files with an alpha channel, for the desktop icons and the README pictures.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace genere {

// Writes an 8-bit RGBA picture (rows top to bottom, 4 bytes a pixel), compressed with our own
// small deflate (fixed codes), so that no compression library is needed.
bool EcritPng(const std::string& chemin, int largeur, int hauteur, const std::vector<std::uint8_t>& rgba);

}  // namespace genere
