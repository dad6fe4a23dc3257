// Reading back what the window shows (for tests).
#pragma once
#include <cstdint>

namespace plateforme {

// 0xRRGGBB of a pixel of the window as drawn, bars included, in a window of another size than the
// surface; 0 outside it.
std::uint32_t PixelFenetre(int x, int y);

}  // namespace plateforme
