// Time and chance as the game reads them: a millisecond tick and a seed, both replaceable by tests.
#pragma once
#include <cstdint>

namespace plateforme {

// Milliseconds since start-up, or the manual tick while a test drives the clock.
std::uint32_t MaintenantMs();
// From now on MaintenantMs() returns `ms` until changed again or HorlogeReelle() is called.
void HorlogeManuelle(std::uint32_t ms);
void AvanceHorloge(std::uint32_t ms);
void HorlogeReelle();
bool HorlogeEstManuelle();

// High-resolution counter (the random seed comes from its low 32 bits).
std::uint64_t CompteurHauteResolution();
// Seed for the next reseed: the fixed one when set, else the low 32 bits of the counter.
std::uint32_t GrainePlateforme();
void FixeGraine(std::uint32_t graine);
void LibereGraine();

}  // namespace plateforme
