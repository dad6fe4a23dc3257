// What the pointer finds under it, and how presses and releases are routed.
#include "app/boucle.h"
#include "app/demarrage.h"
#include "app/pointeur.h"
#include "model/historique.h"
#include "outils_niveau_test.h"
#include "outils_test.h"
#include "platform/surface.h"

namespace {

class Survol : public test::TestJeu {
protected:
    void SetUp() override {
        test::TestJeu::SetUp();
        for (int p = 1; p <= NbPlaces; ++p) ViderEmplacement(p);
        for (int s = 1; s <= NbSabots; ++s) ViderSabot(s);
        Niveau.Famille = 1;
    }

    static void Sabot(int s, int x, int y, int cartes) {
        Sabots[s].Existe = 1;
        Sabots[s].PositionX = x;
        Sabots[s].PositionY = y;
        for (int c = 1; c <= cartes; ++c) EmpilerCarte(Sabots[s].Cartes, static_cast<TCarte>(c));
    }
    static void Place(int p, int x, int y, std::initializer_list<int> cartes, int largeur = 71, int hauteur = 101) {
        TEmplacement& e = Emplacements[p];
        e.Existe = 1;
        e.PositionX = x;
        e.PositionY = y;
        e.Largeur = largeur;
        e.Hauteur = hauteur;
        e.Mode = 2;
        e.Sens = 3;
        for (int c : cartes) EmpilerCarte(e.Cartes, static_cast<TCarte>(c));
        for (int i = 1; i <= 53; ++i) e.DefinirVisibilite(i, true);
    }
};

TEST_F(Survol, BordsDuSabotEtDeSaPileRetourneeExclus) {
    Sabot(1, 100, 100, 5);
    struct Cas {
        int x, y, sabot, retournee;
    };
    const Cas cas[] = {
        {100, 150, 0, 0}, {101, 150, 1, 0}, {150, 100, 0, 0}, {150, 101, 1, 0}, {170, 200, 1, 0},
        {171, 150, 0, 0}, {150, 201, 0, 0}, {181, 150, 0, 0}, {182, 150, 0, 1}, {251, 150, 0, 1},
        {252, 150, 0, 0},
    };
    for (const Cas& c : cas) {
        DXMouseMove(c.x, c.y);
        EXPECT_EQ(Pointeur.Sabot, c.sabot) << c.x << "," << c.y;
        EXPECT_EQ(Pointeur.PileRetournee, c.retournee) << c.x << "," << c.y;
    }
    // The stock shows the hand even when empty; its turned pile only when it holds a card.
    DXMouseMove(182, 150);
    EXPECT_EQ(Jeu.FormeCurseur, CurseurFleche);
    EmpilerCarte(Sabots[1].CartesRetournees, 9);
    DXMouseMove(182, 150);
    EXPECT_EQ(Jeu.FormeCurseur, CurseurMain);
    Sabots[1].Cartes.fill(0);
    DXMouseMove(101, 101);
    EXPECT_EQ(Jeu.FormeCurseur, CurseurMain);
}

TEST_F(Survol, CaseVideBordsGaucheEtHautDedansDroitEtBasDehors) {
    Place(1, 300, 300, {});
    const std::tuple<int, int, int> cas[] = {
        {300, 300, 1}, {299, 350, 0}, {350, 299, 0}, {370, 400, 1}, {371, 350, 0}, {350, 401, 0}};
    for (const auto& [x, y, place] : cas) {
        DXMouseMove(x, y);
        EXPECT_EQ(Pointeur.Place, place) << x << "," << y;
        EXPECT_EQ(Pointeur.NbPris, 0);
    }
    // An empty place is under the pointer, yet nothing can be lifted: arrow.
    DXMouseMove(300, 300);
    EXPECT_EQ(Jeu.FormeCurseur, CurseurFleche);
}

TEST_F(Survol, LaPlaceDuDessusGagneSeulementSiElleEstDegagee) {
    // Place 2's hit box covers place 1's, but its base corners stay clear of place 1.
    Place(1, 300, 300, {5});
    Place(2, 150, 250, {7}, 200, 200);
    DXMouseMove(310, 310);
    EXPECT_EQ(Pointeur.Place, 2);
    EXPECT_EQ(Jeu.FormeCurseur, CurseurMain);
    // A card on place 3 covers place 2 (its corner (200, 301) lies on place 2); place 1 is next.
    Place(3, 200, 200, {9});
    DXMouseMove(310, 310);
    EXPECT_EQ(Pointeur.Place, 1);
    // A place that cannot be clicked is found, but shows the arrow.
    Emplacements[1].Clickable = 0;
    DXMouseMove(310, 310);
    EXPECT_EQ(Pointeur.Place, 1);
    EXPECT_EQ(Jeu.FormeCurseur, CurseurFleche);
}

TEST_F(Survol, NombreDeCartesPrisesDepuisLaCarteSousLePointeur) {
    Place(5, 400, 100, {13, 12, 11, 10, 9});  // a descending run spread down: Roi .. Neuf
    DXMouseMove(410, 100 + 13 * 2 + 5);        // on the third card from the top
    EXPECT_EQ(Pointeur.Place, 5);
    EXPECT_EQ(Pointeur.NbPris, 3);
    EXPECT_EQ(Jeu.FormeCurseur, CurseurMain);

    // Broken run: the place is not under the pointer at all.
    Emplacements[5].Cartes[4] = 3;
    DXMouseMove(410, 100 + 13 * 2 + 5);
    EXPECT_EQ(Pointeur.Place, 0);
    EXPECT_EQ(Pointeur.NbPris, 0);
    EXPECT_EQ(Jeu.FormeCurseur, CurseurFleche);
}

TEST_F(Survol, RienNeBougePendantUnVol) {
    Sabot(1, 100, 100, 5);
    DXMouseMove(120, 120);
    VolCarte.EnVol = true;
    Jeu.FormeCurseur = CurseurMain;
    DXMouseMove(500, 500);
    EXPECT_EQ(Pointeur.X, 120);
    EXPECT_EQ(Pointeur.Sabot, 1);
    EXPECT_EQ(Jeu.FormeCurseur, CurseurFleche);
    DXMouseDown(0);
    EXPECT_EQ(NombreCartes(Sabots[1].CartesRetournees), 0);
}

TEST_F(Survol, BoutonsSurLeSabotEtRelacheSansPaquet) {
    Sabot(1, 100, 100, 5);
    DXMouseMove(120, 120);
    DXMouseDown(2);  // the middle button turns a stock too
    EXPECT_EQ(NombreCartes(Sabots[1].CartesRetournees), 1);
    DXMouseDown(1);
    EXPECT_EQ(NombreCartes(Sabots[1].CartesRetournees), 2);
    DXMouseUp(0);
    EXPECT_FALSE(VolCarte.EnVol);
    // No press reaches the table while a deal is running.
    Jeu.DonneEnCours = true;
    DXMouseDown(0);
    EXPECT_EQ(NombreCartes(Sabots[1].CartesRetournees), 2);
}

TEST_F(Survol, UnEcranOuvertPrendLesAppuisPourLuiSeul) {
    Sabot(1, 100, 100, 5);
    DXMouseMove(120, 120);
    Jeu.EcranCourant = EcranOptions;
    plateforme::AvanceHorloge(250);
    DXMouseDown(0);
    EXPECT_EQ(Jeu.ModeClic, ModeClicGauche);
    EXPECT_EQ(Etat.EtatClic, 1);
    EXPECT_EQ(Jeu.TickAppui, 100250u);
    EXPECT_EQ(NombreCartes(Sabots[1].CartesRetournees), 0);
    // While a screen is open, movements only follow the pointer.
    DXMouseMove(600, 10);
    EXPECT_EQ(Pointeur.X, 600);
    EXPECT_EQ(Pointeur.Sabot, 1);
    // The release ends the press only where a scroll button kept it alive.
    DXMouseUp(0);
    EXPECT_EQ(Etat.EtatClic, 1);
    Etat.DefilementDemande = true;
    DXMouseUp(0);
    EXPECT_EQ(Etat.EtatClic, 0);
    EXPECT_EQ(Jeu.ModeClic, ModeClicAucun);
}

TEST_F(Survol, SurLaCarteDeVoyageUnAppuiDemandeLeDeplacement) {
    Sabot(1, 100, 100, 5);
    DXMouseMove(120, 120);
    Etat.Voyage.CarteAffichee = 1;
    DXMouseDown(0);
    EXPECT_EQ(Etat.Voyage.DeplacementDemande, 1);
    EXPECT_EQ(NombreCartes(Sabots[1].CartesRetournees), 0);
}

TEST_F(Survol, LAppuiApresUneVictoireEnregistreLeScoreEtVideLaTable) {
    Sabot(1, 100, 100, 5);
    Place(5, 300, 300, {4});
    DXMouseMove(120, 120);
    Jeu.NomPartie = "Colonnes";
    Jeu.PartieGagnee = true;
    Etat.HorlogeActive = true;
    Jeu.NbCoups = 12;
    TempsEcoule.Minutes = 1;
    // Once won, the pointer finds nothing.
    DXMouseMove(120, 120);
    EXPECT_EQ(Pointeur.Sabot, 0);

    DXMouseDown(0);
    EXPECT_FALSE(Etat.HorlogeActive);
    EXPECT_EQ(Jeu.Score, 10000 - 500 - 20 * 12);
    EXPECT_NE(Listes[5].Items[1].find("9\xA0" "260"), std::string::npos) << Listes[5].Items[1];
    EXPECT_TRUE(Jeu.NomPartie.empty());
    EXPECT_FALSE(Jeu.PartieGagnee);
    EXPECT_FALSE(Emplacements[5].Existe);
    EXPECT_FALSE(Sabots[1].Existe);
}

TEST_F(Survol, LAppuiApresLeTempsEcouleVideLaTableSansScore) {
    Place(5, 300, 300, {4});
    Jeu.TempsDepasse = true;
    Jeu.Score = 0;
    DXMouseDown(0);
    EXPECT_FALSE(Jeu.TempsDepasse);
    EXPECT_FALSE(Jeu.ScoreEnregistre);
    EXPECT_EQ(Jeu.Score, 0);
    EXPECT_FALSE(Emplacements[5].Existe);
}

TEST_F(Survol, UnAppuiPendantQuUnPaquetEstTenuNeLeRemplacePas) {
    ASSERT_TRUE(plateforme::InitialiseSurface(LargeurSurface, HauteurSurface));
    Place(5, 300, 100, {39, 12});
    Place(6, 400, 100, {5});
    test::Image();
    test::PointeSur(test::DessusX(5), test::DessusY(5));
    DXMouseDown(0);
    ASSERT_TRUE(Paquet.EnMain);
    test::Image();
    // The release was lost; the next press lands on the other column, then comes a release.
    test::PointeSur(test::DessusX(6), test::DessusY(6));
    DXMouseDown(0);
    DXMouseDown(1);
    EXPECT_EQ(Paquet.Cartes[1], 12);
    EXPECT_EQ(NombreCartes(Emplacements[6].Cartes), 1);
    DXMouseUp(0);
    ASSERT_TRUE(test::AttendAtterrissage());
    EXPECT_EQ(NombreCartes(Emplacements[5].Cartes) + NombreCartes(Emplacements[6].Cartes), 3);
    EXPECT_FALSE(Paquet.EnMain);
    plateforme::TermineSurface();
}

TEST_F(Survol, RetourSurSaProprePlaceSansTexteNiCoupEnregistre) {
    ASSERT_TRUE(plateforme::InitialiseSurface(LargeurSurface, HauteurSurface));
    Place(5, 300, 100, {39, 12});  // Roi de Pique, Dame de Carreau
    Place(6, 400, 100, {5});
    Emplacements[5].Recois = 5;
    Emplacements[6].Recois = 5;
    // The Dame lifted from column 5 and put back on its Roi: accepted, nothing recorded.
    test::Image();
    test::Glisse(test::DessusX(5), test::DessusY(5), test::DessusX(5), test::DessusY(5) - 13);
    EXPECT_EQ(VolCarte.TypeVol, 3);
    ASSERT_TRUE(test::AttendAtterrissage());
    EXPECT_EQ(NombreCartes(Emplacements[5].Cartes), 2);
    EXPECT_EQ(Jeu.NbCoups, 0);
    // The Cinq of column 6 dropped back onto its own empty slot: refused, without rule text.
    Etat.Message = TMessage{};
    Emplacements[6].Preums = 13;
    test::Glisse(test::DessusX(6), test::DessusY(6), test::DessusX(6), test::DessusY(6));
    EXPECT_EQ(VolCarte.TypeVol, 1);
    EXPECT_FALSE(Etat.Message.Actif);
    ASSERT_TRUE(test::AttendAtterrissage());
    EXPECT_EQ(Emplacements[6].Cartes[1], 5);
    plateforme::TermineSurface();
}

}  // namespace
