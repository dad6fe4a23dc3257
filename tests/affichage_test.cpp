// Table drawing: card spreads, the card under the pointer, stocks, hints, the dragged packet, end pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/hasard.h"
#include "model/niveau.h"
#include "model/sens.h"
#include "model/table.h"
#include "model/trace.h"
#include "platform/horloge.h"
#include "render/affichage.h"
#include "render/carte_sous_pointeur.h"
#include "tests/rendu_outils.h"

namespace {

using plateforme::Couleur;
using plateforme::PixelSurface;
using test::Rgb;

Couleur CouleurFace(int v) { return {static_cast<std::uint8_t>(20 + 4 * v), 100, 50}; }
constexpr Couleur Dos{0, 200, 0};
constexpr Couleur Marqueur{250, 0, 250};  // larger than a card, so shadows show past the faces
Couleur CouleurSlot(int k) { return {200, static_cast<std::uint8_t>(10 * k), 0}; }

class Affichage : public test::TestDessin {
protected:
    void SetUp() override {
        test::TestDessin::SetUp();
        Charge(CollectionFaces, 0, 100, 120, Marqueur);
        for (int v = 1; v <= 53; ++v) Charge(CollectionFaces, v, 71, 101, CouleurFace(v));
        Charge(CollectionDos, 0, 71, 101, Dos);
        for (int k = 0; k <= 15; ++k) Charge(CollectionSlots, k, 71, 101, CouleurSlot(k));
    }
    // A place with these cards (bottom first), all face up and its empty slot hidden.
    static TEmplacement& Place(int n, int x, int y, int sens, const std::vector<int>& cartes) {
        ViderEmplacement(n);
        TEmplacement& e = Emplacements[n];
        e.Existe = 1;
        e.Visible = 0;
        e.PositionX = x;
        e.PositionY = y;
        e.Sens = sens;
        for (std::size_t i = 0; i < cartes.size(); ++i) {
            EmpilerCarte(e.Cartes, static_cast<TCarte>(cartes[i]));
            e.DefinirVisibilite(static_cast<int>(i) + 1, true);
        }
        return e;
    }
    // One frame of the table as the frame loop draws it.
    static void Image() {
        Pointeur.PlaceCarte = 0;
        Pointeur.PositionCarte = 0;
        for (int s = 1; s <= NbSabots; ++s)
            if (Sabots[s].Existe) DessineSabot(s);
        for (int p = 1; p <= NbPlaces; ++p)
            if (Emplacements[p].Existe) DessinePlace(p);
        if (Paquet.EnMain) DessinePaquet();
        plateforme::Presente();
    }
    // The top-left corner of a 71 x 101 picture of colour c is exactly at (x, y).
    static void CoinHautGauche(int x, int y, Couleur c) {
        EXPECT_EQ(PixelSurface(x, y), Rgb(c)) << x << "," << y;
        EXPECT_NE(PixelSurface(x - 1, y), Rgb(c)) << x << "," << y;
        EXPECT_NE(PixelSurface(x, y - 1), Rgb(c)) << x << "," << y;
    }
};

// Cards i = 0..2 of a place at (300, 300) with Ecart 13, by direction; the corner of each card
// that the next card leaves uncovered shows exactly where the card was drawn.
TEST_F(Affichage, ChaqueSensEtaleLesCartesEtNoteLaDerniere) {
    struct Cas {
        int sens;
        int dx, dy;  // step per card
    };
    const Cas cas[] = {{1, 0, -13}, {2, 13, 0}, {3, 0, 13}, {4, -13, 0}, {5, 13, -13},
                       {6, 13, 13}, {7, -13, 13}, {8, -13, -13}, {9, 0, 0}, {-1, 0, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.sens);
        ASSERT_TRUE(plateforme::InitialiseSurface(1244, 700));
        Place(1, 300, 300, c.sens, {5, 6, 7});
        Image();
        for (int i = 0; i < 3; ++i) {
            const int x = 300 + c.dx * i, y = 300 + c.dy * i;
            // The corner away from the next card: right edge when the spread goes left, bottom when up.
            const int cx = c.dx < 0 ? x + 70 : x, cy = c.dy < 0 ? y + 100 : y;
            const int ox = c.dx < 0 ? cx + 1 : cx - 1, oy = c.dy < 0 ? cy + 1 : cy - 1;
            if (c.dx == 0 && c.dy == 0 && i < 2) continue;  // hidden under the top card
            EXPECT_EQ(PixelSurface(cx, cy), Rgb(CouleurFace(5 + i))) << "carte " << i;
            EXPECT_NE(PixelSurface(ox, cy), Rgb(CouleurFace(5 + i))) << "carte " << i;
            EXPECT_NE(PixelSurface(cx, oy), Rgb(CouleurFace(5 + i))) << "carte " << i;
        }
        EXPECT_EQ(DessusPlace(1).x, 300 + 2 * c.dx);
        EXPECT_EQ(DessusPlace(1).y, 300 + 2 * c.dy);
    }
}

TEST_F(Affichage, UnTasDe52CartesMonteDe25Pixels) {
    std::vector<int> cartes;
    for (int v = 1; v <= 52; ++v) cartes.push_back(v);
    Place(1, 300, 300, 0, cartes);
    Place(2, 600, 300, 0, {9, 10});  // two cards: the second one still on the first
    Image();
    CoinHautGauche(325, 275, CouleurFace(52));
    EXPECT_EQ(DessusPlace(1).x, 325);
    EXPECT_EQ(DessusPlace(1).y, 275);
    CoinHautGauche(600, 300, CouleurFace(10));
}

TEST_F(Affichage, SeuleUneCarteDontLeDrapeauVaut1EstDeFace) {
    TEmplacement& e = Place(1, 100, 100, 3, {5, 6, 7});
    e.Visibles[0] = 0;
    e.Visibles[1] = 2;  // anything but 1 is a back
    e.Visibles[2] = 1;
    Image();
    EXPECT_EQ(PixelSurface(100, 100), Rgb(Dos));
    EXPECT_EQ(PixelSurface(100, 113), Rgb(Dos));
    EXPECT_EQ(PixelSurface(100, 126), Rgb(CouleurFace(7)));
}

TEST_F(Affichage, LaCarteSousLePointeurInclutLesBordsEtLaPlusHauteGagne) {
    // Column at (100, 100): cards at y 100, 113, 126, hit boxes 71 x 101 with their edges.
    // Place 2, drawn later, overlaps the column's top card.
    Place(1, 100, 100, 3, {5, 6, 7});
    Place(2, 150, 200, 2, {20});
    struct Cas {
        int x, y;
        int place, position;
    };
    const Cas cas[] = {
        {100, 100, 1, 0}, {171, 100, 1, 0}, {100, 112, 1, 0}, {100, 113, 1, 1}, {171, 126, 1, 2},
        {100, 227, 1, 2}, {149, 227, 1, 2}, {150, 227, 2, 0}, {221, 301, 2, 0}, {172, 150, 0, 0},
        {99, 150, 0, 0},  {100, 228, 0, 0}, {222, 250, 0, 0},
    };
    Image();
    for (const Cas& c : cas) {
        Pointeur.X = c.x;
        Pointeur.Y = c.y;
        TrouveCarteSousPointeur();
        EXPECT_EQ(Pointeur.PlaceCarte, c.place) << c.x << "," << c.y;
        EXPECT_EQ(Pointeur.PositionCarte, c.position) << c.x << "," << c.y;
    }
}

TEST_F(Affichage, EmplacementVideInvisibleNeMontreRienEtSonSlotSuitLeJeu) {
    Place(1, 300, 300, 3, {});
    Place(2, 500, 300, 3, {}).Visible = 1;
    Emplacements[2].Preums = 13;
    Place(3, 700, 300, 3, {}).Visible = 1;
    Emplacements[3].Preums = 13;
    Niveau.CartesTypes = 2;
    DessinePlace(1);
    DessinePlace(2);
    Niveau.CartesTypes = 1;
    DessinePlace(3);
    plateforme::Presente();
    EXPECT_EQ(test::CompteCouleur(290, 290, 380, 410, CouleurSlot(0)), 0);
    EXPECT_EQ(PixelSurface(300, 300), 0u);
    EXPECT_EQ(DessusPlace(1).x, 300);
    EXPECT_EQ(DessusPlace(1).y, 300);
    CoinHautGauche(500, 300, CouleurSlot(14));
    CoinHautGauche(700, 300, CouleurSlot(13));
}

// Places fanned along a row, as completed suits in a corner: one slot shows, the first one's, and
// each suit is drawn where its place lies, with no outline of a place still empty over it.
TEST_F(Affichage, UnEventailDePlacesNeMontreQueLeSlotDeSaPremiere) {
    for (int p = 1; p <= 3; ++p) Place(p, 300 + 20 * (p - 1), 300, 0, {}).Visible = 1;
    Place(4, 600, 300, 0, {}).Visible = 1;  // not in the fan: its slot shows
    Image();
    CoinHautGauche(300, 300, CouleurSlot(0));
    CoinHautGauche(600, 300, CouleurSlot(0));
    // Beyond the first slot's right edge, where only the others' slots could be.
    EXPECT_EQ(test::CompteCouleur(372, 300, 411, 400, CouleurSlot(0)), 0);
    Place(1, 300, 300, 0, {13}).Visible = 1;
    Image();
    CoinHautGauche(300, 300, CouleurFace(13));
    EXPECT_EQ(test::CompteCouleur(300, 300, 411, 400, CouleurSlot(0)), 0);
    Place(2, 320, 300, 0, {26}).Visible = 1;
    Image();
    CoinHautGauche(320, 300, CouleurFace(26));
    EXPECT_EQ(PixelSurface(310, 350), Rgb(CouleurFace(13)));
}

TEST_F(Affichage, ValeursHorsLimiteNeDessinentRienEtSontNotees) {
    AfficheCarte(10, 10, 54);
    AfficheCarte(10, 10, -1);
    AfficheEmplacement(10, 10, 16);
    plateforme::Presente();
    EXPECT_EQ(PixelSurface(10, 10), 0u);
    EXPECT_TRUE(TraceContient("DEMANDE AFFICHAGE CARTE: 54 HORS LIMITE"));
    EXPECT_TRUE(TraceContient("DEMANDE AFFICHAGE CARTE: -1 HORS LIMITE"));
    EXPECT_TRUE(TraceContient("DEMANDE AFFICHAGE EMPLACEMENT: 16 HORS LIMITE"));
}

// Stock at (200, 300), Largeur 71: one layer of backs per 10 cards, 1 pixel right and up each.
TEST_F(Affichage, LeSabotGagneUneCoucheParDizaine) {
    struct Cas {
        int cartes;
        int couches;
    };
    for (const Cas c : {Cas{0, 0}, Cas{1, 1}, Cas{9, 1}, Cas{10, 2}, Cas{25, 3}}) {
        SCOPED_TRACE(c.cartes);
        ASSERT_TRUE(plateforme::InitialiseSurface(1244, 700));
        ViderSabot(1);
        Sabots[1].Existe = 1;
        Sabots[1].PositionX = 200;
        Sabots[1].PositionY = 300;
        Sabots[1].NombredeTour = 2;  // an empty stock still to be gone through again keeps its slot
        for (int i = 0; i < c.cartes; ++i) EmpilerCarte(Sabots[1].Cartes, static_cast<TCarte>(i + 1));
        Image();
        if (c.couches == 0) {
            CoinHautGauche(200, 300, CouleurSlot(15));
            EXPECT_EQ(test::CompteCouleur(190, 280, 290, 420, Dos), 0);
        } else {
            CoinHautGauche(200 + c.couches, 300 - c.couches, Dos);
            EXPECT_NE(PixelSurface(200 + c.couches + 1, 300 - c.couches - 1), Rgb(Dos));
        }
        CoinHautGauche(200 + 71 + 10, 300, CouleurSlot(15));  // the turned pile's empty slot
    }
    // Empty for good: a stock whose whole deck went to the deal shows neither slot; one that the
    // player used up keeps them.
    for (const bool toutDonne : {true, false}) {
        SCOPED_TRACE(toutDonne);
        ASSERT_TRUE(plateforme::InitialiseSurface(1244, 700));
        ViderSabot(1);
        Sabots[1].Existe = 1;
        Sabots[1].PositionX = 200;
        Sabots[1].PositionY = 300;
        for (int p = 1; p <= 4; ++p) {
            Emplacements[p].Existe = toutDonne;
            Emplacements[p].NbCartes = 13;
        }
        Image();
        EXPECT_EQ(test::CompteCouleur(190, 280, 370, 420, CouleurSlot(15)) > 0, !toutDonne);
    }
}

// Shipped levels at the start of their deal, and while it waits for a winnable number: a stock the
// deal empties for good shows its deck and no slot; one left to be turned shows its slots.
TEST_F(Affichage, UnSabotQuiNeSertQuALaDonneNeMontreQueSonPaquet) {
    struct Cas {
        const char* niveau;
        int sabot;
        bool attente;
        bool slots;
    };
    for (const Cas c : {Cas{"FreeCells/FreeCell.qdr", 1, false, false}, Cas{"FreeCells/FreeCell.qdr", 1, true, false},
                        Cas{"FreeCells/Double FreeCell.qdr", 2, false, false},
                        Cas{"Classiques/Solitaire.qdr", 1, false, true}, Cas{"Classiques/Solitaire.qdr", 1, true, true}}) {
        SCOPED_TRACE(std::string(c.niveau) + (c.attente ? " en attente" : ""));
        test::EtatNeuf();
        ASSERT_TRUE(plateforme::InitialiseSurface(1244, 700));
        Etat.Donne.Differee = c.attente;
        ASSERT_TRUE(ChargeNiveau(test::DossierConstruction() + "bin/" + c.niveau));
        ASSERT_TRUE(Jeu.DonneEnCours);
        Image();
        const TSabot& s = Sabots[c.sabot];
        const int slots = test::CompteCouleur(s.PositionX, s.PositionY - 10, s.PositionX + 2 * s.Largeur + 20,
                                              s.PositionY + s.Hauteur, CouleurSlot(15));
        EXPECT_EQ(slots > 0, c.slots);
        EXPECT_EQ(test::CompteCouleur(s.PositionX, s.PositionY - 10, s.PositionX + s.Largeur + 10, s.PositionY + s.Hauteur, Dos) > 0,
                  !c.attente);
    }
}

TEST_F(Affichage, LaPileRetourneeEventailleCeQuElleA) {
    // Carteretoune 3 with only 2 turned cards: the top one leftmost, the other a 10-pixel strip right.
    ViderSabot(1);
    TSabot& s = Sabots[1];
    s.Existe = 1;
    s.PositionX = 200;
    s.PositionY = 300;
    s.Carteretoune = 3;
    EmpilerCarte(s.CartesRetournees, 8);
    EmpilerCarte(s.CartesRetournees, 9);
    const int xr = 200 + 71 + 10;
    Image();
    CoinHautGauche(xr + 1, 299, CouleurFace(9));
    EXPECT_EQ(PixelSurface(xr + 81, 299), Rgb(CouleurFace(8)));
    EXPECT_NE(PixelSurface(xr + 82, 299), Rgb(CouleurFace(8)));
    EXPECT_EQ(PixelSurface(xr + 82, 299), 0u);  // no third card
    EXPECT_EQ(test::CompteCouleur(0, 0, 1243, 699, Marqueur), 0);

    EtatConseil.ConseilVisible = true;
    EtatConseil.SabotSource = 1;
    Image();
    CoinHautGauche(xr + 2, 298, Marqueur);
}

TEST_F(Affichage, LesMarqueursDeConseilDesignentSourceEtDestination) {
    Place(1, 100, 100, 3, {5, 6, 7});
    Place(2, 400, 100, 3, {8, 9});
    Place(3, 700, 100, 3, {});
    EtatConseil.ConseilVisible = true;
    EtatConseil.PlaceSource = 1;
    EtatConseil.PositionCarte = 1;
    EtatConseil.Destination = 2;
    Image();
    EXPECT_EQ(PixelSurface(100, 112), Rgb(CouleurFace(5)));
    CoinHautGauche(100, 113, Marqueur);
    EXPECT_EQ(PixelSurface(400, 112), Rgb(CouleurFace(8)));
    CoinHautGauche(400, 113, Marqueur);

    EtatConseil.Destination = 3;  // an empty destination shows the marker on its slot
    ASSERT_TRUE(plateforme::InitialiseSurface(1244, 700));
    Image();
    CoinHautGauche(700, 100, Marqueur);
    EXPECT_EQ(PixelSurface(400, 113), Rgb(CouleurFace(9)));
}

// Packet of cards 20, 21, 22 (position 1 = 20) dragged with the pointer at (500, 400).
TEST_F(Affichage, LePaquetTraineEtaleSesCartesSurSesOmbres) {
    struct Cas {
        const char* nom;
        int sens, ecart, sabot;
        int dx, dy;  // step of the fan
    };
    const Cas cas[] = {{"colonne", 3, 13, 0, 0, 13}, {"pile retournee", 3, 13, 1, 10, 0}, {"tas", 0, 13, 0, 0, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(plateforme::InitialiseSurface(1244, 700));
        Place(4, 50, 50, c.sens, {});
        ViderPaquet();
        Paquet.EnMain = true;
        Paquet.PlaceSource = 4;
        Paquet.SabotSource = c.sabot;
        Paquet.Nombre = 3;
        for (int v : {20, 21, 22}) EmpilerCarte(Paquet.Cartes, static_cast<TCarte>(v));
        Pointeur.X = 500;
        Pointeur.Y = 400;
        Image();
        const int s = c.sabot ? 10 : c.ecart;
        const int x0 = 500 - 35 - s, y0 = 400 - 50;
        const int xn = x0 + 2 * c.dx, yn = y0 + 2 * c.dy;
        CoinHautGauche(xn, yn, CouleurFace(20));  // position 1, furthest along and on top
        if (c.dx || c.dy) {
            EXPECT_EQ(PixelSurface(x0, y0), Rgb(CouleurFace(22)));
        }
        // The last shadow's bottom-right corner shows past the faces, on even coordinates.
        const int ox = (xn + s) % 2 ? xn + s + 1 : xn + s, oy = (yn + s) % 2 ? yn + s + 1 : yn + s;
        EXPECT_EQ(PixelSurface(ox + 99, oy + 119), Rgb(Marqueur));
        EXPECT_NE(PixelSurface(ox + 100, oy + 119), Rgb(Marqueur));
        EXPECT_NE(PixelSurface(ox + 99, oy + 120), Rgb(Marqueur));
    }

    // While the packet flies it is the flying card that shows, not the packet.
    ASSERT_TRUE(plateforme::InitialiseSurface(1244, 700));
    VolCarte.EnVol = true;
    Image();
    EXPECT_EQ(test::CompteCouleur(300, 250, 700, 600, CouleurFace(20)), 0);
}

TEST_F(Affichage, LaCarteEnVolEstDeDosSansValeurEtDeFaceSinon) {
    VolCarte.DepartX = 100;
    VolCarte.DepartY = 100;
    VolCarte.ArriveeX = 300;
    VolCarte.ArriveeY = 200;
    VolCarte.Debut = plateforme::MaintenantMs();
    VolCarte.Duree = 130;
    VolCarte.Carte = 0;
    VolCarte.EnVol = true;
    DessineVol();
    plateforme::Presente();
    CoinHautGauche(100, 100, Dos);
    plateforme::AvanceHorloge(130);
    VolCarte.Carte = 12;
    DessineVol();
    plateforme::Presente();
    CoinHautGauche(300, 200, CouleurFace(12));
}

TEST_F(Affichage, LaPluieTireValeurPuisXPuisY) {
    Charge(CollectionInterface, 49, 10, 10, {1, 2, 3});
    FixeEtatHasard(777);
    const int valeur = 1 + Hasard(51);
    const int x = 71 - 100 + Hasard(1850);
    const int y = Hasard(1650) - 100;
    FixeEtatHasard(777);
    PluieDeCartes();
    plateforme::Presente();
    if (x >= 0 && y >= 0 && x < 1244 && y < 700) {
        EXPECT_EQ(PixelSurface(x, y), Rgb(CouleurFace(valeur)));
    }
    CoinHautGauche(240, 200, {1, 2, 3});
}

TEST_F(Affichage, ImagesDeResultatDuPremierHabillage) {
    Charge(CollectionInterface, 50, 20, 20, {50, 0, 0});
    Charge(CollectionInterface, 51, 20, 20, {51, 0, 0});
    Charge(CollectionInterface, 59, 20, 20, {59, 0, 0});
    for (int k : {50, 51, 59}) Charge(CollectionInterface2, k, 20, 20, {0, 0, 9});
    Jeu.Habillage = 2;
    struct Cas {
        bool tempsDepasse, arrive, sansArgent;
        std::uint32_t attendu;
    };
    const Cas cas[] = {{false, false, false, 0}, {true, false, false, 0x320000},
                       {true, false, true, 0x3B0000}, {false, true, false, 0x330000}};
    for (const Cas& c : cas) {
        ASSERT_TRUE(plateforme::InitialiseSurface(1244, 700));
        Jeu.TempsDepasse = c.tempsDepasse;
        Etat.Voyage.Arrive = c.arrive;
        Etat.Voyage.SansArgent = c.sansArgent;
        DessineImagesResultat();
        plateforme::Presente();
        EXPECT_EQ(PixelSurface(240, 200), c.attendu);
    }
}

}  // namespace
