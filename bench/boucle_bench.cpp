// One whole frame of the frame loop on a dealt classic table: while five cards are dragged (every
// frame differs and is rasterised), idle (every frame repeats the last one), and at rest when the
// game clock's second ticks (only its text changes).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/boucle.h"
#include "app/demarrage.h"
#include "app/pointeur.h"
#include "library/chargement.h"
#include "library/partie.h"
#include "library/remises.h"
#include "library/textes.h"
#include "model/score.h"
#include "model/sens.h"
#include "model/table.h"
#include "platform/chemins.h"
#include "platform/fichiers.h"
#include "platform/horloge.h"
#include "platform/surface.h"

namespace {

// One stock, four foundations, seven columns of 1..7 cards (the level of the end-to-end tests).
std::string NiveauClassique() {
    std::string t = "[LEVEL DATA]\nFamille=1\nCartesTypes=1\n";
    t += "[SABOT 1]\nExiste=1\nCarteretoune=1\nPositionX=10\nPositionY=10\nLargeur=71\nHauteur=101\nNombredeTour=3\n";
    for (int p = 1; p <= 4; ++p)
        t += "[PLACE " + std::to_string(p) + "]\nExiste=1\nClickable=1\nPositionX=" + std::to_string(200 + 55 * (p - 1)) +
             "\nPositionY=10\nLargeur=71\nHauteur=101\nNbCartes=0\nSens=0\nPreums=1\nRecois=" + std::to_string(p) +
             "\nMode=1\n";
    for (int p = 5; p <= 11; ++p)
        t += "[PLACE " + std::to_string(p) + "]\nExiste=1\nClickable=1\nPositionX=" + std::to_string(10 + 55 * (p - 5)) +
             "\nPositionY=140\nLargeur=71\nHauteur=101\nCartesCachees=1\nCartesMax=20\nNbCartes=" +
             std::to_string(p - 4) + "\nSens=3\nPreums=13\nRecois=5\nMode=2\n";
    return t;
}

void Image() {
    DXTimer1Timer();
    plateforme::AvanceHorloge(10);
}

// The level started and dealt through the frame loop with the installation's pictures, as the
// program does with --niveau.
bool TableDonnee(benchmark::State& state) {
    ReinitialiseEtat();
    plateforme::HorlogeManuelle(100000);
    plateforme::FixeGraine(3);
    if (!plateforme::InitialiseSurface(LargeurSurface, HauteurSurface)) {
        state.SkipWithError("surface impossible");
        return false;
    }
    Etat.DossierProgramme = plateforme::DossierExecutable();
    if (!std::filesystem::exists(Etat.DossierProgramme + "bitmaps/cards/1.bmp")) {
        state.SkipWithError("images generees absentes du dossier de construction");
        return false;
    }
    ChargeCommentaires();
    ListeFonds();
    ListeDos();
    ChargeDos(0);
    FormActivate();
    const std::string niveau = (std::filesystem::temp_directory_path() / "valmorette-boucle-bench.qdr").string();
    const std::string texte = NiveauClassique();
    plateforme::EcritOctets(niveau, std::vector<std::uint8_t>(texte.begin(), texte.end()));
    Jeu.NomPartie = "Colonnes";
    PartieChoisieDepart(niveau);
    RemiseCompteurs();
    for (int i = 0; i < 2000 && (Jeu.DonneEnCours || VolCarte.EnVol); ++i) Image();
    Image();
    return true;
}

void BM_ImageEnGlissantCinqCartes(benchmark::State& state) {
    if (!TableDonnee(state)) return;
    // Five cards of a run on the last column, face up, lifted by the deepest of them.
    TEmplacement& colonne = Emplacements[11];
    for (TCarte c : {TCarte{13}, TCarte{51}, TCarte{11}, TCarte{49}, TCarte{9}}) EmpilerCarte(colonne.Cartes, c);
    for (int i = 1; i <= 53; ++i) colonne.DefinirVisibilite(i, true);
    Image();
    const int x = DessusPlace(11).x + 35;
    const int y = DessusPlace(11).y - 4 * EcartPlace(11) + 6;
    DXMouseMove(x, y);
    Image();
    DXMouseMove(x, y);
    DXMouseDown(0);
    if (Paquet.Nombre != 5) {
        state.SkipWithError("le paquet de cinq cartes n'a pas ete pris");
        return;
    }
    int i = 0;
    std::int64_t rasterisees = 0;
    for (auto _ : state) {
        ++i;
        DXMouseMove(600 + i % 97, 350 + i % 53);
        Image();
        rasterisees += plateforme::DernierePresentationRasterisee() ? 1 : 0;
    }
    state.counters["rasterisees"] = benchmark::Counter(static_cast<double>(rasterisees), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ImageEnGlissantCinqCartes)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Nothing moves and the clock stands still: each frame is recorded, compared and skipped.
void BM_ImageInactive(benchmark::State& state) {
    if (!TableDonnee(state)) return;
    std::int64_t rasterisees = 0;
    for (auto _ : state) {
        DXTimer1Timer();
        rasterisees += plateforme::DernierePresentationRasterisee() ? 1 : 0;
    }
    state.counters["rasterisees"] = benchmark::Counter(static_cast<double>(rasterisees), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ImageInactive)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The one frame a second that a table at rest draws while its clock runs.
void BM_SecondeDHorloge(benchmark::State& state) {
    if (!TableDonnee(state)) return;
    if (!Etat.HorlogeActive) {
        state.SkipWithError("l'horloge de la partie ne tourne pas");
        return;
    }
    Jeu.LimiteTemps = 3600;  // the longest duration: the game is not lost on the way
    std::int64_t rasterisees = 0;
    for (auto _ : state) {
        if (TempsEcoule.Minutes == 59) TempsEcoule = TTempsEcoule{};
        TopHorloge();
        DXTimer1Timer();
        rasterisees += plateforme::DernierePresentationRasterisee() ? 1 : 0;
    }
    state.counters["rasterisees"] = benchmark::Counter(static_cast<double>(rasterisees), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SecondeDHorloge)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
