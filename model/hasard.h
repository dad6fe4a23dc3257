// The single random source: a 32-bit linear congruential generator, reseeded at every deal.
#pragma once
#include <cstdint>

// Value in 0..n-1: the high 32 bits of seed * n after the step seed := seed * 134775813 + 1.
std::int32_t Hasard(std::int32_t n);
// Takes a new seed from the platform (a fixed one while a test or --seed asks for it).
void ReinitialiseHasard();
void FixeEtatHasard(std::uint32_t graine);
std::uint32_t EtatHasard();
