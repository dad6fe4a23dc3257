// Fuzz target: any bytes as the settings file are read, written back and read again without a fault.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include <unistd.h>

#include "library/dossiers.h"
#include "library/reglages.h"
#include "model/table.h"
#include "platform/fichiers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    static const std::string dossier = "/tmp/valmorette-fuzz-reglages-" + std::to_string(getpid()) + "/";
    ReinitialiseEtat();
    Jeu.Tx[51] = dossier;
    Jeu.Tx[65] = "Camille";
    Premierlancement();
    plateforme::EcritOctets(dossier + "CFG/favoris.qdr", std::vector<std::uint8_t>(octets, octets + taille));
    ChargeFavoris();
    Quittelejeu();
    ReinitialiseEtat();
    Jeu.Tx[51] = dossier;
    Premierlancement();
    ChargeFavoris();
    return 0;
}
