// The millisecond tick and the random seed, each replaceable by a fixed value while tests drive them.
#include "platform/horloge.h"

#include <SDL.h>

#include <optional>

namespace plateforme {
namespace {
std::optional<std::uint32_t> tickManuel;
std::optional<std::uint32_t> graineFixe;
}  // namespace

std::uint32_t MaintenantMs() {
    if (tickManuel) return *tickManuel;
    return static_cast<std::uint32_t>(SDL_GetTicks64());
}

void HorlogeManuelle(std::uint32_t ms) { tickManuel = ms; }

void AvanceHorloge(std::uint32_t ms) {
    if (tickManuel) *tickManuel += ms;
}

void HorlogeReelle() { tickManuel.reset(); }

bool HorlogeEstManuelle() { return tickManuel.has_value(); }

std::uint64_t CompteurHauteResolution() { return SDL_GetPerformanceCounter(); }

std::uint32_t GrainePlateforme() {
    if (graineFixe) return *graineFixe;
    return static_cast<std::uint32_t>(CompteurHauteResolution() & 0xFFFFFFFFu);
}

void FixeGraine(std::uint32_t graine) { graineFixe = graine; }

void LibereGraine() { graineFixe.reset(); }

}  // namespace plateforme
