// Deals must replay exactly from their seed, so the generator is ours and its steps are fixed.
#include "model/hasard.h"

#include "platform/horloge.h"

namespace {
std::uint32_t graine = 0;
}

std::int32_t Hasard(std::int32_t n) {
    graine = graine * 134775813u + 1u;
    const std::uint64_t produit = static_cast<std::uint64_t>(graine) * static_cast<std::uint32_t>(n);
    return static_cast<std::int32_t>(produit >> 32);
}

void ReinitialiseHasard() { graine = plateforme::GrainePlateforme(); }

void FixeEtatHasard(std::uint32_t g) { graine = g; }

std::uint32_t EtatHasard() { return graine; }
