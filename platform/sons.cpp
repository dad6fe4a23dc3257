// The sound bank through SDL_mixer; without an audio device every sample plays as silence. The
// device is open only while sounds play: an open one keeps a thread waking many times a second.
#include "platform/sons.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>

#include "platform/bibliotheque_differee.h"
#include "platform/entete_wav.h"
#include "platform/fichiers.h"
#include "platform/horloge.h"

namespace plateforme {
namespace {

constexpr std::uint32_t SilenceAvantFermeture = 3000;
constexpr std::uint32_t VerificationPendantLecture = 250;

// The checked WAV bytes of each sample, kept so the chunks can be made again at each opening.
std::array<std::vector<std::uint8_t>, NbEchantillons> sources{};
std::array<Mix_Chunk*, NbEchantillons> echantillons{};

// The mixer and the codec libraries it pulls in cost a large share of the start-up: they are
// opened when the device first opens, at the first sound.
struct FonctionsMixeur {
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_HaltGroup) HaltGroup;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&Mix_Playing) Playing;
};

const FonctionsMixeur* Mixeur() {
    static BibliothequeDifferee bibliotheque("libSDL2_mixer-2.0.so.0");
    static FonctionsMixeur fonctions{};
    static const bool complet = [] {
        FonctionsMixeur& f = fonctions;
        const bool ok = bibliotheque.Charge(f.OpenAudio, "Mix_OpenAudio") &&
                        bibliotheque.Charge(f.CloseAudio, "Mix_CloseAudio") &&
                        bibliotheque.Charge(f.AllocateChannels, "Mix_AllocateChannels") &&
                        bibliotheque.Charge(f.LoadWAV_RW, "Mix_LoadWAV_RW") &&
                        bibliotheque.Charge(f.FreeChunk, "Mix_FreeChunk") &&
                        bibliotheque.Charge(f.HaltGroup, "Mix_HaltGroup") &&
                        bibliotheque.Charge(f.PlayChannelTimed, "Mix_PlayChannelTimed") &&
                        bibliotheque.Charge(f.Playing, "Mix_Playing");
        if (!ok) std::fprintf(stderr, "Valmorette : %s ; le jeu se joue sans le son.\n", bibliotheque.Erreur().c_str());
        return ok;
    }();
    return complet ? &fonctions : nullptr;
}
bool sousSystemePret = false;
bool audioOuvert = false;
bool peripheriqueRefuse = false;  // an opening failed: the game stays silent rather than retry at every sound
std::uint32_t derniereLecture = 0;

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

// Whether bytes hold a WAV the mixer can play, checked without a device so that a bad file is
// reported when it is loaded, not at its first play.
bool VerifieWav(const std::vector<std::uint8_t>& octets, std::string& erreur) {
    if (!EnteteWavJouable(octets, erreur)) return false;
    SDL_RWops* flux = SDL_RWFromConstMem(octets.data(), static_cast<int>(octets.size()));
    if (!flux) {
        erreur = SDL_GetError();
        return false;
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

// A chunk for the open device, made from a sample's bytes.
Mix_Chunk* Decode(const std::vector<std::uint8_t>& octets) {
    if (octets.empty()) return nullptr;
    SDL_RWops* flux = SDL_RWFromConstMem(octets.data(), static_cast<int>(octets.size()));
    return flux ? Mixeur()->LoadWAV_RW(flux, 1) : nullptr;
}

void LibereChunk(int indice) {
    auto& place = echantillons[static_cast<std::size_t>(indice)];
    if (place) {
        Mixeur()->HaltGroup(-1);  // a chunk must not be freed while a channel plays it
        Mixeur()->FreeChunk(place);
    }
    place = nullptr;
}

void Remplace(int indice, std::vector<std::uint8_t> octets) {
    LibereChunk(indice);
    sources[static_cast<std::size_t>(indice)] = std::move(octets);
    if (audioOuvert) echantillons[static_cast<std::size_t>(indice)] = Decode(sources[static_cast<std::size_t>(indice)]);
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

bool OuvrePeripherique() {
    if (audioOuvert) return true;
    if (!sousSystemePret || peripheriqueRefuse) return false;
    const FonctionsMixeur* mixeur = Mixeur();
    const ErreurStandardMuette muette;
    if (!mixeur || mixeur->OpenAudio(static_cast<int>(FrequenceMixeur), AUDIO_S16SYS, 2, 1024) != 0) {
        peripheriqueRefuse = true;
        return false;
    }
    mixeur->AllocateChannels(16);
    audioOuvert = true;
    for (int i = 0; i < NbEchantillons; ++i) echantillons[static_cast<std::size_t>(i)] = Decode(sources[static_cast<std::size_t>(i)]);
    return true;
}

void FermePeripherique() {
    if (!audioOuvert) return;
    for (int i = 0; i < NbEchantillons; ++i) LibereChunk(i);
    Mixeur()->CloseAudio();
    audioOuvert = false;
}

}  // namespace

bool InitialiseSon() {
    if (sousSystemePret) return true;
    const ErreurStandardMuette muette;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    sousSystemePret = true;
    peripheriqueRefuse = false;
    return true;
}

void TermineSon() {
    FermePeripherique();
    for (auto& source : sources) source.clear();
    if (sousSystemePret) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sousSystemePret = false;
}

bool SonOuvert() { return audioOuvert; }

std::optional<std::uint32_t> FermeSonInactif() {
    if (!audioOuvert) return std::nullopt;
    if (Mixeur()->Playing(-1) > 0) {
        derniereLecture = MaintenantMs();
        return VerificationPendantLecture;
    }
    const std::uint32_t silence = MaintenantMs() - derniereLecture;
    if (silence >= SilenceAvantFermeture) {
        FermePeripherique();
        return std::nullopt;
    }
    return SilenceAvantFermeture - silence;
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
    if (!VerifieWav(*octets, erreur)) return false;
    Remplace(indice, *octets);
    return true;
}

void DefinirSonInterne(int indice, const std::vector<std::int16_t>& pcm, int frequence) {
    if (!IndiceValide(indice) || pcm.empty() || frequence <= 0) return;
    Remplace(indice, OctetsWav(pcm, frequence));
}

void JoueEchantillon(int indice) {
    if (!IndiceValide(indice) || sources[static_cast<std::size_t>(indice)].empty() || !OuvrePeripherique()) return;
    derniereLecture = MaintenantMs();
    if (Mix_Chunk* chunk = echantillons[static_cast<std::size_t>(indice)]) Mixeur()->PlayChannelTimed(-1, chunk, 0, -1);
}

bool EcritWav(const std::string& cheminJeu, const std::vector<std::int16_t>& pcm, int frequence) {
    if (frequence <= 0) return false;
    return EcritOctets(cheminJeu, OctetsWav(pcm, frequence));
}

}  // namespace plateforme
