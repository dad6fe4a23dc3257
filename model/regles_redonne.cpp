// The redeal of a stock whose level rule gathers the cards of the places, as La Belle Lucie's fans.
#include "model/regles_redonne.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "model/codes_niveau.h"
#include "model/donne.h"
#include "model/hasard.h"
#include "model/historique.h"
#include "model/regles.h"
#include "model/son.h"
#include "model/table.h"

bool Redonne(int sabot) {
    if (sabot < 1 || sabot > NbSabots) return false;
    TSabot& s = Sabots[sabot];
    const int premiere = DernierePlaceFondation() + 1;
    std::array<TCarte, NbPlaces * CartesParPileMax> cartes{};
    int n = 0;
    for (int p = premiere; p <= NbPlaces; ++p) {
        TEmplacement& e = Emplacements[p];
        if (!e.Existe) continue;
        for (int i = 1; i <= CartesParPileMax; ++i)
            if (e.Cartes[i] != 0) cartes[static_cast<std::size_t>(n++)] = e.Cartes[i];
        e.Cartes.fill(0);
        e.Visibles.fill(1);
    }
    // The game's generator, seeded by the gathered cards and the passes left: a deal played the
    // same way redeals alike, and an undone redeal comes back the same instead of trying again.
    if (ReglesNiveau.Sabots[sabot].Redonne == RedonneMelangee) {
        std::uint32_t graine = 2166136261u;
        for (int i = 0; i < n; ++i) graine = (graine ^ cartes[static_cast<std::size_t>(i)]) * 16777619u;
        graine = (graine ^ static_cast<std::uint32_t>(s.NombredeTour)) * 16777619u;
        FixeEtatHasard(graine);
        MelangeCartes(cartes.data(), n);
    }
    // As many cards as the deal gave each place; should the places hold more, the rest goes on
    // them in turn, so that no card is lost.
    int suivante = 0;
    for (const bool commeLaDonne : {true, false})
        for (int p = premiere; p <= NbPlaces && suivante < n; ++p) {
            TEmplacement& e = Emplacements[p];
            const int voulues = commeLaDonne ? std::min(+e.NbCartes, CartesParPileMax) : CartesParPileMax;
            while (e.Existe && suivante < n && NombreCartes(e.Cartes) < voulues)
                EmpilerCarte(e.Cartes, cartes[static_cast<std::size_t>(suivante++)]);
        }
    --s.NombredeTour;
    JoueSon(SonPose);
    Jeu.CoupAArchiver = true;
    ArchiveCoup();
    return true;
}
