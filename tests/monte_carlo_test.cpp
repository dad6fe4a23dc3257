// Monte-Carlo played from its shipped level file: pairs that touch in the grid, closing it up, the win.
#include <string>
#include <vector>

#include "app/demarrage.h"
#include "library/partie.h"
#include "app/pointeur.h"
#include "model/conseil.h"
#include "model/coups_legaux.h"
#include "model/historique.h"
#include "model/joue_coup.h"
#include "model/score.h"
#include "model/verifie_coup.h"
#include "modele_outils.h"
#include "outils_niveau_test.h"
#include "outils_test.h"
#include "platform/encodage.h"
#include "platform/surface.h"

namespace {

using namespace test::modele;

constexpr int Defausse = 1;
constexpr int PremiereCase = 5, DerniereCase = 29;  // the grid, five by five, in reading order
constexpr int Talon = 1;

class MonteCarlo : public test::TestJeu {
protected:
    void SetUp() override {
        test::TestJeu::SetUp();
        ASSERT_TRUE(plateforme::InitialiseSurface(LargeurSurface, HauteurSurface));
        const std::string chemin = test::DossierConstruction() + "bin/Classiques/Monte-Carlo.qdr";
        ASSERT_TRUE(DemarrePartieFichier(plateforme::Utf8VersCp1252(chemin)));
        ASSERT_TRUE(test::JoueDonne());
        Repos();
        TextesNumerotes();
    }
    void TearDown() override { plateforme::TermineSurface(); }

