// Fuzz target: any bytes as the text table are read without a fault, and every text can be asked for.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/entree_fuzz.h"
#include "library/textes.h"
#include "model/table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    static const std::string dossier = fuzz::Dossier("textes");
    Etat.DossierProgramme = dossier;
    fuzz::Ecrit(dossier + "txt/Commentaires.dta", octets, taille);
    ChargeCommentaires();
    std::size_t total = 0;
    for (int n = 0; n < 500; ++n) total += Tx(n).size();
    return total == static_cast<std::size_t>(-1);
}
