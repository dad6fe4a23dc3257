// The hint button asks the solver first: a table it proves lost says so, any other gets a hint.
#include <string>

#include "app/donne_perdue.h"
#include "ecrans_outils.h"
#include "library/partie.h"
#include "model/conseil.h"
#include "niveaux_robot.h"

namespace {

constexpr int XConseil = 470;

class DonnePerdueAuConseil : public test::TestEcrans {
protected:
    void SetUp() override {
        test::TestEcrans::SetUp();
        BrancheDonnePerdue();
        const std::string chemin = test::DossierTemporaire() + "Robot sommes.qdr";
        test::EcritFichier(chemin, niveaux_robot::Sommes());
        ASSERT_TRUE(DemarrePartieFichier(chemin));
        for (int i = 0; i < 3000 && (Jeu.DonneEnCours || VolCarte.EnVol); ++i) Image();
        ASSERT_FALSE(Jeu.DonneEnCours);
    }
    void TearDown() override {
        DefinitJugeDonnePerdue(nullptr);
        test::TestEcrans::TearDown();
    }
    // Only these cards are left, one a place, face down as the deal leaves them, and the stock is empty.
    void NeLaisseQue(std::initializer_list<TCarte> cartes) {
        for (int i = 1; i <= CartesParPileMax; ++i) Sabots[1].Cartes[i] = 0;
        int p = 0;
        for (int k = 1; k <= NbPlaces; ++k) {
            if (!Emplacements[k].Existe) continue;
            for (int i = 1; i <= CartesParPileMax; ++i) Emplacements[k].Cartes[i] = 0;
            if (p < static_cast<int>(cartes.size())) {
                Emplacements[k].Cartes[1] = cartes.begin()[p++];
                Emplacements[k].DefinirVisibilite(1, false);
            }
        }
    }
};

TEST_F(DonnePerdueAuConseil, UneTableSansIssueLeDit) {
    // A Deux and a Trois of Carreau never make 13 together.
    NeLaisseQue({2, 3});
    CliqueBarre(XConseil);
    EXPECT_EQ(Etat.Message.Texte, Tx(264));
    EXPECT_FALSE(EtatConseil.ConseilVisible);
}

TEST_F(DonnePerdueAuConseil, UneTableQuiSeGagneEncoreDonneUnConseil) {
    // A Roi goes alone, and a Six with a Sept make 13: the ordinary hint answers, not the verdict.
    NeLaisseQue({13, 6, 7});
    CliqueBarre(XConseil);
    EXPECT_NE(Etat.Message.Texte, Tx(264));
    EXPECT_TRUE(EtatConseil.ConseilVisible || Etat.Message.Texte == Tx(52)) << Etat.Message.Texte;
    EXPECT_FALSE(DonnePerdue());
}

}  // namespace
