// Game start and the frames around it: layout scaling, time limit, card faces, first activation,
// title picture, time limit and the emptying of a timed-out table.
#include "app/boucle.h"
#include "app/demarrage.h"
#include "app/pointeur.h"
#include "library/partie.h"
#include "outils_niveau_test.h"
#include "outils_test.h"
#include "platform/surface.h"

namespace {

TEST(EchelleNiveau, PlusProcheEntierEtMoitiesVersLePair) {
    struct Cas {
        int niveau, x, y;
    };
    const Cas cas[] = {
        {100, 146, 108},    // 146.5 goes down to the even 146; 107.67 -> 108
        {3, 4, 3},          // 4.395 -> 4; 3.23 -> 3
        {0, 0, 0},
        {300, 440, 323},    // 439.5 goes up to the even 440; 323 exactly
        {150, 220, 162},    // 219.75 -> 220; 161.5 goes up to the even 162
        {450, 659, 484},    // 659.25 -> 659; 484.5 goes down to the even 484
        {-100, -146, -108}, // halves go to even below zero too
        {849, 1244, 914},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(EchelleX(c.niveau), c.x) << c.niveau;
        EXPECT_EQ(EchelleY(c.niveau), c.y) << c.niveau;
    }
}

class DemarrageJeu : public test::TestJeu {
protected:
    void SetUp() override {
        test::TestJeu::SetUp();
        ASSERT_TRUE(plateforme::InitialiseSurface(LargeurSurface, HauteurSurface));
        dossier = test::DossierTemporaire();
    }
    void TearDown() override { plateforme::TermineSurface(); }

    std::string EcritNiveau(const std::string& contenu) {
        const std::string chemin = dossier + "niveau" + std::to_string(++numero) + ".qdr";
        test::EcritFichier(chemin, contenu);
        return chemin;
    }

