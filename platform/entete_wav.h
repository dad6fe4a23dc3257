// Checks a WAV file's header before any audio library reads it: the libraries allocate what a
// header claims, so only a plain RIFF/WAVE of PCM or float samples at a sane rate gets through.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plateforme {

// The mixer plays every sample as 16-bit stereo at this rate.
constexpr std::uint32_t FrequenceMixeur = 44100;

// True when the bytes are a WAV the game can play, whose decoding takes at most some twenty times
// the file's size; otherwise false, with the reason in French in `erreur`.
bool EnteteWavJouable(const std::vector<std::uint8_t>& octets, std::string& erreur);

}  // namespace plateforme
