// Cost of showing one frame in a window of each size: the copy at the surface's own size, and the
// filtered scaling with its bars at larger and other-proportioned sizes, up to 2560 x 1440.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "model/table.h"
#include "platform/fenetre.h"
#include "platform/surface.h"
#include "platform/systeme.h"

namespace {

void BM_PresenteALaTailleDeLaFenetre(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    const int largeur = static_cast<int>(state.range(0));
    const int hauteur = static_cast<int>(state.range(1));
    if (!plateforme::InitialiseVideo() ||
        !plateforme::OuvreFenetre("banc", LargeurSurface, HauteurSurface, {largeur, hauteur, false}) ||
        !plateforme::InitialiseSurface(LargeurSurface, HauteurSurface)) {
        state.SkipWithError("pas de fenetre");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        // A frame that differs from the last, so that it is rasterised and shown every time.
        plateforme::DessineRectangle(10 + i % 100, 10, 600, 400, {static_cast<std::uint8_t>(i), 90, 40});
        plateforme::Presente();
        ++i;
    }
    state.SetLabel(std::to_string(largeur) + " x " + std::to_string(hauteur));
    plateforme::TermineSurface();
    plateforme::FermeFenetre();
    plateforme::TermineVideo();
}
BENCHMARK(BM_PresenteALaTailleDeLaFenetre)
    ->Args({LargeurSurface, HauteurSurface})
    ->Args({1920, 1080})
    ->Args({1244, 1000})
    ->Args({2560, 1440})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
