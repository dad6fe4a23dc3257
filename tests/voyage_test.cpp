// Journeys played through the real map, pointer and frame loop: paying, prizes, refusals,
// the two ends of a journey, a step that times out, and a journey saved and reloaded.
#include <cstring>
#include <string>

#include "app/evenements.h"
#include "ecrans_outils.h"
#include "library/partie.h"
#include "library/sauvegarde.h"
#include "library/voyage.h"
#include "model/hasard.h"
#include "model/message.h"
#include "screens/ecrans.h"

namespace {

TCaseVoyage& Case(int c, int r) { return Etat.CarteVoyage[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]; }

class Voyages : public test::TestEcrans {
protected:
    // Journey `texte` chosen in category AAAVOYAGE and started with the play button.
    void Commence(int texte) {
        CliqueBarre(80);
        CliqueLigne(1, Indice(1, "AAAVOYAGE"));
        const int ligne = Indice(2, Tx(texte));
        ASSERT_GT(ligne, 0);
        ChoisitElement(2, ligne);
        Clique(554, 444);
        ASSERT_TRUE(Etat.Voyage.CarteAffichee);
    }
    // A press on cell (c, r) of the map, then the frames of the traveller's flight.
    void VaSur(int c, int r) {
        Clique(50 + 50 * c + 25, 100 + 50 * r + 25);
        for (int i = 0; i < 400 && VolCarte.EnVol; ++i) Image();
        for (int i = 0; i < 3000 && Jeu.DonneEnCours; ++i) Image();
    }
    // The step's game given up from the toolbar, saying yes when a game with moves asks; two
    // seconds later the step ends.
    void Abandonne() {
        CliqueBarre(730);
        if (Jeu.EcranCourant == EcranQuitter) Clique(314, 351);
        Images(210);
    }
};

TEST_F(Voyages, UnVoyageSurLaCarte) {
    Commence(40);
    TVoyage& v = Etat.Voyage;
    EXPECT_EQ(Etat.Message.Texte, Tx(31));
    EXPECT_EQ(v.CaseX, 0);
    EXPECT_EQ(v.CaseY, 0);
    EXPECT_GE(v.Argent, 200);
    EXPECT_LT(v.Argent, 400);
    EXPECT_FALSE(Case(5, 5).Jeu.Longueur == 0);

    // Too dear: text 92 and no move.
    v.Argent = 30;
    Case(1, 0).Cout = 31;
    Clique(50 + 50 + 25, 125);
    EXPECT_EQ(Etat.Message.Texte, Tx(92));
    EXPECT_FALSE(VolCarte.EnVol);
    EXPECT_EQ(v.CaseX, 0);

    // A cell that is no neighbour does nothing.
    Clique(50 + 50 * 5 + 25, 125 + 50 * 5);
    EXPECT_FALSE(VolCarte.EnVol);

    // Exactly the money: paid, leaving 0, and the cell's game starts.
    Case(1, 0).Cout = 30;
    VaSur(1, 0);
    EXPECT_EQ(v.CaseX, 1);
    EXPECT_EQ(v.Argent, 0);
    EXPECT_FALSE(v.CarteAffichee);
    EXPECT_TRUE(v.PartieEnCours);
    const std::string jeu(Case(1, 0).Jeu.Texte, Case(1, 0).Jeu.Longueur);
    EXPECT_EQ(Jeu.NomPartie, jeu);
    EXPECT_TRUE(Sabots[1].Existe || Emplacements[1].Existe);

    // Won: the press after the win pays the prize and brings the map back.
    Case(1, 0).Prime = 77;
    Jeu.PartieGagnee = true;
    Clique(600, 400);
    EXPECT_EQ(v.Argent, 77);
    EXPECT_TRUE(v.CarteAffichee);
    EXPECT_FALSE(v.PartieEnCours);

    // Arrival: the destination's game, lost, ends the journey when the money still pays a neighbour.
    v.DestinationX = 2;
    v.DestinationY = 0;
    Case(2, 0).Cout = 7;
    VaSur(2, 0);
    ASSERT_TRUE(v.PartieEnCours);
    EXPECT_EQ(v.Argent, 70);
    for (const auto& [c, r] : {std::pair{1, 0}, {3, 0}, {2, 1}}) Case(c, r).Cout = 70;
    Abandonne();
    EXPECT_TRUE(v.Arrive);
    EXPECT_FALSE(v.SansArgent);
    EXPECT_FALSE(v.CarteAffichee);
    EXPECT_EQ(Jeu.Categorie, "AAAVOYAGE");
}

TEST_F(Voyages, UneCarteEnVolQuandLeVoyageCommenceNEstPasLeVoyageur) {
    // A game being dealt, a card of it in the air, when the journey starts.
    ASSERT_TRUE(DemarrePartieFichier(Etat.DossierProgramme + "bin\\Classiques\\Golf.qdr"));
    for (int i = 0; i < 20 && !VolCarte.EnVol; ++i) Image();
    ASSERT_TRUE(VolCarte.EnVol);
    ASSERT_TRUE(DebutVoyage(Tx(40)));
    TVoyage& v = Etat.Voyage;
    const int argent = v.Argent;
    Images(300);
    // The traveller has not moved nor paid, and no step started.
    EXPECT_EQ(v.CaseX, 0);
    EXPECT_EQ(v.CaseY, 0);
    EXPECT_EQ(v.Argent, argent);
    EXPECT_TRUE(v.CarteAffichee);
    EXPECT_FALSE(v.PartieEnCours);
    EXPECT_FALSE(VolCarte.EnVol);
}

// A journey needs no mouse: Tab brings the focus onto a cell the traveller can reach, Enter
// flies there and pays the way, as a press would.
TEST_F(Voyages, LeVoyageurSeDeplaceAuClavier) {
    constexpr int Tab = 0x09, Entree = 0x0D;
    Commence(40);
    TVoyage& v = Etat.Voyage;
    ASSERT_EQ(v.CaseX, 0);
    ASSERT_EQ(v.CaseY, 0);
    v.Argent = 500;
    Case(0, 1).Cout = 12;
    const auto touche = [&](int code) {
        plateforme::Evenement e;
        e.type = plateforme::Evenement::Type::Touche;
        e.code = code;
        TraiteEvenement(e);
        Image();
    };
    // The cell below the traveller, (0, 1), lies at (50, 150) on the map.
    for (int i = 0; i < 40 && !(Etat.Focus.Visible && Etat.Focus.X == 50 && Etat.Focus.Y == 150); ++i) touche(Tab);
    ASSERT_TRUE(Etat.Focus.Visible);
    ASSERT_EQ(Etat.Focus.Y, 150);
    touche(Entree);
    for (int i = 0; i < 400 && VolCarte.EnVol; ++i) Image();
    EXPECT_EQ(v.CaseX, 0);
    EXPECT_EQ(v.CaseY, 1);
    EXPECT_EQ(v.Argent, 500 - 12);
    EXPECT_TRUE(v.PartieEnCours);
}

TEST_F(Voyages, PlusDArgentOuTempsEcouleFinissentLEtape) {
    Commence(42);
    TVoyage& v = Etat.Voyage;
    EXPECT_EQ(v.CaseX, 3);
    EXPECT_EQ(v.CaseY, 4);

    // A step that runs out of time ends by itself and brings the map back.
    v.Argent = 500;
    VaSur(4, 4);
    ASSERT_TRUE(v.PartieEnCours);
    TempsEcoule.Minutes = static_cast<std::uint8_t>(Jeu.LimiteTemps);
    Image();
    EXPECT_TRUE(Jeu.TempsDepasse);
    Images(210);
    EXPECT_TRUE(v.CarteAffichee);
    EXPECT_FALSE(v.PartieEnCours);

    // Whatever is left pays no neighbour after the next step: out of money.
    for (int c = 0; c < ColonnesVoyage; ++c)
        for (int r = 0; r < RangeesVoyage; ++r) Case(c, r).Cout = 200;
    Case(5, 4).Cout = 10;
    v.Argent = 10;
    VaSur(5, 4);
    ASSERT_TRUE(v.PartieEnCours);
    Abandonne();
    EXPECT_TRUE(v.SansArgent);
    EXPECT_FALSE(v.Arrive);
    EXPECT_FALSE(v.CarteAffichee);
}

TEST_F(Voyages, UnVoyageSauveRevientAvecSaCarteEtSonArgent) {
    Commence(47);
    TVoyage& v = Etat.Voyage;
    v.Argent = 321;
    const TCarteVoyage carte = Etat.CarteVoyage;
    CliqueBarre(275);
    EXPECT_EQ(Etat.Message.Texte, Tx(61));
    ASSERT_NE(Listes[9].Items[1].find(Tx(60)), std::string::npos);

    // Another journey, then the saved one reloaded from screen 7.
    Commence(40);
    CliqueBarre(210);
    CliqueLigne(9, 1);
    Clique(510 + 24, 410 + 24);
    EXPECT_EQ(Etat.Message.Texte, Tx(62));
    EXPECT_TRUE(v.CarteAffichee);
    EXPECT_EQ(v.Argent, 321);
    EXPECT_EQ(v.CaseX, 10);
    EXPECT_EQ(v.CaseY, 3);
    EXPECT_EQ(std::memcmp(&Etat.CarteVoyage, &carte, sizeof carte), 0);
    EXPECT_EQ(Listes[4].Selection, 51);

    // During a step's game, the journey's own background comes back.
    v.Argent = 500;
    VaSur(11, 3);
    ASSERT_TRUE(v.PartieEnCours);
    for (int i = 0; i < 3000 && Jeu.DonneEnCours; ++i) Image();
    CliqueBarre(275);
    Commence(40);
    CliqueBarre(210);
    CliqueLigne(9, 2);
    Clique(510 + 24, 410 + 24);
    EXPECT_TRUE(v.PartieEnCours);
    EXPECT_EQ(Listes[4].Selection, v.Fond);
    EXPECT_EQ(v.Fond, 7);
}

// Each run draws journeys of its own: the generator is seeded as the program starts, so the first
// journey of a run follows that run's clock, and comes back under the same one.
TEST_F(Voyages, LePremierVoyageDUnLancementSuitSonHorloge) {
    const auto premierVoyage = [&](std::uint32_t graine) {
        FixeEtatHasard(0);  // as in a process just started
        plateforme::FixeGraine(graine);
        InitialiseVariables();
        Commence(41);
        std::string tirage = std::to_string(Etat.Voyage.Argent);
        for (int c = 0; c < ColonnesVoyage; ++c)
            for (int r = 0; r < RangeesVoyage; ++r)
                tirage += " " + std::to_string(Case(c, r).Cout) + "/" + std::to_string(Case(c, r).Prime);
        return tirage;
    };
    const std::string premier = premierVoyage(1);
    EXPECT_NE(premierVoyage(2), premier);
    EXPECT_EQ(premierVoyage(1), premier);
}

// Row 8 of the map is neither shown nor entered: its cost cannot keep a traveller on row 7 from
// running out of money with no cell to pay for.
TEST_F(Voyages, LaRangeeCacheeNeRetientPasLeVoyageur) {
    Commence(46);
    TVoyage& v = Etat.Voyage;
    ASSERT_EQ(v.CaseX, 12);
    ASSERT_EQ(v.CaseY, 6);
    Case(12, 7).Cout = 10;
    v.Argent = 30;
    VaSur(12, 7);
    ASSERT_TRUE(v.PartieEnCours);
    for (const auto& [c, r] : {std::pair{11, 7}, {13, 7}, {12, 6}}) Case(c, r).Cout = 50;
    Case(12, 8).Cout = 5;
    Abandonne();
    EXPECT_TRUE(v.SansArgent);
    EXPECT_FALSE(v.CarteAffichee);
}

}  // namespace
