// One frame of the frame loop while a card is dragged across an enlarged Solitaire table in a
// 2560 x 1440 window: the surface's changed zone, then the same zone drawn at the window's own pixels.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/boucle.h"
#include "app/demarrage.h"
#include "app/pointeur.h"
#include "library/chargement.h"
#include "library/partie.h"
#include "library/remises.h"
#include "library/textes.h"
#include "model/sens.h"
#include "model/table.h"
#include "platform/chemins.h"
#include "platform/fenetre.h"
#include "platform/horloge.h"
#include "platform/surface.h"
#include "platform/systeme.h"

namespace {

void Image() {
    DXTimer1Timer();
    plateforme::AvanceHorloge(10);
}

void BM_CarteQuiBougeEn2560x1440(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ReinitialiseEtat();
    plateforme::HorlogeManuelle(100000);
    plateforme::FixeGraine(3);
    Etat.DossierProgramme = plateforme::DossierExecutable();
    if (!std::filesystem::exists(Etat.DossierProgramme + "bin/Classiques/Solitaire.qdr")) {
        state.SkipWithError("niveaux absents du dossier de construction");
        return;
    }
    if (!plateforme::InitialiseVideo() ||
        !plateforme::OuvreFenetre("banc", LargeurSurface, HauteurSurface, {2560, 1440, false}) ||
        !plateforme::InitialiseSurface(LargeurSurface, HauteurSurface)) {
        state.SkipWithError("pas de fenetre");
        return;
    }
    ChargeCommentaires();
    ListeFonds();
    ListeDos();
    ChargeDos(0);
    FormActivate();
    Jeu.GrandesCartes = true;
    Jeu.NomPartie = "Solitaire";
    PartieChoisieDepart(Etat.DossierProgramme + "bin/Classiques/Solitaire.qdr");
    RemiseCompteurs();
    for (int i = 0; i < 3000 && (Jeu.DonneEnCours || VolCarte.EnVol); ++i) Image();
    // The top card of the last column, lifted.
    int colonne = 0;
    for (int p = 1; p <= NbPlaces; ++p)
        if (Emplacements[p].Existe && Emplacements[p].Sens == 3) colonne = p;
    const int x = DessusPlace(colonne).x + LargeurCarte / 2, y = DessusPlace(colonne).y + HauteurCarte / 2;
    DXMouseMove(x, y);
    Image();
    DXMouseMove(x, y);
    DXMouseDown(0);
    if (!Paquet.EnMain) {
        state.SkipWithError("la carte n'a pas ete prise");
    } else {
        // A first sweep makes the cards at the window's size.
        for (int i = 0; i < 50; ++i) {
            DXMouseMove(400 + i * 7, 300 + i % 53);
            Image();
        }
        int i = 0;
        for (auto _ : state) {
            ++i;
            DXMouseMove(400 + i % 331, 300 + i % 53);
            Image();
        }
        state.SetLabel("carte de " + std::to_string(LargeurCarte) + " x " + std::to_string(HauteurCarte) + " sur la surface");
    }
    plateforme::TermineSurface();
    plateforme::FermeFenetre();
    plateforme::TermineVideo();
}
BENCHMARK(BM_CarteQuiBougeEn2560x1440)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
