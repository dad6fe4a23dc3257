// Fuzz target: any bytes as the list of proven deals are refused, or read and written back to the same lists.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "library/donnes_gagnables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(octets), taille);
    std::string erreur;
    if (const auto listes = LitDonnesGagnables(texte, erreur)) {
        // What the generator writes from lists read must read back as the same lists.
        const auto relues = LitDonnesGagnables(EcritDonnesGagnables(*listes), erreur);
        if (!relues || relues->size() != listes->size()) std::abort();
        for (std::size_t i = 0; i < listes->size(); ++i)
            if ((*relues)[i].empreinte != (*listes)[i].empreinte || (*relues)[i].numeros != (*listes)[i].numeros)
                std::abort();
    }
    return 0;
}
