// A player's whole session from inside the window, through the real pointer handlers and frame
// loop only: choosing and playing games, undo, redo, hint, description, options, favourites,
// abandoning, another game, and quitting.
#include <cstdio>
#include <functional>
#include <string>

#include "app/clavier.h"
#include "app/evenements.h"
#include "library/listes.h"
#include "model/dump.h"
#include "model/historique.h"
#include "model/regles.h"
#include "model/sens.h"
#include "model/trace.h"
#include "platform/fenetre.h"
#include "render/couleurs.h"
#include "screens/ecrans.h"
#include "tests/ecrans_outils.h"
#include "tests/rendu_outils.h"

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
                int x = 0, y = 0;
                if (c.PlaceSource > 0) {
                    x = DessusPlace(c.PlaceSource).x + 35;
                    y = DessusPlace(c.PlaceSource).y + 50;
                } else {
                    const TSabot& s = Sabots[c.SabotSource];
                    x = s.PositionX + s.Largeur + 10 + 35;
                    y = s.PositionY + 50;
                }
                Glisse(x, y, DessusPlace(c.Destination).x + 35, DessusPlace(c.Destination).y + 50);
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

// The status line's clock keeps one format from the first frame on, and its move count counts
// the player's moves, not the deal.
TEST_F(PartieEcrans, LHorlogeGardeSonFormatEtLesCoupsPartentDeZero) {
    CliqueBarre(80);
    CliqueLigne(1, Indice(1, "CLASSIQUES"));
    ChoisitElement(2, Indice(2, "Solitaire"));
    CliqueLigne(10, 4);
    Clique(554, 444);
    ASSERT_EQ(Jeu.NomPartie, "Solitaire");
    EXPECT_EQ(TempsEcoule.Texte, "00mn 00s");
    EXPECT_EQ(CoupsJoues(), 0);
    AttendDonne();
    Images(150);
    ASSERT_GE(TempsEcoule.Secondes, 1);
    char attendu[16];
    std::snprintf(attendu, sizeof attendu, "%02dmn %02ds", TempsEcoule.Minutes, TempsEcoule.Secondes);
    EXPECT_EQ(TempsEcoule.Texte, attendu);
    EXPECT_EQ(CoupsJoues(), 0);
    ASSERT_TRUE(JoueUnConseil());
    EXPECT_GE(CoupsJoues(), 1);
}

