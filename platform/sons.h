// The sound bank: numbered samples played through the mixer, silent when there is no audio device.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plateforme {

constexpr int NbEchantillons = 9;

// Readies the audio system; false (and every play is silent) when the machine has none. The device
// itself opens at the first sound and closes after a few silent seconds.
bool InitialiseSon();
void TermineSon();
bool SonOuvert();
// Closes the device once it has been silent long enough. Milliseconds until it should be asked
// again; nothing once the device is closed.
std::optional<std::uint32_t> FermeSonInactif();
// Loads a WAV file into sample `indice`; on failure the sample keeps its previous sound.
bool ChargeSon(int indice, const std::string& cheminJeu, std::string& erreur);
// A sample built by the program itself: mono 16-bit signed at `frequence` Hz.
void DefinirSonInterne(int indice, const std::vector<std::int16_t>& pcm, int frequence);
void JoueEchantillon(int indice);
bool EcritWav(const std::string& cheminJeu, const std::vector<std::int16_t>& pcm, int frequence);

}  // namespace plateforme
