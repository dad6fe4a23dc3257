// Cost of the rules engine's heaviest per-request and per-frame work on a dealt classic table.
#include <benchmark/benchmark.h>

#include "model/conseil.h"
#include "model/coups.h"
#include "model/donne.h"
#include "model/score.h"
#include "model/table.h"
#include "model/vol.h"
#include "platform/horloge.h"

namespace {

// A classic layout: four foundations, seven columns of 1..7 cards with the last one face up,
// one stock turning three cards with unlimited passes; dealt from a fixed seed, stock turned twice.
void TableClassiqueDonnee() {
    ReinitialiseEtat();
    Jeu.SonActif = false;
    plateforme::HorlogeManuelle(100000);
    plateforme::FixeGraine(12345);
    Niveau.Famille = 1;
    for (int k = 1; k <= NbSabots; ++k) ViderSabot(k);
    for (int k = 1; k <= NbPlaces; ++k) ViderEmplacement(k);
    TSabot& s = Sabots[1];
    s.Existe = 1;
    s.Carteretoune = 3;
    s.NombredeTour = 9999;
    s.PositionX = 20;
    s.PositionY = 20;
    for (int k = 1; k <= 4; ++k) {
        TEmplacement& f = Emplacements[k];
        f.Existe = 1;
        f.Recois = k;
        f.Mode = 1;
        f.Preums = 1;
        f.NbCartes = 0;
        f.PositionX = 400 + 100 * k;
        f.PositionY = 20;
    }
    for (int k = 5; k <= 11; ++k) {
        TEmplacement& c = Emplacements[k];
        c.Existe = 1;
        c.Recois = 5;
        c.Mode = 2;
        c.Preums = 13;
        c.NbCartes = k - 4;
        c.CartesMax = 52;
        c.CartesCachees = 1;
        c.Sens = 3;
        c.PositionX = 100 * (k - 4);
        c.PositionY = 200;
    }
    Creationdepartie();
    for (int i = 0; i < 10000 && (Jeu.DonneEnCours || VolCarte.EnVol); ++i) {
        plateforme::AvanceHorloge(10);
        if (Jeu.DonneEnCours) DistributionenCours();
        if (VolCarte.EnVol) {
            int x = 0, y = 0;
            PositionVol(x, y);
            if (x == VolCarte.ArriveeX && y == VolCarte.ArriveeY) {
                VolCarte.EnVol = false;
                AtterrissageVol();
            }
        }
    }
    TourneSabot(1);
    TourneSabot(1);
    Pointeur = TPointeur{};
}

// One hint series from the first request until text 52 says there is nothing more.
void BM_SerieDeConseils(benchmark::State& state) {
    TableClassiqueDonnee();
    const TTableau depart = Etat.Table;
    int indices = 0;
    for (auto _ : state) {
        EtatConseil = TEtatConseil{};
        indices = 0;
        do {
            Conseil();
            indices += EtatConseil.ConseilVisible ? 1 : 0;
        } while (EtatConseil.ConseilVisible);
        benchmark::DoNotOptimize(indices);
    }
    state.counters["indices"] = indices;
    Etat.Table = depart;
}
BENCHMARK(BM_SerieDeConseils);

// The win check the frame loop runs on every frame.
void BM_VerifieVictoire(benchmark::State& state) {
    TableClassiqueDonnee();
    for (auto _ : state) {
        VerifieVictoire();
        benchmark::DoNotOptimize(Jeu.PartieGagnee);
    }
}
BENCHMARK(BM_VerifieVictoire);

}  // namespace