// A game with moves is never thrown away by one press: each way out asks first; a no leaves the
// game as it stood and uncounted, a yes does what was asked and counts the deal lost.
TEST_F(PartieEcrans, UnePartieEntameeNeSePerdPasSansQuestion) {
    const auto joue = [&](const std::string& jeu) {
        if (Jeu.EcranCourant != EcranChoixJeu) CliqueBarre(80);
        CliqueLigne(1, Indice(1, "CLASSIQUES"));
        ChoisitElement(2, Indice(2, jeu));
        CliqueLigne(10, 4);
        Clique(554, 444);
    };
    struct Cas {
        const char* nom;
        std::function<void()> geste;
        std::function<void()> apresOui;
    };
    const Cas cas[] = {
        {"Ctrl+Q", [&] { FormKeyDown('Q', plateforme::ModCtrl); Image(); },
         [&] { EXPECT_TRUE(plateforme::FermetureDemandee()); }},
        {"bouton de fermeture de la fenetre",
         [&] {
             TraiteEvenement(plateforme::Evenement{plateforme::Evenement::Type::BoutonFermeture});
             Image();
         },
         [&] { EXPECT_TRUE(plateforme::FermetureDemandee()); }},
        {"drapeau", [&] { CliqueBarre(730); }, [&] { EXPECT_TRUE(Jeu.TempsDepasse); }},
        {"autre jeu", [&] { joue("Golf"); }, [&] { EXPECT_EQ(Jeu.NomPartie, "Golf"); }},
        {"donne rejouee", [&] { CliqueBarre(795); Clique(140 + 24, 195 + 24); },
         [&] { EXPECT_EQ(CoupsJoues(), 0); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        plateforme::FermeFenetre();
        joue("Solitaire");
        ASSERT_EQ(Jeu.NomPartie, "Solitaire");
        AttendDonne();
        ASSERT_TRUE(JoueUnConseil());
        const std::string table = DumpTable();
        VideTrace();
        c.geste();
        ASSERT_EQ(Jeu.EcranCourant, EcranQuitter);
        Clique(474, 351);  // no
        EXPECT_EQ(Jeu.EcranCourant, AucunEcran);
        EXPECT_EQ(Jeu.NomPartie, "Solitaire");
        EXPECT_EQ(DumpTable(), table);
        EXPECT_FALSE(plateforme::FermetureDemandee());
        Images(5);
        EXPECT_FALSE(TraceContient("donne perdue"));
        c.geste();
        ASSERT_EQ(Jeu.EcranCourant, EcranQuitter);
        Clique(314, 351);  // yes
        Images(5);
        c.apresOui();
        if (!plateforme::FermetureDemandee()) {
            EXPECT_TRUE(TraceContient("donne perdue de Solitaire"));
        }
        for (int i = 0; i < 400 && Jeu.TempsDepasse; ++i) Image();  // the time-up picture goes
        AttendDonne();
    }
    plateforme::FermeFenetre();
}

// A double click on a card sends it to a foundation that takes it, through the real events and
// frames: one move, which one undo takes back whole. A card no foundation takes stays.
TEST_F(PartieEcrans, UnDoubleClicEnvoieLaCarteSurSaFondation) {
    CliqueBarre(80);
    CliqueLigne(1, Indice(1, "CLASSIQUES"));
    ChoisitElement(2, Indice(2, "Solitaire"));
    CliqueLigne(10, 4);
    Clique(554, 444);
    ASSERT_EQ(Jeu.NomPartie, "Solitaire");
    AttendDonne();
    // A deal where a column shows an Ace on top, and another column a card no empty foundation takes.
    int as = 0, autre = 0;
    for (std::uint32_t numero = 1; numero <= 50 && (as == 0 || autre == 0); ++numero) {
        ASSERT_TRUE(LanceDonneNumero(numero));
        AttendDonne();
        as = autre = 0;
        for (int p = DernierePlaceFondation() + 1; p <= NbPlaces; ++p) {
            if (!Emplacements[p].Existe || NombreCartes(Emplacements[p].Cartes) == 0) continue;
            (ValeurCarte(CarteDessus(Emplacements[p].Cartes)) == 1 ? as : autre) = p;
        }
    }
    ASSERT_NE(as, 0);
    ASSERT_NE(autre, 0);
    int colonne = as;
    const TCarte carte = CarteDessus(Emplacements[as].Cartes);
    const auto evenement = [&](plateforme::Evenement::Type type, int clics) {
        plateforme::Evenement e;
        e.type = type;
        e.x = DessusPlace(colonne).x + 35;
        e.y = DessusPlace(colonne).y + 50;
        e.clics = clics;
        TraiteEvenement(e);
        Image();
    };
    const auto doubleClic = [&] {
        using Type = plateforme::Evenement::Type;
        evenement(Type::Deplacement, 1);
        evenement(Type::Appui, 1);
        evenement(Type::Relache, 1);
        evenement(Type::Appui, 2);
        evenement(Type::Relache, 2);
        AttendVols();
    };
    const std::string avant = DumpTable();
    const int coups = CoupsJoues();
    doubleClic();
    EXPECT_EQ(CarteDessus(Emplacements[1].Cartes), carte);
    EXPECT_NE(CarteDessus(Emplacements[as].Cartes), carte);
    EXPECT_EQ(CoupsJoues(), coups + 1);
    CliqueBarre(340);  // undo
    AttendVols();
    EXPECT_EQ(DumpTable(), avant);
    EXPECT_EQ(CoupsJoues(), coups);

    // Nothing takes the other column's card: it stays, and no move is counted.
    colonne = autre;
    doubleClic();
    EXPECT_EQ(DumpTable(), avant);
    EXPECT_EQ(CoupsJoues(), coups);
}

// After loading a saved game, the deal screen says that its deal cannot be replayed, and a
// number typed there deals that deal of the same game.
TEST_F(PartieEcrans, ApresUnChargementLEcranDesDonnesJoueUnNumero) {
    CliqueBarre(80);
    CliqueLigne(1, Indice(1, "CLASSIQUES"));
    ChoisitElement(2, Indice(2, "Solitaire"));
    CliqueLigne(10, 4);
    Clique(554, 444);
    AttendDonne();
    CliqueBarre(275);  // save
    CliqueBarre(210);
    ASSERT_EQ(Jeu.EcranCourant, EcranSauvegardes);
    ASSERT_GT(CompteListe(9), 0);
    ChoisitElement(9, 1);
    Clique(510 + 24, 410 + 24);
    ASSERT_EQ(Jeu.NomPartie, "Solitaire");
    ASSERT_FALSE(Etat.Donne.Connu);

    CliqueBarre(795);
    ASSERT_EQ(Jeu.EcranCourant, EcranDonne);
    Image();
    EXPECT_GT(test::CompteCouleur(150, 155, 450, 180, couleurs::Rouge), 0) << "no word on the screen";
    for (const int touche : {int{'4'}, int{'2'}, 13}) {
        FormKeyDown(touche, 0);
        Image();
    }
    AttendDonne();
    EXPECT_EQ(Jeu.NomPartie, "Solitaire");
    EXPECT_TRUE(Etat.Donne.Connu);
    EXPECT_EQ(Etat.Donne.Numero, 42u);
}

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
    DefileJusqua(2, 248, 350, solitaire);
    // Held, the button goes a screenful at a time: the game shows, not necessarily on the last row.
    EXPECT_LT(Listes[2].Decalage, solitaire);
    EXPECT_GE(Listes[2].Decalage, solitaire - Listes[2].Lignes);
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
    ASSERT_EQ(Jeu.EcranCourant, EcranQuitter);  // the game on the table has a move: asked first
    Clique(314, 351);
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

    // Quitting: abandon (the game has moves: asked first), then the same button asks to quit,
    // and "yes" closes the window.
    plateforme::FermeFenetre();
    CliqueBarre(730);
    ASSERT_EQ(Jeu.EcranCourant, EcranQuitter);
    Clique(314, 351);
    EXPECT_TRUE(Jeu.TempsDepasse);
    CliqueBarre(730);
    ASSERT_EQ(Jeu.EcranCourant, EcranQuitter);
    EXPECT_FALSE(plateforme::FermetureDemandee());
    Clique(314, 351);
    EXPECT_TRUE(plateforme::FermetureDemandee());
    plateforme::FermeFenetre();
}

}  // namespace
