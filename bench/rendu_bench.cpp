// Cost of drawing the table into the 1244 x 700 surface: a whole frame, and its parts alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "library/chargement.h"
#include "library/collections.h"
#include "model/table.h"
#include "platform/chemins.h"
#include "platform/horloge.h"
#include "platform/images.h"
#include "platform/surface.h"
#include "render/affichage.h"
#include "render/couleurs.h"
#include "render/widgets.h"

namespace {

// First picture of an installation folder, in name order; empty when there is none.
std::string PremiereImage(const std::string& dossier, const std::string& extension) {
    std::string trouvee;
    std::error_code erreur;
    for (const auto& entree : std::filesystem::directory_iterator(dossier, erreur)) {
        const std::string nom = entree.path().filename().string();
        if (entree.path().extension() == extension && nom.rfind("0000", 0) != 0 && (trouvee.empty() || nom < trouvee))
            trouvee = nom;
    }
    return trouvee.empty() ? "" : dossier + trouvee;
}

void ChargeUnie(int collection, int indice, int largeur, int hauteur, plateforme::Couleur c) {
    plateforme::ImageRGB image{largeur, hauteur, {}};
    for (int i = 0; i < largeur * hauteur; ++i) image.rgb.insert(image.rgb.end(), {c.r, c.g, c.b});
    const std::string chemin = (std::filesystem::temp_directory_path() / "valmorette-bench.bmp").string();
    std::string erreur;
    if (plateforme::EcritBmp(chemin, image)) plateforme::ChargeImage(collection, indice, chemin, erreur);
}

void Charge(int collection, int indice, const std::string& chemin) {
    std::string erreur;
    if (!chemin.empty()) plateforme::ChargeImage(collection, indice, chemin, erreur);
}

// The generated art of the build folder when it is there, plain pictures otherwise.
void ChargeImages(benchmark::State& state) {
    const std::string dossier = plateforme::DossierExecutable();
    Etat.DossierProgramme = dossier;
    const bool art = std::filesystem::exists(dossier + "bitmaps/cards/1.bmp");
    state.SetLabel(art ? "images generees" : "images unies");
    if (art) {
        ChargeCartes(1);
        for (int k = 0; k <= 15; ++k) Charge(CollectionSlots, k, dossier + "bitmaps/Slots/" + std::to_string(k) + ".bmp");
        Charge(CollectionTable, ImageFond, PremiereImage(dossier + "bitmaps/background/", ".jpg"));
        Charge(CollectionDos, 0, PremiereImage(dossier + "bitmaps/back/", ".bmp"));
        Charge(CollectionTable, ImageTete, PremiereImage(dossier + "bitmaps/tete/", ".bmp"));
    } else {
        for (int v = 0; v <= 53; ++v)
            ChargeUnie(CollectionFaces, v, 71, 101, {static_cast<std::uint8_t>(4 * v), 160, 40});
        for (int k = 0; k <= 15; ++k) ChargeUnie(CollectionSlots, k, 71, 101, {30, 90, 30});
        ChargeUnie(CollectionTable, ImageFond, 1244, 700, {0, 90, 0});
        ChargeUnie(CollectionDos, 0, 71, 101, {150, 20, 20});
        ChargeUnie(CollectionTable, ImageTete, 90, 100, {200, 160, 120});
    }
    for (int v = 0; v <= 53; ++v) plateforme::DefinirTransparence(CollectionFaces, v, true);
    plateforme::DefinirTransparence(CollectionDos, 0, true);
}

// A classic table as dealt: one stock with three turned cards, four foundations (one started),
// seven columns of 1..7 cards with only the last face up, and a packet of five cards in hand.
void TableClassique(benchmark::State& state) {
    ReinitialiseEtat();
    plateforme::HorlogeManuelle(100000);
    plateforme::InitialiseSurface(LargeurSurface, HauteurSurface);
    ChargeImages(state);
    for (int k = 1; k <= NbSabots; ++k) ViderSabot(k);
    for (int k = 1; k <= NbPlaces; ++k) ViderEmplacement(k);
    Niveau.CartesTypes = 1;
    int carte = 1;
    const auto prochaine = [&] { return static_cast<TCarte>(carte++); };

    for (int k = 1; k <= 4; ++k) {
        TEmplacement& f = Emplacements[k];
        f.Existe = 1;
        f.Preums = 1;
        f.Sens = 0;
        f.PositionX = 550 + 110 * k;
        f.PositionY = 30;
    }
    EmpilerCarte(Emplacements[1].Cartes, prochaine());
    Emplacements[1].DefinirVisibilite(1, true);
    for (int k = 5; k <= 11; ++k) {
        TEmplacement& c = Emplacements[k];
        c.Existe = 1;
        c.Preums = 13;
        c.Sens = 3;
        c.PositionX = 110 * (k - 4);
        c.PositionY = 200;
        for (int i = 1; i <= k - 4; ++i) {
            EmpilerCarte(c.Cartes, prochaine());
            c.DefinirVisibilite(i, i == k - 4);
        }
    }
    TSabot& s = Sabots[1];
    s.Existe = 1;
    s.Carteretoune = 3;
    s.PositionX = 30;
    s.PositionY = 30;
    for (int i = 0; i < 3; ++i) EmpilerCarte(s.CartesRetournees, prochaine());
    while (carte <= 47) EmpilerCarte(s.Cartes, prochaine());

    Paquet.EnMain = true;
    Paquet.PlaceSource = 11;
    Paquet.Nombre = 5;
    while (carte <= 52) EmpilerCarte(Paquet.Cartes, prochaine());

    Jeu.NomPartie = "Klondike";
    TempsEcoule.Texte = "00H03MN27S";
    Jeu.Tx[67] = "Coups :";
    Jeu.CoupCourant = 42;
    Listes[10].Items[2] = "5 minutes";
    Listes[10].Selection = 2;
}

void Cartes() {
    Pointeur.PlaceCarte = 0;
    Pointeur.PositionCarte = 0;
    for (int k = 1; k <= NbSabots; ++k)
        if (Sabots[k].Existe) DessineSabot(k);
    for (int k = 1; k <= NbPlaces; ++k)
        if (Emplacements[k].Existe) DessinePlace(k);
    DessinePaquet();
}

// The pointer drags the packet along a loop, so no two frames in a row are the same.
void DeplacePointeur(int i) {
    Pointeur.X = 400 + i % 400;
    Pointeur.Y = 300 + i % 200;
}

void BM_ImageTableComplete(benchmark::State& state) {
    TableClassique(state);
    int i = 0;
    for (auto _ : state) {
        DeplacePointeur(++i);
        DessineFond();
        Cartes();
        DessineLigneStatut();
        plateforme::Presente();
    }
    state.counters["rasterisee"] = plateforme::DernierePresentationRasterisee() ? 1 : 0;
}
BENCHMARK(BM_ImageTableComplete)->Unit(benchmark::kMicrosecond);

// The same frame again and again: the display list is recorded, compared and not rasterised.
void BM_ImageTableIdentique(benchmark::State& state) {
    TableClassique(state);
    DeplacePointeur(1);
    for (auto _ : state) {
        DessineFond();
        Cartes();
        DessineLigneStatut();
        plateforme::Presente();
    }
    state.counters["rasterisee"] = plateforme::DernierePresentationRasterisee() ? 1 : 0;
}
BENCHMARK(BM_ImageTableIdentique)->Unit(benchmark::kMicrosecond);

void BM_FondSeul(benchmark::State& state) {
    TableClassique(state);
    for (auto _ : state) {
        DessineFond();
        plateforme::InvalideSurface();
        plateforme::Presente();
    }
}
BENCHMARK(BM_FondSeul)->Unit(benchmark::kMicrosecond);

void BM_CartesSeules(benchmark::State& state) {
    TableClassique(state);
    int i = 0;
    for (auto _ : state) {
        DeplacePointeur(++i);
        Cartes();
        plateforme::Presente();
    }
}
BENCHMARK(BM_CartesSeules)->Unit(benchmark::kMicrosecond);

void BM_TexteSeul(benchmark::State& state) {
    TableClassique(state);
    for (auto _ : state) {
        DessineLigneStatut();
        DessineFPS(100);
        plateforme::InvalideSurface();
        plateforme::Presente();
    }
}
BENCHMARK(BM_TexteSeul)->Unit(benchmark::kMicrosecond);

}  // namespace
