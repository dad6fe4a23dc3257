// Deck composition, the seeded shuffle, and the card-by-card deal over one or several stocks.
#include <array>
#include <cstdint>
#include <vector>

#include "model/donne.h"
#include "model/hasard.h"
#include "model/historique.h"
#include "modele_outils.h"
#include "outils_test.h"

namespace {

using test::modele::Contenu;
using test::modele::ImagesJusquAuRepos;

class Donne : public test::TestJeu {};

// The whole stock after Creationdepartie with seed 12345 and a normal deck, bottom to top.
// Worked out apart from the game, from the generator's constants and the shuffle's steps.
const std::vector<int> DonneGraine12345 = {
    37, 45, 42, 46, 24, 9,  19, 25, 23, 32, 33, 5,  11, 34, 1,  35, 51, 26, 49, 18, 3,  47, 36, 12, 8,  43,
    38, 6,  13, 22, 44, 7,  30, 27, 29, 39, 16, 20, 48, 10, 14, 41, 40, 2,  50, 52, 17, 31, 28, 4,  15, 21};

TEST_F(Donne, LaGrainePriseAuDepartFixeLeMelange) {
    test::modele::Sabot(1, {});
    Creationdepartie();
    EXPECT_EQ(Contenu(Sabots[1].Cartes), DonneGraine12345);
    EXPECT_EQ(CarteDessus(Sabots[1].Cartes), 21);
    EXPECT_TRUE(TraceContient("Replissage de Sabot 1"));
}

// Over many deal numbers a fair shuffle leaves one card of the ordered deck in place on average
// and puts each card on top about once in 52; a shuffle of too few swaps leaves seven in place
// and tops some cards several times as often. The deal numbers are fixed, so the test cannot
// flake, and its bounds are wide of both the fair figures and the biased ones.
TEST_F(Donne, LeMelangeEstUniformeSurDeNombreusesDonnes) {
    constexpr int Donnes = 4000;
    int fixes = 0;
    std::array<int, 53> dessus{};
    std::array<int, 53> dessous{};
    for (std::uint32_t numero = 1; numero <= Donnes; ++numero) {
        FixeEtatHasard(numero * 2654435761u);
        ConstruireJeu(0);
        MelangerJeu();
        for (int p = 1; p <= 52; ++p) fixes += Melange[p] == p ? 1 : 0;
        ++dessus[Melange[52]];
        ++dessous[Melange[1]];
    }
    EXPECT_LT(static_cast<double>(fixes) / Donnes, 1.3);
    EXPECT_GT(static_cast<double>(fixes) / Donnes, 0.7);
    // By chance each card is on top 77 times in 4000 deals; 130 is more than six deviations off.
    for (int c = 1; c <= 52; ++c) {
        EXPECT_LT(dessus[static_cast<std::size_t>(c)], 130) << NomCarte(c);
        EXPECT_GT(dessus[static_cast<std::size_t>(c)], 30) << NomCarte(c);
        EXPECT_LT(dessous[static_cast<std::size_t>(c)], 130) << NomCarte(c);
    }
}

TEST_F(Donne, CompositionDesJeuxParForme) {
    struct Cas {
        int forme;
        int moitie1, moitie2;  // suit of quarters 1-2 and of quarters 3-4; 0 = empty buffer
    };
    const Cas cas[] = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 2, 3},  {6, 4, 1},
                       {7, 3, 1}, {8, 4, 2}, {9, 1, 2}, {10, 3, 4}, {11, 0, 0}, {-1, 0, 0}};
    ConstruireJeu(0);
    for (int p = 1; p <= 52; ++p) EXPECT_EQ(Melange[p], p);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.forme);
        ConstruireJeu(c.forme);
        EXPECT_EQ(Melange[0], 0);
        for (int q = 1; q <= 4; ++q)
            for (int r = 1; r <= 13; ++r) {
                const int couleur = q <= 2 ? c.moitie1 : c.moitie2;
                const int attendu = couleur == 0 ? 0 : 13 * (couleur - 1) + r;
                EXPECT_EQ(Melange[13 * (q - 1) + r], attendu);
            }
    }
}

TEST_F(Donne, UnePiocheToutPiqueDonneQuatreFoisChaqueRang) {
    test::modele::Sabot(1, {}).Forme = 3;
    Creationdepartie();
    std::array<int, 14> rangs{};
    for (int i = 1; i <= 52; ++i) {
        ASSERT_EQ(CouleurCarte(Sabots[1].Cartes[i]), 3);
        ++rangs[static_cast<std::size_t>(ValeurCarte(Sabots[1].Cartes[i]))];
    }
    for (int r = 1; r <= 13; ++r) EXPECT_EQ(rangs[static_cast<std::size_t>(r)], 4);
}

