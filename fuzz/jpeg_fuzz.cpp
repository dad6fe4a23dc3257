// Fuzz target: any bytes as a JPEG picture are refused or loaded and drawn without a fault.
#include <cstddef>
#include <cstdint>

#include "fuzz/image_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    // Only what the game takes for a JPEG: other bytes are the BMP target's or refused at once.
    if (taille < 3 || octets[0] != 0xFF || octets[1] != 0xD8 || octets[2] != 0xFF) return 0;
    fuzz::EssaieImage("jpeg", octets, taille);
    return 0;
}
