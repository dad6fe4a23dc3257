// A move played with the pointer takes effect at the release, its card flight only shows it, and a
// frame reads the game without changing it.
#include <cstring>

#include "app/pointeur.h"
#include "model/sens.h"
#include "model/son.h"
#include "model/vol.h"
#include "outils_niveau_test.h"
#include "tests/rendu_outils.h"

namespace {

using plateforme::PixelSurface;
using test::Rgb;

plateforme::Couleur CouleurFace(int v) { return {static_cast<std::uint8_t>(20 + 4 * v), 100, 50}; }
constexpr plateforme::Couleur Tapis{0, 90, 0};

bool MemeTable(const TTableau& a, const TTableau& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Two columns in alternate colours, spread down: the Cinq and the Dame de Carreau at (300, 100),
// the Roi de Pique at (400, 100), every card face up and drawn in a colour of its own. A release
// at (460, 150) lies on the Roi, off to the side, so that the Dame has some way to fly.
class CoupAuRelache : public test::TestDessin {
protected:
    void SetUp() override {
        test::TestDessin::SetUp();
        for (int v = 1; v <= 53; ++v) Charge(CollectionFaces, v, 71, 101, CouleurFace(v));
        Charge(CollectionTable, ImageFond, LargeurSurface, HauteurSurface, Tapis);
        for (int s = 1; s <= NbSabots; ++s) ViderSabot(s);
        Niveau.Famille = 1;
        Dispose();
    }
    static void Dispose() {
        for (int p = 1; p <= NbPlaces; ++p) ViderEmplacement(p);
        Colonne(5, 300, {5, 12});
        Colonne(6, 400, {39});
        Jeu.NbCoups = 0;
        Jeu.CoupCourant = 0;
    }
    static void Colonne(int p, int x, std::initializer_list<int> cartes) {
        TEmplacement& e = Emplacements[p];
        e.Existe = 1;
        e.PositionX = x;
        e.PositionY = 100;
        e.Largeur = 71;
        e.Hauteur = 101;
        e.Mode = 2;
        e.Sens = 3;
        e.Recois = 5;
        for (int c : cartes) EmpilerCarte(e.Cartes, static_cast<TCarte>(c));
        for (int i = 1; i <= 53; ++i) e.DefinirVisibilite(i, true);
    }
};

// The Dame dragged onto the Roi, then onto the bare table: the table holds the outcome from the
// release on, the place she goes to shows its former cards until her flight lands, and the landing
// only sounds. The point looked at lies just below the top card that place shows before the move,
// clear of the flying card.
TEST_F(CoupAuRelache, LaTableChangeAuRelacheEtLeVolLeMontre) {
    struct Cas {
        const char* nom;
        int versX, versY;
        int place;     // where the Dame lies once released
        int montrees;  // the cards that place shows while she flies
        int son;       // the landing's sound
        int coups;     // moves recorded
    };
    const Cas cas[] = {{"posée sur le Roi", 460, 150, 6, 1, 0, 1}, {"rendue à sa colonne", 900, 500, 5, 1, 2, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Dispose();
        test::Image();
        const int x = test::DessusX(c.place), y = DessusPlace(c.place, c.montrees).y + 101 + 6;
        const int sons = SonsDemandes().nombre;
        test::Glisse(test::DessusX(5), test::DessusY(5), c.versX, c.versY);

        ASSERT_TRUE(VolCarte.EnVol);
        EXPECT_EQ(CarteDessus(Emplacements[c.place].Cartes), 12);
        EXPECT_EQ(NombreCartes(Emplacements[c.place].Cartes), c.montrees + 1);
        EXPECT_FALSE(Paquet.EnMain);
        EXPECT_EQ(Jeu.NbCoups, c.coups);
        EXPECT_EQ(SonsDemandes().nombre, sons);
        const TTableau auRelache = Etat.Table;

        test::Image();
        ASSERT_TRUE(VolCarte.EnVol);
        EXPECT_EQ(CartesMontrees(c.place), c.montrees);
        EXPECT_EQ(PixelSurface(x, y), Rgb(Tapis));

        ASSERT_TRUE(test::AttendAtterrissage());
        EXPECT_EQ(SonsDemandes().nombre, sons + 1);
        EXPECT_EQ(SonsDemandes().Dernier(), c.son);
        EXPECT_EQ(CartesMontrees(c.place), c.montrees + 1);
        EXPECT_EQ(PixelSurface(x, y), Rgb(CouleurFace(12)));
        EXPECT_TRUE(MemeTable(Etat.Table, auRelache));
    }
}

// A frame after the table changed without one (a move played through the rules, the start of a
// drag, a card in the air) leaves every byte of the table as it was.
TEST_F(CoupAuRelache, UneImageNeChangeRienALaTable) {
    TTableau avant = Etat.Table;
    test::Image();
    EXPECT_TRUE(MemeTable(Etat.Table, avant));

    test::PointeSur(test::DessusX(5), test::DessusY(5));
    DXMouseDown(0);
    ASSERT_TRUE(Paquet.EnMain);
    avant = Etat.Table;
    test::Image();
    EXPECT_TRUE(MemeTable(Etat.Table, avant));

    DXMouseMove(460, 150);
    DXMouseUp(0);
    ASSERT_TRUE(VolCarte.EnVol);
    avant = Etat.Table;
    for (int i = 0; i < 3; ++i) test::Image();
    ASSERT_TRUE(VolCarte.EnVol);
    EXPECT_TRUE(MemeTable(Etat.Table, avant));
}

}  // namespace
