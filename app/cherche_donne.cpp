// Searches the deals of a level for one the solver wins, within a time limit.
#include "app/cherche_donne.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/options.h"
#include "platform/fichiers.h"
#include "platform/encodage.h"

namespace solveur {

std::uint32_t DonneEssayee(std::uint32_t depuis, std::uint32_t n) { return depuis + n * 2654435761u; }

std::optional<std::uint32_t> ChercheDonneGagnable(const std::string& chemin, std::uint32_t depuis, std::uint32_t dureeMs) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(dureeMs);
    Bornes bornes;
    bornes.noeudsMax = NoeudsParDonneEssayee;
    for (std::uint32_t n = 0; std::chrono::steady_clock::now() < fin; ++n) {
        const std::uint32_t numero = DonneEssayee(depuis, n);
        const ResultatPartie r = JoueNiveau(chemin, numero, bornes);
        // A level the solver cannot even deal has no winnable deal to give.
        if (!r.probleme.empty()) return std::nullopt;
        if (r.gagne) return numero;
    }
    return std::nullopt;
}

}  // namespace solveur

int ExecuteRechercheDonne(const OptionsProgramme& options) {
    std::error_code erreur;
    const std::filesystem::path absolu = std::filesystem::absolute(options.niveau, erreur);
    const std::string chemin = erreur ? options.niveau : absolu.string();
    if (!plateforme::LitOctets(plateforme::Utf8VersCp1252(chemin))) {
        std::fprintf(stderr, "valmorette : fichier de niveau absent ou illisible : %s\n", options.niveau.c_str());
        return 2;
    }
    const auto numero = solveur::ChercheDonneGagnable(chemin, options.graine.value_or(1),
                                                      options.dureeMax.value_or(1000));
    if (!numero) return 1;
    std::printf("%u\n", *numero);
    return 0;
}
