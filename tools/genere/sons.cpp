// The six short sounds of the bank, synthesised from sines and seeded noise (22050 Hz, 16-bit mono).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/genere/generation.h"

namespace genere {

namespace {

// Every time, length and frequency below is converted through this rate: the sample counts in
// Silence, the time in Temps, the phase step in Ton and the filter coefficient in Souffle; the
// same value goes into each WAV header.
constexpr int Frequence = 22050;
using Signal = std::vector<float>;

// The length is truncated to whole samples, for example 0.14 s gives 3087 samples; Ton and Souffle
// stop at s.size(), so this sets the sound's final length.
Signal Silence(float secondes) { return Signal(static_cast<size_t>(secondes * Frequence), 0.f); }

float Temps(size_t i) { return static_cast<float>(i) / Frequence; }

// Adds a decaying tone starting at `debut` seconds; `glisse` bends the pitch by that ratio over its life.
void Ton(Signal& s, float debut, float frequence, float duree, float volume, float attaque, float glisse = 1,
         float harmonique = 0) {
    // The loop ends at the tone's own length or at the end of the signal, whichever comes first,
    // so a tone reaching past the end is cut off.
    const size_t d = static_cast<size_t>(debut * Frequence);
    float phase = 0;
    for (size_t i = 0; i < static_cast<size_t>(duree * Frequence) && d + i < s.size(); ++i) {
        const float t = Temps(i), u = t / duree;
        // The frequency moves geometrically from `frequence` at u = 0 to frequence * glisse at u =
        // 1; for example 190 Hz with glisse 0.7 ends near 133 Hz.
        const float f = frequence * std::pow(glisse, u);
        // The phase is accumulated sample by sample rather than computed as 2πft, so the waveform
        // stays continuous while the frequency glides.
        phase += 2 * Pi * f / Frequence;
        // The level rises linearly to 1 over `attaque` seconds, then follows (1 - u)^2.5 down to
        // zero at the tone's end.
        const float enveloppe = std::min(1.f, t / attaque) * std::pow(1 - u, 2.5f);
        // The optional octave partial fades linearly with u, so it is strongest at the start.
        s[d + i] += volume * enveloppe * (std::sin(phase) + harmonique * std::sin(2 * phase) * (1 - u));
    }
}

// Adds noise through a one-pole low-pass (coupure in Hz) and optionally high-passed, with an envelope.
void Souffle(Signal& s, Alea& alea, float debut, float duree, float volume, float coupure, bool aigu,
             float attaque) {
    const size_t d = static_cast<size_t>(debut * Frequence);
    // This is the one-pole low-pass coefficient; for example a 1800 Hz cutoff gives k ≈ 1 -
    // e^-0.513 ≈ 0.40.
    const float k = 1 - std::exp(-2 * Pi * coupure / Frequence);
    float bas = 0, precedent = 0;
    for (size_t i = 0; i < static_cast<size_t>(duree * Frequence) && d + i < s.size(); ++i) {
        const float t = Temps(i), u = t / duree;
        const float bruit = alea.Reel() * 2 - 1;
        // Each step moves `bas` a fraction k of the way toward the new noise sample.
        bas += k * (bruit - bas);
        float v = bas;
        if (aigu) {
            // The first difference of the low-passed noise removes its low end, leaving a band of
            // brighter hiss.
            v = bas - precedent;
            precedent = bas;
        }
        const float enveloppe = std::min(1.f, t / attaque) * std::pow(1 - u, 2.f);
        s[d + i] += volume * enveloppe * v;
    }
}

std::vector<std::int16_t> EnPcm(const Signal& s, float crete) {
    // Starting at a tiny positive value keeps the division below finite when the signal is all
    // zeros.
    float maximum = 1e-6f;
    for (float v : s) maximum = std::max(maximum, std::abs(v));
    std::vector<std::int16_t> pcm(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        // Short fades at both ends avoid clicks.
        const float bord = std::min({1.f, static_cast<float>(i) / 40.f, static_cast<float>(s.size() - 1 - i) / 200.f});
        // The peak is scaled to `crete` of full scale; for example with crete 0.7 the loudest
        // sample becomes lround(0.7 * 32767) = 22937.
        pcm[i] = static_cast<std::int16_t>(std::lround(s[i] / maximum * crete * bord * 32767));
    }
    return pcm;
}

Signal Pose() {
    // A fixed seed makes the noise, and so the file, identical on every run.
    Alea alea(100);
    Signal s = Silence(0.14f);
    Ton(s, 0, 190, 0.09f, 0.8f, 0.002f, 0.7f);
    Ton(s, 0, 420, 0.03f, 0.25f, 0.001f, 0.8f);
    Souffle(s, alea, 0, 0.035f, 1.2f, 1800, false, 0.001f);
    return s;
}

Signal Glisse() {
    Alea alea(101);
    Signal s = Silence(0.12f);
    Souffle(s, alea, 0, 0.1f, 1.0f, 9000, true, 0.02f);
    Souffle(s, alea, 0.05f, 0.03f, 0.5f, 5000, true, 0.001f);
    return s;
}

Signal Refus() {
    // This sound is built from tones alone, so it needs no Alea.
    Signal s = Silence(0.27f);
    Ton(s, 0, 330, 0.09f, 0.6f, 0.006f, 1, 0.25f);
    Ton(s, 0.12f, 247, 0.13f, 0.6f, 0.006f, 1, 0.25f);
    return s;
}

Signal Clic() {
    Alea alea(103);
    Signal s = Silence(0.04f);
    Ton(s, 0, 1900, 0.018f, 0.5f, 0.0005f);
    Souffle(s, alea, 0, 0.012f, 0.5f, 6000, true, 0.0005f);
    return s;
}

Signal Depart() {
    Signal s = Silence(0.75f);
    const float notes[4] = {523.25f, 659.25f, 783.99f, 1046.5f};
    // The notes start 0.085 s apart; the fourth note (k == 3) lasts 0.6 s instead of 0.35 s and is
    // louder.
    for (int k = 0; k < 4; ++k)
        Ton(s, 0.085f * static_cast<float>(k), notes[k], k == 3 ? 0.6f : 0.35f, k == 3 ? 0.6f : 0.5f, 0.004f, 1, 0.3f);
    return s;
}

Signal Pas() {
    Alea alea(105);
    Signal s = Silence(0.46f);
    for (int k = 0; k < 3; ++k) {
        // The steps start at 0.02, 0.15 and 0.28 s, and each is 0.15 quieter and 10 Hz higher than
        // the one before.
        const float debut = 0.02f + 0.13f * static_cast<float>(k);
        Souffle(s, alea, debut, 0.06f, 1.2f - 0.15f * static_cast<float>(k), 900, false, 0.003f);
        Ton(s, debut, 110 + 10.f * static_cast<float>(k), 0.05f, 0.3f, 0.002f, 0.8f);
    }
    // A faint high-passed layer with a slow 0.15 s attack runs under all three steps.
    Souffle(s, alea, 0, 0.45f, 0.2f, 4000, true, 0.15f);
    return s;
}

}  // namespace

void GenereSons(Sortie& sortie) {
    // The index in this array becomes the file number, and cretes[n] gives the peak level for
    // sons[n]; for example Clic is written as Sons/3.wav with peak 0.35.
    const Signal sons[6] = {Pose(), Glisse(), Refus(), Clic(), Depart(), Pas()};
    const float cretes[6] = {0.7f, 0.45f, 0.5f, 0.35f, 0.55f, 0.5f};
    for (int n = 0; n < 6; ++n) sortie.Wav("Sons/" + std::to_string(n) + ".wav", EnPcm(sons[n], cretes[n]), Frequence);
}

}  // namespace genere
