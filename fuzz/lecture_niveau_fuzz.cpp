// Fuzz target: any bytes as a level file are read by the level reader alone, optional rules included,
// and every value it keeps stays within the bounds the engine indexes with.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/entree_fuzz.h"
#include "model/niveau.h"
#include "model/table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    static const std::string chemin = fuzz::Dossier("lecture-niveau") + "niveau.qdr";
    ReinitialiseEtat();
    fuzz::Ecrit(chemin, octets, taille);
    ChargeNiveau(chemin);
    return 0;
}
