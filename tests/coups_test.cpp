// Presses on the table: turning and recycling stocks, lifting cards, and every kind of landing.
#include <vector>

#include "model/coups.h"
#include "model/decouvre.h"
#include "model/historique.h"
#include "model/regles.h"
#include "model/sens.h"
#include "model/trace.h"
#include "modele_outils.h"
#include "outils_test.h"

namespace {

using namespace test;
using namespace test::modele;

class Coups : public TestJeu {
protected:
    void SetUp() override {
        TestJeu::SetUp();
        TextesNumerotes();
        Niveau.Famille = 1;
    }
    // Release over place d, as the pointer code does it: accepted or sent back.
    static void Lache(int d) {
        const TCarte base = Paquet.Cartes[static_cast<std::size_t>(Paquet.Nombre)];
        if (d > 0 && AccepteCarte(d, base)) {
            LanceVol(0, 0, DessusPlace(d).x, DessusPlace(d).y, 3, Paquet.Nombre, Paquet.Cartes[1]);
            if (Paquet.PlaceSource > 0 && Paquet.PlaceSource != d) DecouvreDessus(Paquet.PlaceSource);
        } else if (Paquet.SabotSource > 0) {
            LanceVol(0, 0, 0, 0, 2, 1, Paquet.Cartes[1]);
        } else {
            LanceVol(0, 0, 0, 0, 1, Paquet.Nombre, Paquet.Cartes[1]);
        }
        ImagesJusquAuRepos();
    }
};

TEST_F(Coups, TournerLaPiocheParTrois) {
    const TCarte x = Co(1), y = Co(2), z = Co(3);
    Sabot(1, {x, y, z}, {}, 3, 1);
    Survole(0, 0, 1);
    ClicTable(0);
    EXPECT_TRUE(Contenu(Sabots[1].Cartes).empty());
    EXPECT_EQ(Contenu(Sabots[1].CartesRetournees), (std::vector<int>{z, y, x}));
    EXPECT_EQ(CarteDessus(Sabots[1].CartesRetournees), x);
    EXPECT_EQ(SonsDemandes().Dernier(), SonPose);
    EXPECT_EQ(Jeu.NbCoups, 1);
}

TEST_F(Coups, PassesDeLaPioche) {
    struct Cas {
        int tours;
        bool recycle;
    };
    for (const Cas c : {Cas{1, false}, Cas{2, true}, Cas{0, false}, Cas{9999, true}}) {
        SCOPED_TRACE(c.tours);
        EtatNeuf();
        TextesNumerotes();
        Niveau.Famille = 1;
        Sabot(1, {Pi(1), Pi(2)}, {}, 3, c.tours);
        Survole(0, 0, 1);
        ClicTable(2);  // any button turns the stock
        EXPECT_EQ(Contenu(Sabots[1].CartesRetournees).size(), 2u);
        ClicTable(2);
        if (c.recycle) {
            EXPECT_TRUE(Contenu(Sabots[1].CartesRetournees).empty());
            EXPECT_EQ(Contenu(Sabots[1].Cartes), (std::vector<int>{Pi(1), Pi(2)}));
            EXPECT_EQ(Sabots[1].NombredeTour, c.tours - 1);
            EXPECT_EQ(Jeu.NbCoups, 1);  // the recycle is not recorded by itself
        } else {
            EXPECT_EQ(Etat.Message.Texte, "texte 91");
            EXPECT_TRUE(TraceContient("Nombre maximum de rotations du Sabot atteints"));
            EXPECT_EQ(Contenu(Sabots[1].CartesRetournees).size(), 2u);
            EXPECT_EQ(Sabots[1].NombredeTour, c.tours);
        }
    }
}

TEST_F(Coups, ApresUnRecyclageLaPiocheRedonneLeMemeOrdre) {
    std::vector<TCarte> cartes;
    for (int i = 1; i <= 24; ++i) cartes.push_back(static_cast<TCarte>(i));
    TSabot& s = Sabot(1, {}, {}, 1, 2);
    for (int i = 0; i < 24; ++i) s.Cartes[i + 1] = cartes[static_cast<std::size_t>(i)];
    for (int i = 0; i < 24; ++i) TourneSabot(1);
    ASSERT_TRUE(RecycleSabot(1));
    for (int i = 1; i <= 28; ++i) EXPECT_EQ(s.Cartes[i], 0);
    EXPECT_EQ(s.Cartes[52], 24);  // the first card turned is on top again
    EXPECT_EQ(s.Cartes[29], 1);
    TourneSabot(1);
    EXPECT_EQ(CarteDessus(s.CartesRetournees), 24);
    EXPECT_EQ(NombreCartes(s.Cartes), 23);
}

TEST_F(Coups, LeverPuisPoserGardeLOrdre) {
    const TCarte a = Pi(9), b = Co(8), c = Tr(7);
    Place(5, {Ca(3), a, b, c}, {5, 2}, 1);
    Place(6, {Co(10)}, {5, 2});
    Survole(5, 3);
    ClicTable(0);
    ASSERT_TRUE(Paquet.EnMain);
    EXPECT_EQ(Paquet.Nombre, 3);
    EXPECT_EQ(Paquet.Cartes[1], c);
    EXPECT_EQ(Paquet.Cartes[2], b);
    EXPECT_EQ(Paquet.Cartes[3], a);
    EXPECT_EQ(Coup.Source, 5);
    EXPECT_TRUE(TraceContient("Sept de "));
    EXPECT_TRUE(TraceContient("Pas de Carte"));
    EXPECT_EQ(Contenu(5), std::vector<int>{Ca(3)});
    Lache(6);
    EXPECT_EQ(Contenu(6), (std::vector<int>{Co(10), a, b, c}));
    EXPECT_TRUE(Emplacements[5].Visibilite(1));  // the new top card of the source turns up
    EXPECT_FALSE(Paquet.EnMain);
    EXPECT_EQ(Jeu.NbCoups, 1);
    EXPECT_EQ(SonsDemandes().Dernier(), SonPose);
}

TEST_F(Coups, UnDepotRefuseRevientSansEtreEnregistre) {
    Place(5, {Ca(3), Pi(9), Co(8)}, {5, 2});
    Place(6, {Co(10)}, {5, 2});
    Survole(5, 2);
    ClicTable(0);
    Lache(6);
    ASSERT_EQ(Contenu(6).size(), 3u);
    Survole(6, 1);
    ClicTable(0);
    Lache(5);  // Huit de Coeur on the Trois de Carreau: refused, it flies home
    EXPECT_EQ(Contenu(6), (std::vector<int>{Co(10), Pi(9), Co(8)}));
    EXPECT_EQ(SonsDemandes().Dernier(), SonRefus);
    EXPECT_EQ(Jeu.NbCoups, 1);
}

TEST_F(Coups, LeverRefuseCarteCacheeOuPlaceNonCliquable) {
    Place(5, {Pi(9), Co(8)}, {5, 2}, 1);
    Place(6, {Pi(9), Co(8)}, DefPlace{5, 2, 0, 13, true, false});
    Survole(5, 2);
    ClicTable(0);
    EXPECT_FALSE(Paquet.EnMain);
    EXPECT_EQ(Etat.Message.Texte, "texte 21");
    Survole(6, 1);
    ClicTable(0);
    EXPECT_FALSE(Paquet.EnMain);
    EXPECT_EQ(Jeu.ModeClic, ModeClicGauche);
}

// A card lifted from a turned pile has no source place: its landing must be recorded and must
// not turn up a card of the place the previous move came from.
TEST_F(Coups, UneCarteDeLaPiocheOublieLaSourceDuCoupPrecedent) {
    Sabot(1, {}, {Co(6)});
    Place(5, {Ca(2), Pi(7)}, {5, 2}, 2);   // its top card still face down
    Place(6, {Tr(7)}, {5, 2});
    Coup = TCoup{5, 6};                    // the previous move came from place 5
    Survole(0, 0, 0, 1);
    ClicTable(0);
    ASSERT_TRUE(Paquet.EnMain);
    EXPECT_EQ(Paquet.SabotSource, 1);
    EXPECT_EQ(Coup.Source, 0);
    Lache(6);
    EXPECT_EQ(Contenu(6), (std::vector<int>{Tr(7), Co(6)}));
    EXPECT_FALSE(Emplacements[5].Visibilite(2));
    EXPECT_EQ(Jeu.NbCoups, 1);

    // Dropped back on the very place the last move used as its source: still a real move.
    Sabots[1].CartesRetournees[1] = Pi(5);
    Coup = TCoup{6, 6};
    Survole(0, 0, 0, 1);
    ClicTable(0);
    Lache(6);
    EXPECT_EQ(CarteDessus(Emplacements[6].Cartes), Pi(5));
    EXPECT_EQ(Jeu.NbCoups, 2);
}

TEST_F(Coups, UnDepotRefuseRetourneSurLaPileRetournee) {
    Sabot(1, {}, {Pi(4), Co(6)});
    Place(6, {Co(7)}, {5, 2});
    Survole(0, 0, 0, 1);
    ClicTable(0);
    Lache(6);
    EXPECT_EQ(Contenu(Sabots[1].CartesRetournees), (std::vector<int>{Pi(4), Co(6)}));
    EXPECT_EQ(Contenu(6), std::vector<int>{Co(7)});
    EXPECT_EQ(SonsDemandes().Dernier(), SonRefus);
}

TEST_F(Coups, AtterrissagesParType) {
    // Type 4: the deal cursor's stock gives its top card to the cursor's place.
    Sabot(2, {Pi(1), Pi(2)});
    Place(3);
    CurseurDonne = TCurseurDonne{2, 3, 0};
    LanceVol(0, 0, 0, 0, 4, 1, 0);
    ImagesJusquAuRepos();
    EXPECT_EQ(Contenu(3), std::vector<int>{Pi(2)});
    EXPECT_EQ(SonsDemandes().Dernier(), SonDonne);

    // Type 5, one card: it leaves its place at take-off and lands on the destination.
    Place(7, {Ca(5), Co(9)}, {}, 1);
    Place(8, {Pi(10)}, {5, 2});
    Coup = TCoup{7, 8};
    Pointeur.NbPris = 1;
    LanceVol(0, 0, 0, 0, 5, 1, Co(9));
    EXPECT_EQ(Contenu(7), std::vector<int>{Ca(5)});
    ImagesJusquAuRepos();
    EXPECT_EQ(Contenu(8), (std::vector<int>{Pi(10), Co(9)}));
    EXPECT_TRUE(Emplacements[7].Visibilite(1));
    EXPECT_EQ(Jeu.NbCoups, 1);

    // Type 6: the card leaves the turned pile at take-off; the flight starts right of the stock.
    Sabot(1, {}, {Tr(9)});
    Sabots[1].PositionX = 100;
    Coup = TCoup{1, 8};
    LanceVol(100, 0, 0, 0, 6, 1, Tr(9));
    EXPECT_EQ(VolCarte.DepartX, 100 - 35 + 81);
    EXPECT_TRUE(Contenu(Sabots[1].CartesRetournees).empty());
    ImagesJusquAuRepos();
    EXPECT_EQ(CarteDessus(Emplacements[8].Cartes), Tr(9));
    EXPECT_EQ(Jeu.NbCoups, 2);

    // Other types move nothing.
    Coup = TCoup{0, 8};
    LanceVol(0, 0, 0, 0, 90, 1, 0);
    ImagesJusquAuRepos();
    EXPECT_EQ(Contenu(8).size(), 3u);
}

// A full place never takes a 53rd card: the card goes back where it came from.
TEST_F(Coups, UnePlacePleineRendLaCarteVolante) {
    TEmplacement& pleine = Place(8, {}, {6, 3, 0, 52});
    for (int i = 1; i <= 52; ++i) pleine.Cartes[i] = static_cast<TCarte>(i);
    Place(7, {Co(9)});
    EXPECT_FALSE(AccepteCarte(8, Co(9)));
    Coup = TCoup{7, 8};
    Pointeur.NbPris = 1;
    LanceVol(0, 0, 0, 0, 5, 1, Co(9));
    ImagesJusquAuRepos();
    EXPECT_EQ(NombreCartes(pleine.Cartes), 52);
    EXPECT_EQ(Contenu(7), std::vector<int>{Co(9)});
}

TEST_F(Coups, LancementEtTrajectoireDuVol) {
    Jeu.DonneEnCours = false;
    LanceVol(135, 150, 300, 400, 3, 1, Co(1));
    EXPECT_EQ(VolCarte.DepartX, 100);
    EXPECT_EQ(VolCarte.DepartY, 100);
    EXPECT_EQ(VolCarte.Duree, 130);
    EXPECT_EQ(Pointeur.NbPris, 1);
    int x = 0, y = 0;
    plateforme::AvanceHorloge(65);
    PositionVol(x, y);
    EXPECT_EQ(x, 200);
    EXPECT_EQ(y, 250);
    plateforme::AvanceHorloge(1);
    PositionVol(x, y);
    EXPECT_EQ(x, 100 + 200 * 66 / 130);
    plateforme::AvanceHorloge(65);
    PositionVol(x, y);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 400);
    // Backwards flights truncate toward zero.
    LanceVol(335, 450, 100, 100, 1, 1, 0);
    plateforme::AvanceHorloge(1);
    PositionVol(x, y);
    EXPECT_EQ(x, 300 - 200 / 130);
    Etat.Voyage.CarteAffichee = 1;
    LanceVol(0, 0, 0, 0, 90, 1, 0);
    EXPECT_EQ(VolCarte.Duree, 2000);
    Jeu.DonneEnCours = true;
    LanceVol(0, 0, 0, 0, 4, 1, 0);
    EXPECT_EQ(VolCarte.Duree, 50);
    LanceVol(0, 0, 10, 0, 2, 1, 0);
    EXPECT_EQ(VolCarte.ArriveeX, 10 + 81);
}

TEST_F(Coups, JeuxDesMemoiresRefusentLaPioche) {
    Niveau.Famille = 4;
    Sabot(1, {Pi(3)});
    Survole(0, 0, 1);
    ClicTable(0);
    EXPECT_EQ(Etat.Message.Texte, "texte 90");
    EXPECT_EQ(NombreCartes(Sabots[1].Cartes), 1);
}

TEST_F(Coups, ClicDroitSansDestinationAfficheLeTexte23) {
    Jeu.BoutonDroitActif = true;
    Place(5, {Pi(3)});
    Place(6, {Pi(4)}, {5, 2});
    Survole(5, 1);
    ClicTable(1);
    EXPECT_EQ(Jeu.ModeClic, ModeClicDroit);
    EXPECT_EQ(Etat.Message.Texte, "texte 23");
    EXPECT_EQ(SonsDemandes().Dernier(), SonRefus);
    EXPECT_FALSE(VolCarte.EnVol);
    Jeu.BoutonDroitActif = false;
    Etat.Message = TMessage{};
    ClicTable(1);
    EXPECT_FALSE(Etat.Message.Actif);
}

}  // namespace
