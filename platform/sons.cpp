// The sound bank through SDL_mixer; without an audio device every sample plays as silence.
#include "platform/sons.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>

#include "platform/fichiers.h"

namespace plateforme {
namespace {

std::array<Mix_Chunk*, NbEchantillons> echantillons{};
bool audioOuvert = false;

void Ajoute16(std::vector<std::uint8_t>& o, std::uint32_t v) {
    o.push_back(static_cast<std::uint8_t>(v));
    o.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Ajoute32(std::vector<std::uint8_t>& o, std::uint32_t v) {
    Ajoute16(o, v & 0xFFFF);
    Ajoute16(o, v >> 16);
}

std::vector<std::uint8_t> OctetsWav(const std::vector<std::int16_t>& pcm, int frequence) {
    const auto donnees = static_cast<std::uint32_t>(pcm.size() * 2);
    const auto hz = static_cast<std::uint32_t>(frequence);
    std::vector<std::uint8_t> o;
    o.reserve(44 + donnees);
    for (char c : {'R', 'I', 'F', 'F'}) o.push_back(static_cast<std::uint8_t>(c));
    Ajoute32(o, 36 + donnees);
    for (char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '}) o.push_back(static_cast<std::uint8_t>(c));
    Ajoute32(o, 16);
    Ajoute16(o, 1);       // PCM
    Ajoute16(o, 1);       // mono
    Ajoute32(o, hz);
    Ajoute32(o, hz * 2);  // bytes per second
    Ajoute16(o, 2);       // block size
    Ajoute16(o, 16);      // bits per sample
    for (char c : {'d', 'a', 't', 'a'}) o.push_back(static_cast<std::uint8_t>(c));
    Ajoute32(o, donnees);
    for (const std::int16_t s : pcm) Ajoute16(o, static_cast<std::uint16_t>(s));
    return o;
}

// Decodes a WAV held in memory into a chunk for the open device; without a device the bytes are
// only checked, so a bad file is still reported.
bool DecodeWav(const std::vector<std::uint8_t>& octets, Mix_Chunk*& chunk, std::string& erreur) {
    chunk = nullptr;
    SDL_RWops* flux = SDL_RWFromConstMem(octets.data(), static_cast<int>(octets.size()));
    if (!flux) {
        erreur = SDL_GetError();
        return false;
    }
    if (audioOuvert) {
        chunk = Mix_LoadWAV_RW(flux, 1);
        if (!chunk) erreur = Mix_GetError();
        return chunk != nullptr;
    }
    SDL_AudioSpec spec{};
    Uint8* tampon = nullptr;
    Uint32 longueur = 0;
    if (!SDL_LoadWAV_RW(flux, 1, &spec, &tampon, &longueur)) {
        erreur = SDL_GetError();
        return false;
    }
    SDL_FreeWAV(tampon);
    return true;
}

void Remplace(int indice, Mix_Chunk* chunk) {
    auto& place = echantillons[static_cast<std::size_t>(indice)];
    if (place) {
        Mix_HaltGroup(-1);  // a chunk must not be freed while a channel plays it
        Mix_FreeChunk(place);
    }
    place = chunk;
}

bool IndiceValide(int indice) { return indice >= 0 && indice < NbEchantillons; }

// The audio libraries print their own lines on standard error when the machine has no sound
// card; the game says it once in its own words instead.
class ErreurStandardMuette {
public:
    ErreurStandardMuette() {
        std::fflush(stderr);
        sauvegarde = ::dup(STDERR_FILENO);
        const int nul = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (sauvegarde >= 0 && nul >= 0) ::dup2(nul, STDERR_FILENO);
        if (nul >= 0) ::close(nul);
    }
    ~ErreurStandardMuette() {
        if (sauvegarde < 0) return;
        ::dup2(sauvegarde, STDERR_FILENO);
        ::close(sauvegarde);
    }
    ErreurStandardMuette(const ErreurStandardMuette&) = delete;
    ErreurStandardMuette& operator=(const ErreurStandardMuette&) = delete;

private:
    int sauvegarde = -1;
};

}  // namespace

bool InitialiseSon() {
    if (audioOuvert) return true;
    const ErreurStandardMuette muette;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(16);
    audioOuvert = true;
    return true;
}

void TermineSon() {
    for (int i = 0; i < NbEchantillons; ++i) Remplace(i, nullptr);
    if (audioOuvert) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    audioOuvert = false;
}

bool ChargeSon(int indice, const std::string& cheminJeu, std::string& erreur) {
    if (!IndiceValide(indice)) {
        erreur = "numéro de son hors limite";
        return false;
    }
    const auto octets = LitOctets(cheminJeu);
    if (!octets) {
        erreur = "fichier absent ou illisible";
        return false;
    }
    Mix_Chunk* chunk = nullptr;
    if (!DecodeWav(*octets, chunk, erreur)) return false;
    if (chunk) Remplace(indice, chunk);
    return true;
}

void DefinirSonInterne(int indice, const std::vector<std::int16_t>& pcm, int frequence) {
    if (!IndiceValide(indice) || !audioOuvert || pcm.empty() || frequence <= 0) return;
    Mix_Chunk* chunk = nullptr;
    std::string erreur;
    if (DecodeWav(OctetsWav(pcm, frequence), chunk, erreur) && chunk) Remplace(indice, chunk);
}

void JoueEchantillon(int indice) {
    if (!audioOuvert || !IndiceValide(indice)) return;
    if (Mix_Chunk* chunk = echantillons[static_cast<std::size_t>(indice)]) Mix_PlayChannel(-1, chunk, 0);
}

bool EcritWav(const std::string& cheminJeu, const std::vector<std::int16_t>& pcm, int frequence) {
    if (frequence <= 0) return false;
    return EcritOctets(cheminJeu, OctetsWav(pcm, frequence));
}

}  // namespace plateforme
