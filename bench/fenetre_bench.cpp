// Cost of showing one frame in a window of each size: the copy at the surface's own size, and the
// drawing again at the window's own pixels, with its bars, at smaller, larger and
// other-proportioned sizes, up to 2560 x 1440.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "model/table.h"
#include "platform/fenetre.h"
#include "platform/surface.h"
#include "platform/systeme.h"

namespace {

enum class Changement { Rectangle, Texte, Tout };

// A frame that differs from the last, so that it is rasterised and shown every time: an outline
// that moves, a short text that changes as the clock's second does at rest, or the whole
// picture, as when a screen opens or the window is resized.
void Presente(benchmark::State& state, Changement changement) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    const int largeur = static_cast<int>(state.range(0));
    const int hauteur = static_cast<int>(state.range(1));
    if (!plateforme::InitialiseVideo() ||
        !plateforme::OuvreFenetre("banc", LargeurSurface, HauteurSurface, {largeur, hauteur, false}) ||
        !plateforme::InitialiseSurface(LargeurSurface, HauteurSurface)) {
        state.SkipWithError("pas de fenetre");
        return;
    }
    plateforme::PrepareTextes();
    int i = 0;
    for (auto _ : state) {
        if (changement == Changement::Tout) plateforme::InvalideSurface();
        if (changement == Changement::Texte)
            plateforme::DessineTexte(plateforme::Police::System, 11, true, {255, 255, 0}, 1000, 680,
                                     "0:" + std::to_string(10 + i % 50));
        else
            plateforme::DessineRectangle(10 + i % 100, 10, 600, 400, {static_cast<std::uint8_t>(i), 90, 40});
        plateforme::Presente();
        ++i;
    }
    state.SetLabel(std::to_string(largeur) + " x " + std::to_string(hauteur));
    plateforme::TermineSurface();
    plateforme::FermeFenetre();
    plateforme::TermineVideo();
}

void BM_PresenteALaTailleDeLaFenetre(benchmark::State& state) { Presente(state, Changement::Rectangle); }
void BM_TexteQuiChangeALaTailleDeLaFenetre(benchmark::State& state) { Presente(state, Changement::Texte); }
void BM_ImageEntiereALaTailleDeLaFenetre(benchmark::State& state) { Presente(state, Changement::Tout); }

#define TAILLES_DE_FENETRE                 \
    ->Args({LargeurSurface, HauteurSurface}) \
        ->Args({1000, 563})                \
        ->Args({1920, 1080})               \
        ->Args({1244, 1000})               \
        ->Args({2560, 1440})               \
        ->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_PresenteALaTailleDeLaFenetre) TAILLES_DE_FENETRE;
BENCHMARK(BM_TexteQuiChangeALaTailleDeLaFenetre) TAILLES_DE_FENETRE;
BENCHMARK(BM_ImageEntiereALaTailleDeLaFenetre) TAILLES_DE_FENETRE;

}  // namespace
