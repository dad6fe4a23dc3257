// Reads the chunks of a RIFF/WAVE file and refuses what the game cannot play.
#include "platform/entete_wav.h"

#include <cstring>

namespace plateforme {
namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFlottant = 3;
constexpr std::uint16_t FormatEtendu = 0xFFFE;  // the true format is the first field of its sub-format
constexpr std::uint32_t FrequenceMin = 8000;    // lower rates would be stretched many times over
constexpr std::uint32_t FrequenceMax = 192000;
constexpr std::uint16_t VoiesMax = 8;

std::uint16_t Lit16(const std::vector<std::uint8_t>& o, std::size_t i) {
    return static_cast<std::uint16_t>(o[i] | o[i + 1] << 8);
}
std::uint32_t Lit32(const std::vector<std::uint8_t>& o, std::size_t i) {
    return std::uint32_t{Lit16(o, i)} | std::uint32_t{Lit16(o, i + 2)} << 16;
}
bool Marque(const std::vector<std::uint8_t>& o, std::size_t i, const char* marque) {
    return std::memcmp(o.data() + i, marque, 4) == 0;
}

bool Refuse(std::string& erreur, const char* raison) {
    erreur = raison;
    return false;
}

}  // namespace

bool EnteteWavJouable(const std::vector<std::uint8_t>& o, std::string& erreur) {
    if (o.size() < 12 || !Marque(o, 0, "RIFF") || !Marque(o, 8, "WAVE"))
        return Refuse(erreur, "WAV abîmé : l'en-tête RIFF WAVE manque");
    std::size_t format = 0, longueurFormat = 0;
    bool donnees = false;
    for (std::size_t i = 12; i + 8 <= o.size();) {
        const std::uint64_t longueur = Lit32(o, i + 4);
        if (i + 8 + longueur > o.size()) return Refuse(erreur, "WAV abîmé : un morceau est plus long que le fichier");
        if (Marque(o, i, "fmt ") && format == 0) {
            format = i + 8;
            longueurFormat = static_cast<std::size_t>(longueur);
        }
        if (Marque(o, i, "data")) donnees = true;
        i += 8 + static_cast<std::size_t>(longueur) + static_cast<std::size_t>(longueur & 1);
    }
    if (format == 0 || longueurFormat < 16) return Refuse(erreur, "WAV abîmé : le morceau « fmt » manque");
    if (!donnees) return Refuse(erreur, "WAV abîmé : le morceau « data » manque");

    std::uint16_t codage = Lit16(o, format);
    if (codage == FormatEtendu) {
        if (longueurFormat < 40) return Refuse(erreur, "WAV abîmé : le format étendu est tronqué");
        codage = Lit16(o, format + 24);
    }
    const std::uint16_t voies = Lit16(o, format + 2);
    const std::uint32_t frequence = Lit32(o, format + 4);
    const std::uint16_t alignement = Lit16(o, format + 12);
    const std::uint16_t bits = Lit16(o, format + 14);
    const bool bitsPcm = bits == 8 || bits == 16 || bits == 24 || bits == 32;
    if (!(codage == FormatPcm && bitsPcm) && !(codage == FormatFlottant && bits == 32))
        return Refuse(erreur, "WAV non pris en charge : seuls les échantillons PCM ou flottants sont joués");
    if (voies == 0 || voies > VoiesMax) return Refuse(erreur, "WAV non pris en charge : de 1 à 8 voies");
    if (frequence < FrequenceMin || frequence > FrequenceMax)
        return Refuse(erreur, "WAV non pris en charge : fréquence hors de 8 000 à 192 000 Hz");
    if (alignement != voies * (bits / 8)) return Refuse(erreur, "WAV abîmé : la taille d'un bloc ne suit pas le format");
    return true;
}

}  // namespace plateforme
