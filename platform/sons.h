// The sound bank: numbered samples played through the mixer, silent when there is no audio device.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plateforme {

constexpr int NbEchantillons = 9;

// Opens the audio device; false (and every play is silent) when there is none.
bool InitialiseSon();
void TermineSon();
// Loads a WAV file into sample `indice`; on failure the sample keeps its previous sound.
bool ChargeSon(int indice, const std::string& cheminJeu, std::string& erreur);
// A sample built by the program itself: mono 16-bit signed at `frequence` Hz.
void DefinirSonInterne(int indice, const std::vector<std::int16_t>& pcm, int frequence);
void JoueEchantillon(int indice);
bool EcritWav(const std::string& cheminJeu, const std::vector<std::int16_t>& pcm, int frequence);

}  // namespace plateforme