TEST_F(Donne, ChaquePlaceRecoitLesCartesDuDessusDansLOrdre) {
    test::modele::Sabot(1, {}).PositionX = 400;
    TEmplacement& p1 = test::modele::Place(1, {}, {}, 53);
    p1.NbCartes = 7;
    p1.CartesCachees = 1;
    test::modele::Place(2).NbCartes = 0;
    test::modele::Place(3).NbCartes = 3;
    Emplacements[4].NbCartes = 5;  // does not exist
    Creationdepartie();
    ASSERT_TRUE(Jeu.DonneEnCours);
    ImagesJusquAuRepos();
    EXPECT_EQ(Contenu(1), (std::vector<int>{21, 15, 4, 28, 31, 17, 52}));
    EXPECT_TRUE(Contenu(2).empty());
    EXPECT_EQ(Contenu(3), (std::vector<int>{50, 2, 40}));
    EXPECT_TRUE(Contenu(4).empty());
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(Emplacements[1].Visibilite(i)) << i;
    EXPECT_TRUE(Emplacements[1].Visibilite(7));
    EXPECT_TRUE(Emplacements[1].Visibilite(8));  // later cards put on it are face up
    EXPECT_TRUE(Emplacements[3].Visibilite(1));
    EXPECT_FALSE(Jeu.DonneEnCours);
    EXPECT_TRUE(Etat.HorlogeActive);
    EXPECT_EQ(Jeu.NbCoups, 1);
    EXPECT_EQ(Jeu.CoupCourant, 1);
    EXPECT_EQ(Contenu(Historique(1).Emplacements[1].Cartes), Contenu(1));
    EXPECT_TRUE(TraceContient("Distribution achev"));
}

TEST_F(Donne, LesCartesVolentFaceCacheeEn50ms) {
    test::modele::Sabot(1, {});
    test::modele::Place(1).NbCartes = 1;
    Creationdepartie();
    DistributionenCours();
    EXPECT_TRUE(VolCarte.EnVol);
    EXPECT_EQ(VolCarte.TypeVol, 4);
    EXPECT_EQ(VolCarte.Duree, 50);
    EXPECT_EQ(VolCarte.Carte, 0);
    DistributionenCours();  // waits for the flight
    EXPECT_EQ(CurseurDonne.Donnees, 1);
}

TEST_F(Donne, DeuxPiochesCompletentLesPlacesEnDeuxPasses) {
    test::modele::Sabot(1, {});
    test::modele::Sabot(2, {});
    test::modele::Place(1).NbCartes = 30;
    test::modele::Place(2).NbCartes = 30;
    Creationdepartie();
    std::vector<int> fin;
    // Snapshot is taken only once, after the last pass.
    int passes = 0;
    int sabotPrecedent = CurseurDonne.Sabot;
    for (int i = 0; i < 20000 && (Jeu.DonneEnCours || VolCarte.EnVol); ++i) {
        test::modele::Image();
        if (CurseurDonne.Sabot != sabotPrecedent) {
            ++passes;
            sabotPrecedent = CurseurDonne.Sabot;
            EXPECT_EQ(NombreCartes(Sabots[1].Cartes), 0);
            EXPECT_EQ(Contenu(1).size(), 30u);
            EXPECT_EQ(Contenu(2).size(), 22u);
            EXPECT_EQ(Jeu.NbCoups, 0);
        }
    }
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(Contenu(1).size(), 30u);
    EXPECT_EQ(Contenu(2).size(), 30u);
    EXPECT_EQ(NombreCartes(Sabots[2].Cartes), 44);
    EXPECT_EQ(Jeu.NbCoups, 1);
}

TEST_F(Donne, SansPiocheRienNeSeDonne) {
    test::modele::Place(1).NbCartes = 4;
    Creationdepartie();
    EXPECT_FALSE(Jeu.DonneEnCours);
    EXPECT_EQ(Jeu.NbCoups, 0);
    EXPECT_FALSE(Etat.HorlogeActive);
}

TEST_F(Donne, LaDonneCommenceParLaPremierePiocheExistante) {
    test::modele::Sabot(2, {});
    test::modele::Place(1).NbCartes = 1;
    Creationdepartie();
    EXPECT_EQ(CurseurDonne.Sabot, 2);
    ImagesJusquAuRepos();
    EXPECT_EQ(Contenu(1).size(), 1u);
}

TEST_F(Donne, RemplitPlaceEnvoieUneCarteCacheeALaPremierePlaceVide) {
    test::modele::Sabot(1, {});
    test::modele::Sabot(2, {test::modele::Pi(4)});
    test::modele::Place(1, {test::modele::Co(2)});
    test::modele::Place(2);
    test::modele::Place(3);
    RemplitPlace();
    EXPECT_TRUE(VolCarte.EnVol);
    EXPECT_EQ(CurseurDonne.Sabot, 2);
    EXPECT_EQ(CurseurDonne.Place, 2);
    ImagesJusquAuRepos();
    EXPECT_EQ(Contenu(2), std::vector<int>{test::modele::Pi(4)});
    EXPECT_FALSE(Emplacements[2].Visibilite(1));
    EXPECT_EQ(SonsDemandes().Dernier(), SonDonne);
}

}  // namespace
