// Fuzz target: any bytes as the travel list fill the country map without a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/entree_fuzz.h"
#include "library/voyage.h"
#include "model/table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    static const std::string dossier = fuzz::Dossier("voyage");
    Etat.DossierProgramme = dossier;
    fuzz::Ecrit(dossier + "txt/voyage.dta", octets, taille);
    Chargepays();
    return 0;
}
