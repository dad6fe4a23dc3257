// Fuzz target: any bytes as the help file fill the help list without a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/entree_fuzz.h"
#include "library/textes.h"
#include "model/table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    static const std::string dossier = fuzz::Dossier("aide");
    Etat.DossierProgramme = dossier;
    fuzz::Ecrit(dossier + "aide/aide.txt", octets, taille);
    ChargeAide();
    return 0;
}
