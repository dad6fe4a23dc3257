// Fuzz target: any bytes as a BMP picture are refused or loaded and drawn without a fault.
#include <cstddef>
#include <cstdint>

#include "fuzz/image_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    // Only what the game takes for a BMP: other bytes are the JPEG target's or refused at once.
    if (taille < 2 || octets[0] != 'B' || octets[1] != 'M') return 0;
    fuzz::EssaieImage("bmp", octets, taille);
    return 0;
}
