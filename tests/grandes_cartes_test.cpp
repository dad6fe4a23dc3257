// The enlarged table of the shipped games: it fills the room, keeps every card of a long column on
// the table, and the pointer finds and drops cards where they are drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>

#include "library/remises.h"
#include "library/partie.h"
#include "library/sauvegarde.h"
#include "model/dump.h"
#include "model/sens.h"
#include "platform/fenetre.h"
#include "platform/lecture_fenetre.h"
#include "platform/surface.h"
#include "platform/systeme.h"
#include "render/carte_sous_pointeur.h"
#include "tests/compte_allocations.h"
#include "tests/ecrans_outils.h"

namespace {

class GrandesCartes : public test::TestEcrans {
protected:
    void Demarre(const std::string& niveau) {
        Jeu.NomPartie = niveau;
        PartieChoisieDepart(Etat.DossierProgramme + "bin/" + niveau + ".qdr");
        RemiseCompteurs();
        for (int i = 0; i < 3000 && (Jeu.DonneEnCours || VolCarte.EnVol); ++i) Image();
        ASSERT_FALSE(Jeu.DonneEnCours);
    }
    // The first place spreading downwards, as the columns of these games do.
    static int Colonne() {
        for (int p = 1; p <= NbPlaces; ++p)
            if (Emplacements[p].Existe && Emplacements[p].Sens == SensBas) return p;
        return 0;
    }
    static bool SeChevauchent(const TEmplacement& e, const TEmplacement& f) {
        return e.PositionX < f.PositionX + LargeurCarte && f.PositionX < e.PositionX + LargeurCarte &&
               e.PositionY < f.PositionY + HauteurCarte && f.PositionY < e.PositionY + HauteurCarte;
    }
    // Puts card c face up on top of place p.
    static void Pose(int p, TCarte c) {
        TEmplacement& e = Emplacements[p];
        EmpilerCarte(e.Cartes, c);
        e.DefinirVisibilite(NombreCartes(e.Cartes), true);
    }
};

TEST_F(GrandesCartes, LaTableRempliSaPlaceEtUneLongueColonneYResteEntiere) {
    ASSERT_TRUE(Jeu.GrandesCartes) << "l'option est active par defaut";
    // The width the cards reach, at least that of another patience game's cards in the same window
    // (108 pixels of the table for Klondike and Spider, 90 for FreeCell, in a window of 1244 x 700
    // or 1920 x 1080).
    const struct {
        const char* niveau;
        int largeurMin;
    } cas[] = {{"Classiques/Solitaire", 109}, {"FreeCells/FreeCell", 91}, {"Classiques/Araignée", 109}};
    for (const auto& [niveau, largeurMin] : cas) {
        SCOPED_TRACE(niveau);
        // Places the level lays over one another, like Araignée's fan of completed suits: one heap
        // each, whose places may overlap further once the cards grow.
        Jeu.GrandesCartes = false;
        Demarre(niveau);
        std::array<int, NbPlaces + 1> tas{};
        for (int q = 1; q <= NbPlaces; ++q) tas[static_cast<std::size_t>(q)] = q;
        for (int q = 1; q <= NbPlaces; ++q)
            for (int r = q + 1; r <= NbPlaces; ++r)
                if (Emplacements[q].Existe && Emplacements[r].Existe && SeChevauchent(Emplacements[q], Emplacements[r]))
                    tas[static_cast<std::size_t>(r)] = tas[static_cast<std::size_t>(q)];
        Jeu.GrandesCartes = true;
        Demarre(niveau);
        EXPECT_GE(LargeurCarte, largeurMin);
        EXPECT_EQ(HauteurCarte, (LargeurCarte * 101 + 35) / 71);
        const int p = Colonne();
        ASSERT_NE(p, 0);
        Image();
        // The deal's columns show a quarter of each card where the room allows it, and the cards
        // grew more than the spaces between places without any two places meeting.
        for (int q = 1; q <= NbPlaces; ++q) {
            const TEmplacement& e = Emplacements[q];
            if (!e.Existe) continue;
            const int n = NombreCartes(e.Cartes);
            if (e.Sens == SensBas && n > 1 && e.PositionY + (n - 1) * (HauteurCarte / 4) + HauteurCarte <= BasTable) {
                EXPECT_EQ(EcartPlace(q), HauteurCarte / 4) << q;
            }
            for (int r = q + 1; r <= NbPlaces; ++r) {
                const TEmplacement& f = Emplacements[r];
                if (!f.Existe) continue;
                const bool memeTas = tas[static_cast<std::size_t>(q)] == tas[static_cast<std::size_t>(r)];
                if (!memeTas) {
                    EXPECT_FALSE(SeChevauchent(e, f)) << q << " et " << r;
                }
                // The fan stays one: its neighbours still overlap.
                if (memeTas && r == q + 1) {
                    EXPECT_TRUE(SeChevauchent(e, f)) << q << " et " << r;
                }
            }
        }
        // A column as long as a game can make it: twenty-six more cards.
        for (int k = 0; k < 26 && NombreCartes(Emplacements[p].Cartes) < 40; ++k) Pose(p, static_cast<TCarte>(1 + k % 52));
        Image();
        for (int q = 1; q <= NbPlaces; ++q) {
            const TEmplacement& e = Emplacements[q];
            if (!e.Existe || NombreCartes(e.Cartes) == 0) continue;
            SCOPED_TRACE(q);
            // The top card, where the drawing put it, lies wholly within the table's room.
            const Coin dessus = DessusPlace(q);
            EXPECT_GE(dessus.x, GaucheTable);
            EXPECT_GE(dessus.y, HautTable);
            EXPECT_LE(dessus.x + LargeurCarte, DroiteTable);
            EXPECT_LE(dessus.y + HauteurCarte, BasTable);
        }
        // Every card of the long column is found where it is drawn: its visible strip, and the
        // far corner of the top card, beyond the size of a card of the level file.
        const TEmplacement& e = Emplacements[p];
        const int n = NombreCartes(e.Cartes);
        for (int i = 0; i < n; ++i) {
            Pointeur.X = e.PositionX + LargeurCarte - 4;
            Pointeur.Y = (i + 1 < n ? e.PositionY + EcartPlace(p) * i + EcartPlace(p) / 2 : DessusPlace(p).y + HauteurCarte - 4);
            TrouveCarteSousPointeur();
            EXPECT_EQ(Pointeur.PlaceCarte, p);
            EXPECT_EQ(Pointeur.PositionCarte, i);
        }
    }
}

// A column widens only up to a place standing below it: its last card stops short of it, never
// tighter than the level's spacing; with that place gone it widens again.
TEST_F(GrandesCartes, UneColonneSElargitJusquALaPlaceQuiLaSuit) {
    Demarre("Classiques/Solitaire");
    int p = 0;
    // A column of five cards, which the room lets widen to a quarter of a card.
    for (int q = 1; q <= NbPlaces; ++q)
        if (Emplacements[q].Existe && Emplacements[q].Sens == 3 && NombreCartes(Emplacements[q].Cartes) == 5) p = q;
    ASSERT_NE(p, 0);
    TEmplacement& e = Emplacements[p];
    const int n = NombreCartes(e.Cartes);
    ASSERT_LE(e.PositionY + (n - 1) * (HauteurCarte / 4) + HauteurCarte, BasTable);
    int obstacle = 0;
    for (int q = 1; q <= NbPlaces && obstacle == 0; ++q)
        if (Emplacements[q].Existe && Emplacements[q].Sens == SensAucun) obstacle = q;
    ASSERT_NE(obstacle, 0);
    TEmplacement& o = Emplacements[obstacle];
    const int x0 = o.PositionX, y0 = o.PositionY;
    o.PositionX = e.PositionX + LargeurCarte / 3;
    o.PositionY = e.PositionY + HauteurCarte + (n - 1) * EcartDessin(n) + 20;
    Image();
    EXPECT_GE(EcartPlace(p), EcartDessin(n));
    EXPECT_LT(EcartPlace(p), HauteurCarte / 4);
    EXPECT_LE(DessusPlace(p).y + HauteurCarte, +o.PositionY);
    o.PositionX = x0;
    o.PositionY = y0;
    Image();
    EXPECT_EQ(EcartPlace(p), HauteurCarte / 4);
}

TEST_F(GrandesCartes, UneCarteGlisseeParSonCoinSePoseParLeCoinDeLaCible) {
    Demarre("Classiques/Solitaire");
    ASSERT_GT(LargeurCarte, 71);
    // Two columns whose tops make a move: the 7 of hearts onto the 8 of spades.
    int a = 0, b = 0;
    for (int p = 1; p <= NbPlaces; ++p)
        if (Emplacements[p].Existe && Emplacements[p].Sens == SensBas) (a == 0 ? a : b) = p;
    ASSERT_NE(b, 0);
    Pose(b, 34);
    Pose(a, 20);
    Image();
    const int avantA = NombreCartes(Emplacements[a].Cartes), avantB = NombreCartes(Emplacements[b].Cartes);
    // Both points lie outside a card of the level file's size, inside an enlarged one.
    const int x0 = DessusPlace(a).x + LargeurCarte - 5, y0 = DessusPlace(a).y + HauteurCarte - 5;
    const int x1 = DessusPlace(b).x + LargeurCarte - 5, y1 = DessusPlace(b).y + HauteurCarte - 5;
    DXMouseMove(x0, y0);
    Image();
    DXMouseMove(x0, y0);
    DXMouseDown(0);
    ASSERT_TRUE(Paquet.EnMain);
    ASSERT_EQ(Paquet.Nombre, 1);
    for (int i = 1; i <= 4; ++i) {
        DXMouseMove(x0 + (x1 - x0) * i / 4, y0 + (y1 - y0) * i / 4);
        Image();
    }
    DXMouseMove(x1, y1);
    DXMouseUp(0);
    for (int i = 0; i < 100 && VolCarte.EnVol; ++i) Image();
    Image();
    EXPECT_EQ(NombreCartes(Emplacements[a].Cartes), avantA - 1);
    EXPECT_EQ(NombreCartes(Emplacements[b].Cartes), avantB + 1);
    EXPECT_EQ(CarteDessus(Emplacements[b].Cartes), 20);
}

// In a window larger than the surface the cards are made to the window's size once: a card
// dragged over the enlarged table, once its path has been drawn, makes nothing more.
TEST_F(GrandesCartes, UneCarteGlisseeDansUneGrandeFenetreNAlloueRien) {
    ASSERT_TRUE(plateforme::InitialiseVideo());
    ASSERT_TRUE(plateforme::OuvreFenetre("Valmorette", LargeurSurface, HauteurSurface, {1920, 1080, false}));
    Demarre("Classiques/Solitaire");
    int p = 0;
    for (int q = 1; q <= NbPlaces; ++q)
        if (Emplacements[q].Existe && Emplacements[q].Sens == SensBas) p = q;
    const int x = DessusPlace(p).x + LargeurCarte / 2, y = DessusPlace(p).y + HauteurCarte / 2;
    DXMouseMove(x, y);
    Image();
    DXMouseMove(x, y);
    DXMouseDown(0);
    ASSERT_TRUE(Paquet.EnMain);
    const auto parcours = [] {
        for (int i = 0; i < 40; ++i) {
            DXMouseMove(300 + 11 * i, 250 + 3 * i);
            DXTimer1Timer();
            plateforme::AvanceHorloge(10);
        }
    };
    parcours();
    parcours();
    const std::size_t avant = test::Allocations();
    parcours();
    EXPECT_EQ(test::Allocations() - avant, 0u);
    DXMouseUp(0);
    plateforme::FermeFenetre();
    plateforme::TermineVideo();
}

// The steepest step between two pixels side by side, in any channel, across the box (x, y, l, h)
// of a picture given by its pixel at (x, y).
template <class Pixel>
int PlusFortePente(Pixel pixel, int x0, int y0, int largeur, int hauteur) {
    int pente = 0;
    for (int y = y0; y < y0 + hauteur; ++y)
        for (int x = x0; x + 1 < x0 + largeur; ++x) {
            const std::uint32_t a = pixel(x, y), b = pixel(x + 1, y);
            for (int decalage : {0, 8, 16})
                pente = std::max(pente, std::abs(static_cast<int>((a >> decalage) & 0xFF) - static_cast<int>((b >> decalage) & 0xFF)));
        }
    return pente;
}

// In a window twice the table's size a toolbar button and the status line are drawn at the
// window's own pixels: their edges step as steeply there as on the table, where a stretch of the
// table kept about half of that.
TEST_F(GrandesCartes, BoutonsEtLigneDEtatNetsDansUneFenetreDeuxFoisPlusGrande) {
    ASSERT_TRUE(plateforme::InitialiseVideo());
    ASSERT_TRUE(plateforme::OuvreFenetre("Valmorette", LargeurSurface, HauteurSurface, {2 * LargeurSurface, 2 * HauteurSurface, false}));
    Demarre("Classiques/Solitaire");
    Image();
    const auto surface = [](int x, int y) { return plateforme::PixelSurface(x, y); };
    const auto dansLaFenetre = [](int x, int y) { return plateforme::PixelFenetre(x, y); };
    struct Boite {
        const char* nom;
        int x, y, largeur, hauteur;
    };
    for (const Boite& b : {Boite{"le bouton Annuler", 340, 5, 48, 48}, Boite{"la ligne d'\xE9tat", 40, 580 + DescenteBandeBas, 300, 18}}) {
        const int surLaTable = PlusFortePente(surface, b.x, b.y, b.largeur, b.hauteur);
        ASSERT_GT(surLaTable, 100) << b.nom;
        EXPECT_GE(PlusFortePente(dansLaFenetre, 2 * b.x, 2 * b.y, 2 * b.largeur, 2 * b.hauteur) * 10, surLaTable * 9) << b.nom;
    }
    plateforme::FermeFenetre();
    plateforme::TermineVideo();
}

// A game saved enlarged comes back enlarged, whatever the option says now: its places were saved
// at the size of its cards.
TEST_F(GrandesCartes, UnePartieEnregistreeAgrandieRevientAgrandie) {
    Demarre("Classiques/Solitaire");
    const int largeur = LargeurCarte, hauteur = HauteurCarte;
    ASSERT_GT(largeur, 71);
    SauveJeu();
    std::string nom;
    for (int i = 1; i <= LignesListeMax && !Listes[9].Items[static_cast<std::size_t>(i)].empty(); ++i)
        nom = Listes[9].Items[static_cast<std::size_t>(i)];
    ASSERT_FALSE(nom.empty());
    Jeu.GrandesCartes = false;
    Demarre("Classiques/Solitaire");
    ASSERT_EQ(LargeurCarte, 71);
    ChargeSauvegarde(nom);
    EXPECT_EQ(LargeurCarte, largeur);
    EXPECT_EQ(HauteurCarte, hauteur);
    Image();
    int p = 0;
    for (int q = 1; q <= NbPlaces; ++q)
        if (Emplacements[q].Existe && Emplacements[q].Sens == SensBas) p = q;
    Pointeur.X = DessusPlace(p).x + LargeurCarte - 4;
    Pointeur.Y = DessusPlace(p).y + HauteurCarte - 4;
    TrouveCarteSousPointeur();
    EXPECT_EQ(Pointeur.PlaceCarte, p);
    EXPECT_EQ(Pointeur.PositionCarte, NombreCartes(Emplacements[p].Cartes) - 1);
}

TEST_F(GrandesCartes, SansLOptionLaTableEstCelleDuNiveau) {
    Jeu.GrandesCartes = false;
    Demarre("Classiques/Solitaire");
    EXPECT_EQ(LargeurCarte, 71);
    EXPECT_EQ(HauteurCarte, 101);
    EXPECT_EQ(Etat.Zoom, 1000);
    for (int p = 1; p <= NbPlaces; ++p) {
        if (!Emplacements[p].Existe) continue;
        EXPECT_EQ(Emplacements[p].Largeur, 71);
        EXPECT_EQ(EcartPlace(p), EcartDessin(NombreCartes(Emplacements[p].Cartes)));
    }
}

}  // namespace
