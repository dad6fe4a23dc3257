// One whole frame of the frame loop with a screen open over a dealt table: the game choice with
// its three lists full, its pointer moving between two rows, and the game description scrolling
// back and forth; each frame differs from the last and is rasterised.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/boucle.h"
#include "app/demarrage.h"
#include "app/pointeur.h"
#include "library/chargement.h"
#include "library/listes.h"
#include "library/partie.h"
#include "library/textes.h"
#include "model/table.h"
#include "platform/chemins.h"
#include "platform/horloge.h"
#include "platform/surface.h"
#include "screens/ecrans.h"

namespace {

void Image() {
    DXTimer1Timer();
    plateforme::AvanceHorloge(10);
}

void Remplit(int a, int lignes, int largeur, const std::string& texte) {
    Listes[a].Lignes = lignes;
    Listes[a].Largeur = largeur;
    VideListe(a);
    for (int i = 1; i <= 40; ++i) AjouteLigne(a, texte + " " + std::to_string(i));
}

// The shipped Solitaire dealt through the frame loop with the installation's pictures, and the
// lists of the game choice and of the description filled past their visible rows.
bool TableAvecListes(benchmark::State& state) {
    ReinitialiseEtat();
    plateforme::HorlogeManuelle(100000);
    plateforme::FixeGraine(3);
    if (!plateforme::InitialiseSurface(LargeurSurface, HauteurSurface)) {
        state.SkipWithError("surface impossible");
        return false;
    }
    Etat.DossierProgramme = plateforme::DossierExecutable();
    const std::string niveau = Etat.DossierProgramme + "bin/Classiques/Solitaire.qdr";
    if (!std::filesystem::exists(Etat.DossierProgramme + "bitmaps/cards/1.bmp") || !std::filesystem::exists(niveau)) {
        state.SkipWithError("images ou niveaux absents du dossier de construction");
        return false;
    }
    ChargeCommentaires();
    ListeFonds();
    ListeDos();
    ChargeDos(0);
    FormActivate();
    Jeu.ImageDepart = false;
    Jeu.NomPartie = "Solitaire";
    if (!PartieChoisieDepart(niveau)) {
        state.SkipWithError("niveau refuse");
        return false;
    }
    for (int i = 0; i < 2000 && (Jeu.DonneEnCours || VolCarte.EnVol); ++i) Image();
    Remplit(1, 11, 195, "CAT\xC9GORIE");
    Remplit(2, 11, 236, "Jeu de la cat\xE9gorie");
    Remplit(10, 11, 200, "Dur\xE9" "e");
    Remplit(6, 11, 700, "Une ligne de la description des r\xE8gles du jeu");
    Listes[1].Selection = 2;
    Listes[2].Selection = 3;
    Listes[10].Selection = 1;
    return true;
}

// `change(i)` makes frame i differ from the one before.
template <class Changement>
void ImagesAvecEcran(benchmark::State& state, int ecran, Changement change) {
    if (!TableAvecListes(state)) return;
    Jeu.EcranCourant = ecran;
    for (int i = 0; i < 10; ++i) Image();
    int i = 0;
    std::int64_t rasterisees = 0;
    for (auto _ : state) {
        change(++i);
        Image();
        rasterisees += plateforme::DernierePresentationRasterisee() ? 1 : 0;
    }
    state.counters["rasterisees"] = benchmark::Counter(static_cast<double>(rasterisees), benchmark::Counter::kAvgIterations);
}

void BM_ImageChoixDuJeu(benchmark::State& state) {
    ImagesAvecEcran(state, EcranChoixJeu, [](int i) { DXMouseMove(Listes[2].X + 20, Listes[2].Y + 20 * (1 + i % 2) + 5); });
}
BENCHMARK(BM_ImageChoixDuJeu)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_ImageDescription(benchmark::State& state) {
    ImagesAvecEcran(state, EcranDescription, [](int i) { Listes[6].Decalage = i % 2; });
}
BENCHMARK(BM_ImageDescription)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
