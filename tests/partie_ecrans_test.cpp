// A player's whole session from inside the window, through the real pointer handlers and frame
// loop only: choosing and playing games, undo, redo, hint, description, options, favourites,
// abandoning, another game, and quitting.
#include "library/listes.h"
#include "model/dump.h"
#include "model/trace.h"
#include "platform/fenetre.h"
#include "screens/ecrans.h"
#include "tests/ecrans_outils.h"

namespace {

class PartieEcrans : public test::TestEcrans {
protected:
    void AttendDonne() {
        for (int i = 0; i < 3000 && (Jeu.DonneEnCours || VolCarte.EnVol); ++i) Image();
        ASSERT_FALSE(Jeu.DonneEnCours);
    }
    void AttendVols() {
        for (int i = 0; i < 300 && VolCarte.EnVol; ++i) Image();
        Image();
    }
    // Press at (x0, y0), drag in steps with frames in between, release at (x1, y1).
    void Glisse(int x0, int y0, int x1, int y1) {
        DXMouseMove(x0, y0);
        Image();
        DXMouseMove(x0, y0);
        DXMouseDown(0);
        for (int i = 1; i <= 4; ++i) {
            DXMouseMove(x0 + (x1 - x0) * i / 4, y0 + (y1 - y0) * i / 4);
            Image();
        }
        // Once more after the frame: the frame has found the card under the pointer.
        DXMouseMove(x1, y1);
        DXMouseUp(0);
        AttendVols();
    }
    // Asks for hints from the toolbar, turning the stock while none is found, then plays the
    // first hinted move by dragging its card. False when no move turns up.
    bool JoueUnConseil() {
        for (int essai = 0; essai < 60; ++essai) {
            CliqueBarre(470);
            const TEtatConseil c = EtatConseil;
            if (c.ConseilVisible && c.Destination > 0) {
                const TEmplacement& d = Emplacements[c.Destination];
                int x = 0, y = 0;
                if (c.PlaceSource > 0) {
                    const TEmplacement& s = Emplacements[c.PlaceSource];
                    x = s.LastCartePX + 35;
                    y = s.LastCartePY + 50;
                } else {
                    const TSabot& s = Sabots[c.SabotSource];
                    x = s.PositionX + s.Largeur + 10 + 35;
                    y = s.PositionY + 50;
                }
                Glisse(x, y, d.LastCartePX + 35, d.LastCartePY + 50);
                return true;
            }
            Clique(Sabots[1].PositionX + 35, Sabots[1].PositionY + 50);
            AttendVols();
        }
        return false;
    }
    // Holds the down button of list a until item `indice` is on its last visible row.
    void DefileJusqua(int a, int xBas, int yBas, int indice) {
        DXMouseMove(xBas + 24, yBas + 24);
        Image();
        DXMouseDown(0);
        for (int i = 0; i < 2000 && Listes[a].Decalage + Listes[a].Lignes < indice; ++i) Image();
        DXMouseUp(0);
        Image();
    }
};

TEST_F(PartieEcrans, UneSessionEntiereDepuisLaFenetre) {
    // Start-up without options: the title picture for four seconds, then the table and its
    // toolbar, no game.
    Jeu.ImageDepart = true;
    Jeu.TickImageDepart = plateforme::MaintenantMs();
    Images(300);
    DXMouseMove(test::BoutonBarre(80), test::YBarre);
    Image();
    EXPECT_FALSE(Jeu.SurWidget);
    Images(101);
    EXPECT_FALSE(Jeu.ImageDepart);
    EXPECT_TRUE(Jeu.SurWidget);
    EXPECT_TRUE(Jeu.NomPartie.empty());
    EXPECT_FALSE(Sabots[1].Existe);

    // Game choice: a category, a game found by holding the scroll button, a duration, play.
    CliqueBarre(80);
    ASSERT_EQ(Jeu.EcranCourant, EcranChoixJeu);
    const int classiques = Indice(1, "CLASSIQUES");
    CliqueLigne(1, classiques);
    const int solitaire = Indice(2, "Solitaire");
    ASSERT_GT(solitaire, Listes[2].Lignes);
    DefileJusqua(2, 345, 350, solitaire);
    EXPECT_EQ(Listes[2].Decalage, solitaire - Listes[2].Lignes);
    CliqueLigne(2, solitaire - Listes[2].Decalage);
    CliqueLigne(10, 3);
    ASSERT_EQ(Listes[2].Selection, solitaire);
    Clique(554, 444);
    EXPECT_EQ(Jeu.EcranCourant, AucunEcran);
    EXPECT_EQ(Jeu.NomPartie, "Solitaire");
    EXPECT_EQ(Jeu.LimiteTemps, 10);
    AttendDonne();
    EXPECT_EQ(Jeu.CoupCourant, 1);

    // A move by drag, then undo and redo from the toolbar.
    const std::string avant = DumpTable();
    ASSERT_TRUE(JoueUnConseil());
    const int coup = Jeu.CoupCourant;
    ASSERT_GE(coup, 2);
    const std::string apres = DumpTable();
    ASSERT_NE(apres, avant);
    CliqueBarre(340);
    EXPECT_EQ(Jeu.CoupCourant, coup - 1);
    EXPECT_NE(DumpTable(), apres);
    CliqueBarre(405);
    EXPECT_EQ(Jeu.CoupCourant, coup);
    EXPECT_EQ(DumpTable(), apres);
    EXPECT_EQ(Jeu.NbRetours, 1);

    // The description of the game, then the options: another background and card back.
    CliqueBarre(535);
    EXPECT_EQ(Jeu.EcranCourant, EcranDescription);
    EXPECT_GT(CompteListe(6), 0);
    EXPECT_EQ(Listes[6].Nombre, CompteListe(6));
    Clique(594, 444);
    CliqueBarre(665);
    ASSERT_EQ(Jeu.EcranCourant, EcranOptions);
    CliqueLigne(4, 2);
    CliqueLigne(7, 1);
    EXPECT_EQ(Jeu.NumeroFond, 2);
    EXPECT_EQ(Jeu.NumeroDos, 1);
    Clique(624, 434);
    EXPECT_EQ(Jeu.EcranCourant, AucunEcran);

    // The game becomes a favourite and is started from the favourites.
    CliqueBarre(80);
    EXPECT_EQ(Listes[2].Selection, solitaire);
    Clique(494, 444);
    EXPECT_EQ(Indice(3, "Solitaire"), 1);
    Clique(614, 444);
    CliqueBarre(145);
    ASSERT_EQ(Jeu.EcranCourant, EcranFavoris);
    CliqueLigne(3, 1);
    VideTrace();
    Clique(554, 434);
    EXPECT_EQ(Jeu.EcranCourant, AucunEcran);
    EXPECT_EQ(Jeu.NomPartie, "Solitaire");
    EXPECT_TRUE(TraceContient("Tous les jeux\\Solitaire.qdr"));
    AttendDonne();
    EXPECT_EQ(Jeu.CoupCourant, 1);

    // Abandoned: lost at once, the table emptied two seconds later.
    CliqueBarre(730);
    EXPECT_TRUE(Jeu.TempsDepasse);
    EXPECT_TRUE(Jeu.NomPartie.empty());
    Images(210);
    EXPECT_FALSE(Sabots[1].Existe);

    // Another game of another category, without a time limit.
    CliqueBarre(80);
    CliqueLigne(1, Indice(1, "FREECELLS"));
    CliqueLigne(2, 1);
    CliqueLigne(10, 4);
    Clique(554, 444);
    EXPECT_EQ(Jeu.NomPartie, Listes[2].Items[1]);
    EXPECT_EQ(Jeu.LimiteTemps, 3600);
    AttendDonne();
    ASSERT_TRUE(JoueUnConseil());
    EXPECT_GE(Jeu.CoupCourant, 2);

    // Quitting: abandon, then the same button asks to quit, and "yes" closes the window.
    plateforme::FermeFenetre();
    CliqueBarre(730);
    CliqueBarre(730);
    ASSERT_EQ(Jeu.EcranCourant, EcranQuitter);
    EXPECT_FALSE(plateforme::FermetureDemandee());
    Clique(314, 351);
    EXPECT_TRUE(plateforme::FermetureDemandee());
    plateforme::FermeFenetre();
}

}  // namespace
