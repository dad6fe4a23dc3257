// Fuzz target: any bytes as the settings file are read, written back and read again without a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/entree_fuzz.h"
#include "library/dossiers.h"
#include "library/reglages.h"
#include "model/table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    // In memory: the settings are written back with a flush to disk at every input.
    static const std::string dossier = fuzz::Dossier("reglages");
    ReinitialiseEtat();
    Jeu.Tx[51] = dossier;
    Jeu.Tx[65] = "Camille";
    Premierlancement();
    fuzz::Ecrit(dossier + "CFG/favoris.qdr", octets, taille);
    ChargeFavoris();
    Quittelejeu();
    ReinitialiseEtat();
    Jeu.Tx[51] = dossier;
    Premierlancement();
    ChargeFavoris();
    return 0;
}
