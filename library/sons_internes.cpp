// Synthesises the program's own sound samples: short notes with soft edges, mixed in mono.
#include "library/sons_internes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/sons.h"

namespace {

constexpr int Frequence = 22050;
constexpr double DeuxPi = 6.283185307179586;

struct Note {
    double debut;        // seconds from the start of the sample
    double duree;        // seconds
    double freqDebut;    // Hz; the pitch glides linearly to freqFin
    double freqFin;
    double amplitude;    // 0..1 of full scale
    double amortissement;// exponential decay per second
    std::array<double, 4> partiels;  // weights of the harmonics 1..4
};

std::vector<std::int16_t> Synthetise(std::initializer_list<Note> notes) {
    double fin = 0;
    for (const Note& n : notes) fin = std::max(fin, n.debut + n.duree);
    std::vector<double> mixage(static_cast<std::size_t>(std::ceil(fin * Frequence)) + 1, 0.0);

    for (const Note& n : notes) {
        const auto premier = static_cast<std::size_t>(std::lround(n.debut * Frequence));
        const auto longueur = static_cast<std::size_t>(std::lround(n.duree * Frequence));
        double poids = 0;
        for (double p : n.partiels) poids += p;
        double phase = 0;
        for (std::size_t i = 0; i < longueur && premier + i < mixage.size(); ++i) {
            const double t = static_cast<double>(i) / Frequence;
            const double f = n.freqDebut + (n.freqFin - n.freqDebut) * t / n.duree;
            phase += DeuxPi * f / Frequence;
            // 4 ms attack and 10 ms release keep the edges from clicking.
            const double enveloppe = std::min({1.0, t / 0.004, (n.duree - t) / 0.010}) *
                                     std::exp(-n.amortissement * t);
            // The harmonics by the recurrence sin((h+1)x) = 2 cos(x) sin(hx) - sin((h-1)x): one sine
            // and one cosine a sample instead of four sines: a few milliseconds of every start-up.
            const double deuxCos = 2 * std::cos(phase);
            double avant = 0, harmonique = std::sin(phase), s = 0;
            for (const double poidsPartiel : n.partiels) {
                s += poidsPartiel * harmonique;
                const double suivante = deuxCos * harmonique - avant;
                avant = harmonique;
                harmonique = suivante;
            }
            mixage[premier + i] += n.amplitude * enveloppe * s / poids;
        }
    }

    std::vector<std::int16_t> pcm(mixage.size());
    std::transform(mixage.begin(), mixage.end(), pcm.begin(), [](double v) {
        return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
    });
    return pcm;
}

constexpr std::array<double, 4> Pur{1, 0, 0, 0};
constexpr std::array<double, 4> Cloche{1, 0.35, 0.12, 0.05};
constexpr std::array<double, 4> Cuivre{1, 0.5, 0.33, 0.2};

}  // namespace

void DefinitSonInterne(int indice) {
    using plateforme::DefinirSonInterne;
    switch (indice) {
        // 0: a card put down, a soft low knock.
        case 0: DefinirSonInterne(0, Synthetise({{0, 0.08, 220, 110, 0.45, 40, Cloche}}), Frequence); break;
        // 1: a card dealt or turned, a light tick.
        case 1: DefinirSonInterne(1, Synthetise({{0, 0.04, 1400, 1100, 0.30, 80, Pur}}), Frequence); break;
        // 2: a card refused or removed, a short falling pair.
        case 2:
            DefinirSonInterne(2, Synthetise({{0, 0.09, 330, 300, 0.35, 15, Cuivre}, {0.08, 0.12, 262, 220, 0.35, 15, Cuivre}}),
                              Frequence);
            break;
        // 3: a soft click.
        case 3: DefinirSonInterne(3, Synthetise({{0, 0.015, 2000, 1800, 0.25, 150, Pur}}), Frequence); break;
        // 4: a journey starts, three rising notes.
        case 4:
            DefinirSonInterne(4, Synthetise({{0, 0.15, 392, 392, 0.3, 6, Cloche},
                                             {0.12, 0.15, 494, 494, 0.3, 6, Cloche},
                                             {0.24, 0.30, 587, 587, 0.3, 5, Cloche}}),
                              Frequence);
            break;
        // 5: the traveller moves, a gentle upward glide.
        case 5: DefinirSonInterne(5, Synthetise({{0, 0.25, 300, 600, 0.25, 4, Cloche}}), Frequence); break;
        // 6: a hint found, a gentle two-note chime (G5 then C6).
        case 6:
            DefinirSonInterne(6, Synthetise({{0, 0.35, 784, 784, 0.25, 7, Cloche}, {0.12, 0.45, 1046.5, 1046.5, 0.25, 6, Cloche}}),
                              Frequence);
            break;
        // 7: a prize won, a short bright fanfare (C5 E5 G5, then a held C6).
        case 7:
            DefinirSonInterne(7, Synthetise({{0, 0.10, 523.25, 523.25, 0.3, 3, Cuivre},
                                             {0.09, 0.10, 659.25, 659.25, 0.3, 3, Cuivre},
                                             {0.18, 0.10, 783.99, 783.99, 0.3, 3, Cuivre},
                                             {0.27, 0.40, 1046.5, 1046.5, 0.3, 4, Cuivre}}),
                              Frequence);
            break;
        // 8: a soft pop, a quick falling blip.
        case 8: DefinirSonInterne(8, Synthetise({{0, 0.06, 900, 200, 0.35, 60, Pur}}), Frequence); break;
        default: break;
    }
}