    static void Repos() {
        for (int i = 0; i < 500 && (VolCarte.EnVol || Jeu.DonneEnCours); ++i) test::Image();
        test::Image();
    }
    static std::string Message() { return Etat.Message.Actif ? Etat.Message.Texte : ""; }
    // The grid's cards set by hand, face up, in reading order (0 leaves a place empty); the rest
    // of the grid and the discard emptied.
    static void Grille(const std::vector<TCarte>& cartes) {
        Emplacements[Defausse].Cartes.fill(0);
        for (int p = PremiereCase; p <= DerniereCase; ++p) {
            TEmplacement& e = Emplacements[p];
            e.Cartes.fill(0);
            const std::size_t i = static_cast<std::size_t>(p - PremiereCase);
            if (i < cartes.size()) e.Cartes[1] = cartes[i];
            e.DefinirVisibilite(1, true);
        }
        RemplaceCoupCourant();
    }
    static std::vector<int> LaGrille() {
        std::vector<int> cartes;
        for (int p = PremiereCase; p <= DerniereCase; ++p) cartes.push_back(Emplacements[p].Cartes[1]);
        return cartes;
    }
    static bool Paire(int p, int q) { return CoupAutorise(TCoupJeu::DepuisPlace(p, 1, q)); }
};

// Two cards of a rank leave together when their places touch: side by side, one above the
// other or corner to corner, never across the end of a row.
TEST_F(MonteCarlo, SeulesDeuxCartesDeMemeRangQuiSeTouchentPartent) {
    struct Cas {
        int p, q;
        TCarte a, b;
        bool permise;
        const char* quoi;
    };
    const Cas cas[] = {
        {5, 6, Ca(7), Pi(7), true, "side by side"},
        {5, 10, Ca(7), Pi(7), true, "one above the other"},
        {11, 5, Ca(7), Pi(7), true, "corner to corner"},
        {7, 11, Ca(7), Pi(7), true, "the other diagonal"},
        {9, 10, Ca(7), Pi(7), false, "the end of a row and the start of the next"},
        {5, 7, Ca(7), Pi(7), false, "a place between them"},
        {5, 6, Ca(7), Pi(8), false, "two ranks"},
        {5, Defausse, Ca(7), Pi(7), false, "the discard"},
    };
    for (const Cas& c : cas) {
        Grille({});
        Emplacements[c.p].Cartes[1] = c.a;
        Emplacements[c.q].Cartes[1] = c.b;
        std::string refus;
        EXPECT_EQ(CoupAutorise(TCoupJeu::DepuisPlace(c.p, 1, c.q), &refus), c.permise) << c.quoi;
        if (!c.permise && c.q != Defausse) {
            EXPECT_EQ(refus, "texte 307") << c.quoi;
        }
    }

    // By the pointer: the pair leaves for the discard.
    Grille({Ca(7), Pi(7), Co(9)});
    test::Glisse(test::DessusX(5), test::DessusY(5), test::DessusX(6), test::DessusY(6));
    Repos();
    EXPECT_EQ(Contenu(Defausse), (std::vector<int>{Ca(7), Pi(7)}));
    EXPECT_EQ(Contenu(5).size() + Contenu(6).size(), 0u);
}

// A press on the stock closes the grid up in reading order and fills its end from the stock;
// one undo takes it back; with nothing to close up or fill the press is refused.
TEST_F(MonteCarlo, LeTalonResserreLaGrilleEtLaComplete) {
    Grille({Ca(1), 0, Ca(3), 0, 0, Ca(6), Ca(7), Ca(8), Ca(9), Ca(10), Ca(11), Ca(12), Ca(13), Co(1), Co(2),
            Co(3), Co(4), Co(5), Co(6), Co(7), Co(8), Co(9), Co(10), Co(11), Co(12)});
    const std::vector<int> avant = LaGrille();
    const int talon = NombreCartes(Sabots[Talon].Cartes);
    const std::vector<int> dessus = {Sabots[Talon].Cartes[static_cast<std::size_t>(talon)],
                                     Sabots[Talon].Cartes[static_cast<std::size_t>(talon - 1)],
                                     Sabots[Talon].Cartes[static_cast<std::size_t>(talon - 2)]};
    ASSERT_TRUE(JoueCoup(TCoupJeu::Appui(Talon)));
    const std::vector<int> apres = LaGrille();
    EXPECT_EQ(std::vector<int>(apres.begin(), apres.begin() + 22),
              (std::vector<int>{Ca(1), Ca(3), Ca(6), Ca(7), Ca(8), Ca(9), Ca(10), Ca(11), Ca(12), Ca(13), Co(1),
                                Co(2), Co(3), Co(4), Co(5), Co(6), Co(7), Co(8), Co(9), Co(10), Co(11), Co(12)}));
    EXPECT_EQ(std::vector<int>(apres.begin() + 22, apres.end()), dessus) << "the stock fills the end";
    for (int p = PremiereCase; p <= DerniereCase; ++p) EXPECT_TRUE(Emplacements[p].Visibilite(1)) << p;
    EXPECT_EQ(NombreCartes(Sabots[Talon].Cartes), talon - 3);

    ASSERT_TRUE(AnnuleCoup());
    EXPECT_EQ(LaGrille(), avant);
    EXPECT_EQ(NombreCartes(Sabots[Talon].Cartes), talon);

    ASSERT_TRUE(RefaitCoup());
    std::string refus;
    EXPECT_FALSE(CoupAutorise(TCoupJeu::Appui(Talon), &refus)) << "a full grid has nothing to close up";
    EXPECT_EQ(refus, "texte 309");
}

// Won once every card has left: the grid empty is not enough while the stock holds cards. With
// the stock empty, a press still closes the grid up, and a hint says so when no pair touches.
TEST_F(MonteCarlo, GagneQuandToutesLesCartesSontParties) {
    Grille({});
    VerifieVictoire();
    EXPECT_FALSE(Jeu.PartieGagnee) << "the stock still holds cards";

    Sabots[Talon].Cartes.fill(0);
    Grille({Ca(5), Co(9), 0, 0, 0, 0, 0, 0, Pi(9), Tr(5)});
    EXPECT_FALSE(Paire(6, 13)) << "the Neufs do not touch yet";
    Conseil();
    EXPECT_EQ(Message(), "texte 308");
    ASSERT_TRUE(JoueCoup(TCoupJeu::Appui(Talon)));
    EXPECT_EQ(LaGrille(), (std::vector<int>{Ca(5), Co(9), Pi(9), Tr(5), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                            0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(CoupsLegaux().size(), 2u) << "the Neufs either way";
    ASSERT_TRUE(JoueCoup(TCoupJeu::DepuisPlace(6, 1, 7)));
    ASSERT_TRUE(JoueCoup(TCoupJeu::Appui(Talon)));
    ASSERT_TRUE(JoueCoup(TCoupJeu::DepuisPlace(6, 1, 5)));
    VerifieVictoire();
    EXPECT_TRUE(Jeu.PartieGagnee);
}

}  // namespace
