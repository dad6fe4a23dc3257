// Automatic play on a right press, and the order in which hints walk through the legal moves.
#include <vector>

#include "model/conseil.h"
#include "model/historique.h"
#include "model/trace.h"
#include "modele_outils.h"
#include "outils_test.h"

namespace {

using namespace test;
using namespace test::modele;

class Conseil_ : public TestJeu {
protected:
    void SetUp() override {
        TestJeu::SetUp();
        TextesNumerotes();
        Niveau.Famille = 1;
        Jeu.ModeClic = ModeClicDroit;
    }
    // Place k side by side with the others, 100 pixels apart, so none covers another.
    static TEmplacement& PlaceAlignee(int k, std::initializer_list<TCarte> cartes, DefPlace d = {}) {
        d.X = 100 * k;
        return Place(k, cartes, d);
    }
    static int SonsIndice() {
        int n = 0;
        const JournalSons& j = SonsDemandes();
        for (int i = 0; i < j.nombre && i < 64; ++i) n += j.sons[static_cast<std::size_t>(i)] == 6;
        return n;
    }
};

const DefPlace Colonne{5, 2, 13};

TEST_F(Conseil_, PiocheDAbordPuisPlacesPuisFin) {
    PlaceAlignee(1, {}, {1, 1, 1});
    PlaceAlignee(5, {Pi(9)}, Colonne);
    PlaceAlignee(6, {Co(10)}, Colonne);
    Sabot(1, {}, {Ca(1)});
    Conseil();
    EXPECT_TRUE(EtatConseil.ConseilVisible);
    EXPECT_EQ(EtatConseil.SabotSource, 1);
    EXPECT_EQ(EtatConseil.PlaceSource, 0);
    EXPECT_EQ(EtatConseil.Destination, 1);
    EXPECT_EQ(EtatConseil.Tick, plateforme::MaintenantMs());
    plateforme::AvanceHorloge(700);
    Conseil();
    EXPECT_EQ(EtatConseil.PlaceSource, 5);
    EXPECT_EQ(EtatConseil.Destination, 6);
    EXPECT_EQ(EtatConseil.PositionCarte, 0);
    EXPECT_TRUE(TraceContient("mode Sabot"));
    EXPECT_EQ(SonsIndice(), 2);
    Conseil();
    EXPECT_FALSE(EtatConseil.ConseilVisible);
    EXPECT_EQ(EtatConseil.Phase, 0);
    EXPECT_EQ(Etat.Message.Texte, "texte 52");
    EXPECT_EQ(SonsIndice(), 2);
    // Nothing on the table moved.
    EXPECT_EQ(Contenu(5), std::vector<int>{Pi(9)});
    EXPECT_EQ(Contenu(Sabots[1].CartesRetournees), std::vector<int>{Ca(1)});
    // The next request starts a new series.
    Conseil();
    EXPECT_EQ(EtatConseil.SabotSource, 1);
}

TEST_F(Conseil_, PlusieursIndicesDansLOrdreDesPlaces) {
    PlaceAlignee(5, {Pi(9)}, Colonne);
    PlaceAlignee(6, {Co(10)}, Colonne);
    PlaceAlignee(7, {Ca(10)}, Colonne);
    PlaceAlignee(8, {Tr(8)}, Colonne);
    std::vector<std::pair<int, int>> vus;
    Conseil();
    while (EtatConseil.ConseilVisible) {
        vus.emplace_back(EtatConseil.PlaceSource, EtatConseil.Destination);
        Conseil();
    }
    // Pi9 -> 6, then Pi9 -> 7; the passes from the following sources find nothing more.
    const std::vector<std::pair<int, int>> attendus = {{5, 6}, {5, 7}};
    EXPECT_EQ(vus, attendus);
}

TEST_F(Conseil_, LesFondationsNeSontJamaisSources) {
    PlaceAlignee(2, {Co(5)}, {2, 1, 1});  // a Coeur foundation whose top card could move
    PlaceAlignee(7, {Pi(6)}, Colonne);
    Conseil();
    EXPECT_FALSE(EtatConseil.ConseilVisible);
    EXPECT_EQ(Etat.Message.Texte, "texte 52");

    // Not after a turned-pile hint either.
    PlaceAlignee(1, {}, {1, 1, 1});
    Sabot(1, {}, {Ca(1)});
    Conseil();
    ASSERT_EQ(EtatConseil.SabotSource, 1);
    Conseil();
    EXPECT_FALSE(EtatConseil.ConseilVisible);
    EXPECT_EQ(Etat.Message.Texte, "texte 52");

    // With two decks the foundations are places 1..8.
    Sabot(1, {}, {});
    Sabot(2, {}, {});
    PlaceAlignee(6, {Tr(5)}, {4, 1, 1});
    PlaceAlignee(9, {Co(7)}, Colonne);
    PlaceAlignee(10, {Pi(6)}, Colonne);
    Conseil();
    ASSERT_TRUE(EtatConseil.ConseilVisible);
    EXPECT_EQ(EtatConseil.PlaceSource, 10);
    EXPECT_EQ(EtatConseil.Destination, 9);
}

TEST_F(Conseil_, UneSerieMontreChaqueCoupPossibleAvantDeConclure) {
    // Asked while the pointer rests on a run of three: hints still weigh single top cards.
    Pointeur.NbPris = 3;
    // The second source's only move goes to a place before the first hint's destination.
    PlaceAlignee(5, {Ca(9)}, Colonne);
    PlaceAlignee(6, {Co(4)}, Colonne);
    PlaceAlignee(7, {Pi(5)}, Colonne);
    PlaceAlignee(9, {Tr(10)}, Colonne);
    Conseil();
    EXPECT_EQ(EtatConseil.PlaceSource, 5);
    EXPECT_EQ(EtatConseil.Destination, 9);
    Conseil();
    ASSERT_TRUE(EtatConseil.ConseilVisible);
    EXPECT_EQ(EtatConseil.PlaceSource, 6);
    EXPECT_EQ(EtatConseil.Destination, 7);
    Conseil();
    EXPECT_FALSE(EtatConseil.ConseilVisible);
    EXPECT_EQ(Etat.Message.Texte, "texte 52");
}

TEST_F(Conseil_, PasDIndicePourUneCarteCouverteNiVersElle) {
    for (const int couverte : {5, 6}) {
        SCOPED_TRACE(couverte);
        EtatNeuf();
        Niveau.Famille = 1;
        PlaceAlignee(5, {Pi(9)}, Colonne);
        PlaceAlignee(6, {Co(10)}, Colonne);
        // A full, fixed card lying on one of them.
        Place(9, {Tr(1)}, DefPlace{6, 3, 0, 1, true, false, 100 * couverte, 0});
        Conseil();
        EXPECT_FALSE(EtatConseil.ConseilVisible);
        Emplacements[9].Existe = 0;
        Conseil();
        EXPECT_TRUE(EtatConseil.ConseilVisible);
    }
}

TEST_F(Conseil_, LIndiceSEffaceApres1500ms) {
    PlaceAlignee(5, {Pi(9)}, Colonne);
    PlaceAlignee(6, {Co(10)}, Colonne);
    Conseil();
    plateforme::AvanceHorloge(1500);
    ExpireConseil();
    EXPECT_TRUE(EtatConseil.ConseilVisible);
    plateforme::AvanceHorloge(1);
    ExpireConseil();
    EXPECT_FALSE(EtatConseil.ConseilVisible);
}

TEST_F(Conseil_, JeuAutomatiqueVersLaPremierePlaceQuiAccepte) {
    struct Cas {
        TCarte carte;
        int destination;
    };
    for (const Cas c : {Cas{Ca(1), 1}, Cas{Co(1), 2}}) {
        EtatNeuf();
        Niveau.Famille = 1;
        PlaceAlignee(1, {}, {1, 1, 1});
        PlaceAlignee(2, {}, {2, 1, 1});
        PlaceAlignee(5, {Pi(9), c.carte}, Colonne);
        Survole(5, 1);
        ASSERT_TRUE(Jeuautomatique(5, 0));
        EXPECT_EQ(VolCarte.TypeVol, 5);
        EXPECT_EQ(Coup.Source, 5);
        EXPECT_EQ(Coup.Destination, c.destination);
        EXPECT_EQ(Contenu(5), std::vector<int>{Pi(9)});  // it left its place at take-off
        ImagesJusquAuRepos();
        EXPECT_EQ(Contenu(c.destination), std::vector<int>{c.carte});
        EXPECT_EQ(Jeu.NbCoups, 1);
    }
}

TEST_F(Conseil_, JeuAutomatiqueDUneSuite) {
    PlaceAlignee(5, {Ca(1), Pi(9), Co(8), Tr(7)}, Colonne);
    PlaceAlignee(6, {Co(10)}, {6, 2});  // same order but another suit rule
    PlaceAlignee(7, {Ca(10)}, Colonne);
    Survole(5, 3);
    ASSERT_TRUE(Jeuautomatique(5, 0));
    EXPECT_TRUE(TraceContient("depart plusieurs"));
    EXPECT_EQ(Coup.Destination, 7);
    EXPECT_EQ(VolCarte.Nombre, 3);
    EXPECT_EQ(VolCarte.Carte, Tr(7));
    ImagesJusquAuRepos();
    EXPECT_EQ(Contenu(7), (std::vector<int>{Ca(10), Pi(9), Co(8), Tr(7)}));
    EXPECT_EQ(Contenu(5), std::vector<int>{Ca(1)});
}

TEST_F(Conseil_, JeuAutomatiqueDepuisLaPileRetournee) {
    PlaceAlignee(1, {}, {1, 1, 1});
    Sabot(1, {}, {Pi(4), Ca(1)});
    Survole(0, 0, 0, 1);
    ASSERT_TRUE(Jeuautomatique(0, 1));
    EXPECT_EQ(VolCarte.TypeVol, 6);
    EXPECT_EQ(Contenu(Sabots[1].CartesRetournees), std::vector<int>{Pi(4)});
    ImagesJusquAuRepos();
    EXPECT_EQ(Contenu(1), std::vector<int>{Ca(1)});
    EXPECT_EQ(Jeu.NbCoups, 1);
}

TEST_F(Conseil_, JamaisSaPropreplace) {
    PlaceAlignee(5, {Pi(9), Co(8)}, Colonne);
    Survole(5, 1);
    EXPECT_FALSE(Jeuautomatique(5, 0));
    EXPECT_EQ(SonsDemandes().Dernier(), SonRefus);
    EXPECT_EQ(Contenu(5), (std::vector<int>{Pi(9), Co(8)}));
    EXPECT_EQ(PlaceCarte(5, Co(8)), 0);
}

// A hint also says its move in words on the status line, naming the cards as a player does (the
// article elided before l'As, feminine for la Dame) and an empty place by what it is for.
TEST_F(Conseil_, LeConseilDitSonCoupEnToutesLettres) {
    struct Cas {
        const char* nom;
        void (*table)();
        const char* phrase;
    };
    const Cas cas[] = {
        {"carte sur carte",
         [] {
             PlaceAlignee(5, {Pi(8)}, Colonne);
             PlaceAlignee(6, {Co(7)}, Colonne);
         },
         "Le 7 de C\x9C" "ur sur le 8 de Pique"},
        {"dame sur roi",
         [] {
             PlaceAlignee(5, {Ca(13)}, Colonne);
             PlaceAlignee(6, {Tr(12)}, Colonne);
         },
         "La Dame de Tr\xE8" "fle sur le Roi de Carreau"},
        {"valet sur dame",
         [] {
             PlaceAlignee(5, {Pi(12)}, Colonne);
             PlaceAlignee(6, {Ca(11)}, Colonne);
         },
         "Le Valet de Carreau sur la Dame de Pique"},
        {"deux sur as",
         [] {
             PlaceAlignee(1, {Co(1)}, {2, 1, 1});
             PlaceAlignee(5, {Co(2)}, Colonne);
         },
         "Le 2 de C\x9C" "ur sur l'As de C\x9C" "ur"},
        {"as sur fondation vide",
         [] {
             PlaceAlignee(1, {}, {3, 1, 1});
             PlaceAlignee(5, {Pi(1)}, Colonne);
         },
         "L'As de Pique sur une fondation vide"},
        {"roi sur colonne vide",
         [] {
             PlaceAlignee(5, {Pi(13)}, Colonne);
             PlaceAlignee(6, {}, Colonne);
         },
         "Le Roi de Pique sur une colonne vide"},
        {"dix en cellule libre",
         [] {
             PlaceAlignee(5, {Tr(10)}, {6, 3, 0, 1});
             PlaceAlignee(6, {}, {6, 3, 0, 1});
         },
         "Le 10 de Tr\xE8" "fle dans une cellule libre"},
        {"talon",
         [] {
             PlaceAlignee(5, {Tr(5)}, Colonne);
             Sabot(1, {}, {Ca(4)});
         },
         "Le 4 de Carreau sur le 5 de Tr\xE8" "fle"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        for (int p = 1; p <= NbPlaces; ++p) ViderEmplacement(p);
        for (int k = 1; k <= NbSabots; ++k) ViderSabot(k);
        EtatConseil = TEtatConseil{};
        c.table();
        Conseil();
        ASSERT_TRUE(EtatConseil.ConseilVisible);
        EXPECT_EQ(Etat.Message.Texte, c.phrase);
        EXPECT_TRUE(Etat.Message.Actif);
    }
}

}  // namespace