    std::string dossier;
    int numero = 0;
};

TEST_F(DemarrageJeu, PartieChoisieDepartEchelonneLesPositionsDeTousLesEnregistrements) {
    const std::string chemin = EcritNiveau(
        "[LEVEL DATA]\nFamille=1\n"
        "[SABOT 1]\nExiste=1\nPositionX=150\nPositionY=450\nLargeur=71\nHauteur=101\n"
        "[SABOT 2]\nExiste=0\nPositionX=3\nPositionY=100\n"
        "[PLACE 1]\nExiste=1\nPositionX=100\nPositionY=100\nLargeur=71\nHauteur=101\nEcart=17\n"
        "[PLACE 2]\nExiste=1\nPositionX=3\nPositionY=0\n"
        "[PLACE 36]\nExiste=0\nPositionX=300\nPositionY=150\n");
    PartieChoisieDepart(chemin);
    struct Attendu {
        int place, x, y;
    };
    const Attendu places[] = {{1, 146, 108}, {2, 4, 0}, {36, 440, 162}};
    for (const Attendu& a : places) {
        EXPECT_EQ(+Emplacements[a.place].PositionX, a.x) << "place " << a.place;
        EXPECT_EQ(+Emplacements[a.place].PositionY, a.y) << "place " << a.place;
    }
    EXPECT_EQ(Sabots[1].PositionX, 220);
    EXPECT_EQ(Sabots[1].PositionY, 484);
    EXPECT_EQ(Sabots[2].PositionX, 4);
    EXPECT_EQ(Sabots[2].PositionY, 108);
    // Sizes and spacing stay in pixels as written.
    EXPECT_EQ(Emplacements[1].Largeur, 71);
    EXPECT_EQ(Emplacements[1].Hauteur, 101);
    EXPECT_EQ(Emplacements[1].Ecart, 17);
    EXPECT_EQ(Sabots[1].Largeur, 71);
    EXPECT_TRUE(Jeu.DonneEnCours);
}

TEST_F(DemarrageJeu, LimiteDeTempsSelonLOptionDeDuree) {
    const std::string chemin = EcritNiveau("[LEVEL DATA]\nFamille=1\n");
    const std::pair<int, int> cas[] = {{0, 2}, {1, 2}, {2, 5}, {3, 10}, {4, 3600}, {5, 2}, {-1, 2}};
    for (const auto& [option, limite] : cas) {
        Jeu.LimiteTemps = 77;
        Jeu.OptionDuree = option;
        PartieChoisieDepart(chemin);
        EXPECT_EQ(Jeu.LimiteTemps, limite) << "option " << option;
    }
}

TEST_F(DemarrageJeu, UnePartieDeLaLigneDeCommandeEstSansLimiteDeTemps) {
    Jeu.OptionDuree = 1;
    Listes[10].Selection = 1;
    DemarrePartieFichier(EcritNiveau(test::NiveauClassique()));
    EXPECT_EQ(Jeu.LimiteTemps, 3600);
    EXPECT_EQ(Jeu.OptionDuree, 4);
    EXPECT_EQ(Listes[10].Selection, 4);
    EXPECT_FALSE(Jeu.NomPartie.empty());
    ASSERT_TRUE(test::JoueDonne());
    // Two minutes later the game goes on.
    TempsEcoule.Minutes = 2;
    DXTimer1Timer();
    EXPECT_FALSE(Jeu.TempsDepasse);
}

TEST_F(DemarrageJeu, LesFacesSontRechargeesSeulementQuandLeJeuDeCartesChange) {
    // The program folder is empty, so each face the loader looks for is logged as absent.
    Etat.DossierProgramme = dossier;
    Niveau.CartesTypes = 1;
    const std::string jeu3 = EcritNiveau("[LEVEL DATA]\nCartesTypes=3\n");
    PartieChoisieDepart(jeu3);
    EXPECT_TRUE(TraceContient("cards3\\0.bmp"));
    VideTrace();
    PartieChoisieDepart(jeu3);
    EXPECT_FALSE(TraceContient("cards"));
    PartieChoisieDepart(EcritNiveau("[LEVEL DATA]\nCartesTypes=1\n"));
    EXPECT_TRUE(TraceContient("cards\\0.bmp"));
}

TEST_F(DemarrageJeu, LaPremiereActivationSeuleChargeLInterfaceEtLanceLImageDeTitre) {
    Jeu.ImageDepart = true;
    FormActivate();
    EXPECT_TRUE(Etat.Active);
    EXPECT_EQ(Jeu.TickImageDepart, 100000u);
    EXPECT_TRUE(TraceContient("charge fond index 50"));
    VideTrace();
    plateforme::AvanceHorloge(5000);
    FormActivate();
    EXPECT_EQ(Jeu.TickImageDepart, 100000u);
    EXPECT_TRUE(LignesTrace().empty());
}

// A game from the command line has no title: its picture is not even read, the table's is.
TEST_F(DemarrageJeu, SansImageDeTitreLeFondDeLaTableEstChargeSeul) {
    Jeu.ImageDepart = false;
    Jeu.NumeroFond = 2;
    FormActivate();
    EXPECT_FALSE(TraceContient("charge fond index 50"));
    EXPECT_TRUE(TraceContient("charge fond index 2"));
}

TEST_F(DemarrageJeu, LImageDeTitreDureQuatreSecondesOuJusquAuPremierAppui) {
    Jeu.ImageDepart = true;
    Jeu.TickImageDepart = plateforme::MaintenantMs();
    plateforme::AvanceHorloge(4000);
    DXTimer1Timer();
    EXPECT_TRUE(Jeu.ImageDepart);
    plateforme::AvanceHorloge(1);
    DXTimer1Timer();
    EXPECT_FALSE(Jeu.ImageDepart);

    // A press during the title hides it, and the same press still turns the stock under it
    // (below the toolbar, which lies over the top of the stock).
    PartieChoisieDepart(EcritNiveau(test::NiveauClassique()));
    ASSERT_TRUE(test::JoueDonne());
    Jeu.ImageDepart = true;
    Jeu.TickImageDepart = plateforme::MaintenantMs();
    DXMouseMove(Sabots[1].PositionX + 30, Sabots[1].PositionY + 80);
    DXMouseDown(0);
    EXPECT_FALSE(Jeu.ImageDepart);
    EXPECT_EQ(NombreCartes(Sabots[1].CartesRetournees), 1);
}

TEST_F(DemarrageJeu, LeTempsEcouleVideLaTableDeuxSecondesPlusTard) {
    Jeu.NomPartie = "Colonnes";
    PartieChoisieDepart(EcritNiveau(test::NiveauClassique()));
    ASSERT_TRUE(test::JoueDonne());
    TempsEcoule.Minutes = 2;
    DXTimer1Timer();
    const std::uint32_t depasse = plateforme::MaintenantMs();
    EXPECT_TRUE(Jeu.TempsDepasse);
    EXPECT_EQ(Jeu.TickTempsDepasse, depasse);
    EXPECT_TRUE(Jeu.NomPartie.empty());

    plateforme::HorlogeManuelle(depasse + 2000);
    DXTimer1Timer();
    EXPECT_TRUE(Emplacements[5].Existe);
    plateforme::HorlogeManuelle(depasse + 2001);
    DXTimer1Timer();
    EXPECT_FALSE(Emplacements[5].Existe);
    EXPECT_FALSE(Sabots[1].Existe);
    EXPECT_FALSE(Jeu.TempsDepasse);
}

TEST_F(DemarrageJeu, LEcartSuitLeNombreDeCartes) {
    PartieChoisieDepart(EcritNiveau(test::NiveauClassique()));
    ASSERT_TRUE(test::JoueDonne());
    TEmplacement& colonne = Emplacements[11];
    while (NombreCartes(colonne.Cartes) < 13) EmpilerCarte(colonne.Cartes, 1);
    EXPECT_EQ(EcartPlace(11), 13);
    const int y13 = DessusPlace(11).y;
    EmpilerCarte(colonne.Cartes, 2);
    EXPECT_EQ(EcartPlace(11), 10);
    // The whole column closes up at once: the 14th card sits 13 * 10 below the first.
    EXPECT_EQ(DessusPlace(11).y, colonne.PositionY + 130);
    EXPECT_LT(DessusPlace(11).y, y13);
}

}  // namespace
