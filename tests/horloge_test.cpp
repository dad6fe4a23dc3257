// L'Horloge played from its shipped level file: by the pointer, the keyboard, the hint and the rules interface.
#include <cstring>
#include <string>
#include <vector>

#include "app/demarrage.h"
#include "library/partie.h"
#include "app/jeu_clavier.h"
#include "app/pointeur.h"
#include "model/conseil.h"
#include "model/coups_legaux.h"
#include "model/historique.h"
#include "model/jeu_horloge.h"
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

constexpr int PileDesRois = 13;
constexpr int Espace = 0x20, Tab = 0x09;

class Horloge : public test::TestJeu {
protected:
    void SetUp() override {
        test::TestJeu::SetUp();
        ASSERT_TRUE(plateforme::InitialiseSurface(LargeurSurface, HauteurSurface));
        const std::string chemin = test::DossierConstruction() + "bin/Classiques/L'Horloge.qdr";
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
    // Cards of a pile set by hand, bottom to top, all face down as the deal leaves them.
    static void Cachees(int p, std::initializer_list<TCarte> cartes) {
        TEmplacement& e = Emplacements[p];
        e.Cartes.fill(0);
        int i = 1;
        for (TCarte c : cartes) e.Cartes[static_cast<std::size_t>(i++)] = c;
        for (int j = 1; j <= 53; ++j) e.DefinirVisibilite(j, false);
    }
    // A press of the left button on the top card of pile p, where a player sees it.
    static void Presse(int p) {
        test::PointeSur(test::DessusX(p), test::DessusY(p));
        DXMouseDown(0);
        DXMouseUp(0);
        Repos();
    }
    static bool FaceVisible(int p, int i) { return Emplacements[p].Visibilite(i); }
};

// Only the pile marked turns: its top card goes face up under the pile of its rank, which is
// marked next; a press elsewhere moves nothing and says which pile to turn. Undo and redo follow.
TEST_F(Horloge, LaCarteRetourneeVaSousLaPileDeSonRang) {
    for (int p = 1; p <= PileDesRois; ++p) {
        ASSERT_EQ(NombreCartes(Emplacements[p].Cartes), 4) << "pile " << p;
        for (int i = 1; i <= 4; ++i) EXPECT_FALSE(FaceVisible(p, i)) << "pile " << p;
    }
    EXPECT_EQ(PileARetourner(), PileDesRois) << "the Rois' pile is turned first";
    Cachees(PileDesRois, {Tr(1), Pi(9), Ca(13), Co(5)});
    Cachees(5, {Tr(2), Tr(3), Tr(4), Pi(12)});
    RemplaceCoupCourant();
    const TTableau avant = Etat.Table;

    Presse(5);
    EXPECT_EQ(Message(), "texte 300");
    EXPECT_EQ(Contenu(5), (std::vector<int>{Tr(2), Tr(3), Tr(4), Pi(12)})) << "nothing moves";

    Presse(PileDesRois);
    EXPECT_EQ(Contenu(PileDesRois), (std::vector<int>{Tr(1), Pi(9), Ca(13)}));
    EXPECT_FALSE(FaceVisible(PileDesRois, 3)) << "the next card waits for its turn";
    EXPECT_EQ(Contenu(5), (std::vector<int>{Co(5), Tr(2), Tr(3), Tr(4), Pi(12)}));
    EXPECT_TRUE(FaceVisible(5, 1));
    EXPECT_FALSE(FaceVisible(5, 5));
    EXPECT_EQ(PileARetourner(), 5);

    Presse(5);
    EXPECT_EQ(Contenu(12).front(), Pi(12)) << "the Dame goes under the pile of noon";
    EXPECT_EQ(PileARetourner(), 12);

    ASSERT_TRUE(AnnuleCoup());
    ASSERT_TRUE(AnnuleCoup());
    EXPECT_EQ(std::memcmp(&Etat.Table, &avant, sizeof avant), 0);
    EXPECT_EQ(PileARetourner(), PileDesRois);
    ASSERT_TRUE(RefaitCoup());
    EXPECT_EQ(PileARetourner(), 5);
}

// The rules interface knows one move, the pile marked. The fourth Roi ends the game: lost while
// cards lie face down, won when it is the last card turned.
TEST_F(Horloge, LeQuatriemeRoiFinitLaPartie) {
    Cachees(PileDesRois, {Ca(13), Co(13), Pi(13), Tr(13)});
    RemplaceCoupCourant();
    EXPECT_EQ(CoupsLegaux(), (std::vector<TCoupJeu>{TCoupJeu::Choix(PileDesRois)}));
    std::string refus;
    EXPECT_FALSE(CoupAutorise(TCoupJeu::Choix(1), &refus));
    EXPECT_EQ(refus, "texte 300");
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(JoueCoup(TCoupJeu::Choix(PileDesRois))) << i;
    EXPECT_TRUE(CoupsLegaux().empty());
    EXPECT_EQ(Message(), "texte 264");
    VerifieVictoire();
    EXPECT_FALSE(Jeu.PartieGagnee);

    // Each pile holds the four cards of the next hour, the noon pile the Rois: every card turns.
    for (int p = 1; p <= PileDesRois; ++p) {
        const int r = p % PileDesRois + 1;
        Cachees(p, {Ca(r), Co(r), Pi(r), Tr(r)});
    }
    RemplaceCoupCourant();
    for (int i = 0; i < 52; ++i) {
        VerifieVictoire();
        ASSERT_FALSE(Jeu.PartieGagnee) << i;
        ASSERT_TRUE(JoueCoup(TCoupJeu::Choix(PileARetourner()))) << i;
    }
    VerifieVictoire();
    EXPECT_TRUE(Jeu.PartieGagnee);
}

// Space turns the pile marked wherever the keyboard focus stands; the hint points at that pile.
TEST_F(Horloge, LEspaceEtLeConseilVontALaPileMarquee) {
    Conseil();
    EXPECT_TRUE(EtatConseil.ConseilVisible);
    EXPECT_EQ(EtatConseil.PlaceSource, PileDesRois);
    EXPECT_EQ(Message(), "texte 300");

    const int rang = ValeurCarte(CarteDessus(Emplacements[PileDesRois].Cartes));
    ToucheDeJeu(Tab, 0, false);
    ToucheDeJeu(Tab, 0, false);
    ToucheDeJeu(Espace, 0, false);
    Repos();
    EXPECT_EQ(NombreCartes(Emplacements[PileDesRois].Cartes), rang == PileDesRois ? 4 : 3);
    EXPECT_TRUE(FaceVisible(rang, 1));
    EXPECT_EQ(PileARetourner(), rang);
}

}  // namespace
