// Undo and redo over whole-table snapshots, and the limit of 400 of them.
#include "model/historique.h"
#include "model/trace.h"
#include "modele_outils.h"
#include "outils_test.h"

namespace {

using namespace test;
using namespace test::modele;

class Historique_ : public TestJeu {
protected:
    // A "move": one card more on place 1, recorded.
    static void Joue(TCarte c) {
        EmpilerCarte(Emplacements[1].Cartes, c);
        Jeu.CoupAArchiver = true;
        ArchiveCoup();
    }
};

TEST_F(Historique_, ApresLaDonneAnnulerNeFaitQueCompter) {
    Place(1, {Co(1)});
    Jeu.CoupAArchiver = true;
    ArchiveCoup();
    EXPECT_EQ(Jeu.NbCoups, 1);
    EXPECT_EQ(Jeu.CoupCourant, 1);
    EXPECT_TRUE(TraceContient("Coup : 1 / Archiv"));
    AvantArriere(HistoriqueArriere);
    EXPECT_EQ(Jeu.NbRetours, 1);
    EXPECT_EQ(Jeu.CoupCourant, 1);
    EXPECT_EQ(Contenu(1), std::vector<int>{Co(1)});
    EXPECT_TRUE(TraceContient("Retour sur Coup : 1 / 1"));
}

TEST_F(Historique_, AnnulerRefaireEtAbandonDesCoupsSuivants) {
    Place(1, {Co(1)});
    Jeu.CoupAArchiver = true;
    ArchiveCoup();
    Joue(Co(2));
    Joue(Co(3));
    Joue(Co(4));
    ASSERT_EQ(Jeu.NbCoups, 4);
    AvantArriere(HistoriqueArriere);
    AvantArriere(HistoriqueArriere);
    EXPECT_EQ(Jeu.CoupCourant, 2);
    EXPECT_EQ(Contenu(1), (std::vector<int>{Co(1), Co(2)}));
    AvantArriere(HistoriqueAvant);
    EXPECT_EQ(Contenu(1), (std::vector<int>{Co(1), Co(2), Co(3)}));
    Joue(Pi(9));
    EXPECT_EQ(Jeu.NbCoups, 4);
    EXPECT_EQ(Jeu.CoupCourant, 4);
    EXPECT_EQ(Contenu(Historique(4).Emplacements[1].Cartes), (std::vector<int>{Co(1), Co(2), Co(3), Pi(9)}));
    AvantArriere(HistoriqueAvant);  // nothing beyond the newest snapshot
    EXPECT_EQ(Jeu.CoupCourant, 4);
    EXPECT_EQ(Jeu.NbRetours, 2);
}

TEST_F(Historique_, UnSeulInstantaneParCoup) {
    Joue(Co(1));
    ArchiveCoup();
    EXPECT_EQ(Jeu.NbCoups, 1);
    EXPECT_TRUE(TraceContient("Rien a archiver"));
}

TEST_F(Historique_, AnnulerRestaureLaPiocheEntiere) {
    Sabot(1, {}, {Pi(1), Pi(2)}, 1, 2);
    Jeu.CoupAArchiver = true;
    ArchiveCoup();
    Survole(0, 0, 1);
    Niveau.Famille = 1;
    ClicTable(0);  // recycles: not recorded by itself
    ASSERT_EQ(Sabots[1].NombredeTour, 1);
    ClicTable(0);  // turns a card: recorded
    EXPECT_EQ(Jeu.NbCoups, 2);
    AvantArriere(HistoriqueArriere);
    EXPECT_EQ(Sabots[1].NombredeTour, 2);
    EXPECT_EQ(Contenu(Sabots[1].CartesRetournees), (std::vector<int>{Pi(1), Pi(2)}));
    EXPECT_TRUE(Contenu(Sabots[1].Cartes).empty());
}

// Snapshot n holds the n-th move of this test: card n % 52 + 1 on place 1.
TCarte CarteDuCoup(int n) { return static_cast<TCarte>(n % 52 + 1); }

TEST_F(Historique_, PleinA400LePlusAncienCedeSaPlace) {
    Place(1);
    for (int i = 1; i <= 450; ++i) {
        Emplacements[1].Cartes[1] = CarteDuCoup(i);
        Jeu.CoupAArchiver = true;
        ArchiveCoup();
    }
    EXPECT_EQ(Jeu.NbCoups, 400);
    EXPECT_EQ(Jeu.CoupCourant, 400);
    EXPECT_EQ(Historique(400).Emplacements[1].Cartes[1], CarteDuCoup(450));
    EXPECT_EQ(Historique(1).Emplacements[1].Cartes[1], CarteDuCoup(51));
    AvantArriere(HistoriqueArriere);
    EXPECT_EQ(Emplacements[1].Cartes[1], CarteDuCoup(449));
    AvantArriere(HistoriqueAvant);
    EXPECT_EQ(Jeu.CoupCourant, 400);
    EXPECT_EQ(Emplacements[1].Cartes[1], CarteDuCoup(450));
    for (int i = 0; i < 500; ++i) AvantArriere(HistoriqueArriere);
    EXPECT_EQ(Jeu.CoupCourant, 1);
    EXPECT_EQ(Emplacements[1].Cartes[1], CarteDuCoup(51));
    EXPECT_EQ(Jeu.NbRetours, 501);
}

TEST_F(Historique_, UnCoupApresUnRetourSurUnHistoriquePleinDevientLePlusRecent) {
    Place(1);
    for (int i = 1; i <= 400; ++i) {
        Emplacements[1].Cartes[1] = CarteDuCoup(i);
        Jeu.CoupAArchiver = true;
        ArchiveCoup();
    }
    AvantArriere(HistoriqueArriere);
    AvantArriere(HistoriqueArriere);
    ASSERT_EQ(Emplacements[1].Cartes[1], CarteDuCoup(398));
    Emplacements[1].Cartes[1] = Pi(13);
    Jeu.CoupAArchiver = true;
    ArchiveCoup();
    EXPECT_EQ(Jeu.NbCoups, 399);
    EXPECT_EQ(Jeu.CoupCourant, 399);
    // Redo has nothing newer to bring back: the move stays.
    AvantArriere(HistoriqueAvant);
    EXPECT_EQ(Emplacements[1].Cartes[1], Pi(13));
    AvantArriere(HistoriqueArriere);
    EXPECT_EQ(Emplacements[1].Cartes[1], CarteDuCoup(398));
    AvantArriere(HistoriqueAvant);
    EXPECT_EQ(Emplacements[1].Cartes[1], Pi(13));
}

}  // namespace
