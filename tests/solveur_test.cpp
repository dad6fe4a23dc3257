// The search from the table as it stands: its verdict on small tables built by hand, and a real
// game searched in the middle of play, which must go on exactly as if nothing had been tried.
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/donne_niveau.h"
#include "solveurs/solveur_solitaire.h"
#include "library/partie.h"
#include "library/remises.h"
#include "model/codes_niveau.h"
#include "model/dump.h"
#include "model/hasard.h"
#include "model/historique.h"
#include "model/son.h"
#include "model/trace.h"
#include "modele_outils.h"
#include "outils_test.h"
#include "platform/horloge.h"
#include "platform/images.h"
#include "platform/surface.h"
#include "robot.h"

namespace {

using namespace test::modele;

class ChercheDepuisTable_ : public test::TestJeu {
protected:
    // Klondike's end: three suits home, the Pique up to its Valet, its Dame and Roi in column 5,
    // `dessus` on top; an empty stock with no pass left and no other column.
    static void FinDePartie(TCarte dessous, TCarte dessus) {
        Niveau.Famille = FamilleClassique;
        Jeu.NomPartie = "Essai";
        Jeu.NbCoups = Jeu.CoupCourant = 1;
        Sabot(1, {}, {}, 1, 1);
        for (int p = 1; p <= 4; ++p) {
            // Laid out side by side as a level does: a drop finds only a place no other covers.
            TEmplacement& f = Place(p, {}, DefPlace{p, ModeMontant, 1, 13, true, true, 100 * p, 0});
            const int haut = p == 3 ? 11 : 13;
            for (int r = 1; r <= haut; ++r) f.Cartes[r] = static_cast<TCarte>(13 * (p - 1) + r);
        }
        Place(5, {dessous, dessus}, DefPlace{RecoisAlterne, ModeDescendant, PreumsRoi, 20, true, true, 100, 200});
    }
};

TEST_F(ChercheDepuisTable_, GagneePerdueEtTableEnMouvement) {
    solveur::Bornes bornes;
    bornes.noeudsMax = 200;

    FinDePartie(Pi(13), Pi(12));  // the Dame goes up, then the Roi
    EXPECT_EQ(solveur::ChercheDepuisTable(bornes).issue, solveur::Issue::Gagnee);

    FinDePartie(Pi(12), Pi(13));  // the Roi covers the Dame and has nowhere to go
    const std::string avant = DumpTable();
    const auto perdue = solveur::ChercheDepuisTable(bornes);
    EXPECT_EQ(perdue.issue, solveur::Issue::Perdue);
    EXPECT_LE(perdue.noeuds, 2);
    EXPECT_EQ(DumpTable(), avant);

    // The same table with a bound too small to look at it proves nothing.
    bornes.noeudsMax = 0;
    EXPECT_EQ(solveur::ChercheDepuisTable(bornes).issue, solveur::Issue::Inconnue);
    bornes.noeudsMax = 200;

    // A card in the hand is no table to search from.
    FinDePartie(Pi(13), Pi(12));
    Paquet.EnMain = true;
    const auto enMain = solveur::ChercheDepuisTable(bornes);
    EXPECT_EQ(enMain.issue, solveur::Issue::Inconnue);
    EXPECT_EQ(enMain.noeuds, 0);
}

// A shoe of two decks, cards moved one at a time: every suit home twice but the Pique, whose two
// foundations stand at `a` and `b`; a Dame under a Roi in column 9, `dixieme` in column 10;
// nothing in the stock. The places lie side by side, as a level lays them out.
void FinDeQuarante(int a, int b, std::initializer_list<TCarte> dixieme) {
    Niveau.Famille = FamilleClassique;
    Jeu.NomPartie = "Essai";
    Jeu.NbCoups = Jeu.CoupCourant = 1;
    ReglesNiveau.TalonUnique = true;
    Sabot(1, {}, {}, 1, 2);
    Sabot(2, {}, {}, 1, 2);
    for (int p = 1; p <= 8; ++p) {
        const int couleur = (p - 1) / 2 + 1;
        TEmplacement& f = Place(p, {}, DefPlace{RecoisMemeCouleur, ModeMontant, PreumsAs, 13, true, false, 100 * p, 0});
        const int haut = couleur != 3 ? 13 : p % 2 == 1 ? a : b;
        for (int r = 1; r <= haut; ++r) f.Cartes[r] = static_cast<TCarte>(13 * (couleur - 1) + r);
    }
    Place(9, {Pi(12), Pi(13)}, DefPlace{RecoisMemeCouleur, ModeDescendant, 0, 20, true, true, 100, 200});
    Place(10, dixieme, DefPlace{RecoisMemeCouleur, ModeDescendant, 0, 20, true, true, 200, 200});
    ReglesNiveau.Places[9].Saisie = ReglesNiveau.Places[10].Saisie = SaisieUneCarte;
}

TEST_F(ChercheDepuisTable_, DeuxJeuxUneCarteALaFois) {
    solveur::Bornes bornes;
    bornes.noeudsMax = 200;
    // A Roi goes home on whichever foundation of its suit waits for it: won.
    FinDeQuarante(11, 12, {Pi(13)});
    EXPECT_TRUE(solveur::solitaire::Reconnait());
    EXPECT_EQ(solveur::ChercheDepuisTable(bornes).issue, solveur::Issue::Gagnee);
    // Both wait for a Dame that lies under a Roi, and a Roi cannot lie on a Roi: lost.
    FinDeQuarante(11, 11, {Pi(12), Pi(13)});
    EXPECT_EQ(solveur::ChercheDepuisTable(bornes).issue, solveur::Issue::Perdue);
}

TEST_F(ChercheDepuisTable_, DeuxJeuxOuLesSuitesSeDeplacent) {
    solveur::Bornes bornes;
    bornes.noeudsMax = 200;
    // Where runs move, a shoe of two decks goes to the search made for Solitaire too, and a
    // table with no move left is still called lost.
    const auto suites = [] { ReglesNiveau.Places[9].Saisie = ReglesNiveau.Places[10].Saisie = SaisieSuite; };
    FinDeQuarante(11, 11, {Pi(13), Pi(12)});
    suites();
    EXPECT_TRUE(solveur::solitaire::Reconnait());
    EXPECT_EQ(solveur::ChercheDepuisTable(bornes).issue, solveur::Issue::Gagnee);
    FinDeQuarante(11, 11, {Pi(12), Pi(13)});
    suites();
    EXPECT_EQ(solveur::ChercheDepuisTable(bornes).issue, solveur::Issue::Perdue);
}

class ChercheEnCoursDePartie : public test::TestJeu {
protected:
    void SetUp() override {
        test::TestJeu::SetUp();
        ASSERT_TRUE(plateforme::InitialiseSurface(LargeurSurface, HauteurSurface));
    }
    void TearDown() override {
        plateforme::HorlogeReelle();
        plateforme::TermineSurface();
        plateforme::ViderImages();
    }
    robot::Horloge horloge;
};

TEST_F(ChercheEnCoursDePartie, LaisseLaPartieCommeElleEtait) {
    // Solitaire goes to the search made for it, FreeCell to the general one.
    // Each from a deal its robot plans a win for.
    const struct {
        const char* categorie;
        const char* nom;
        std::uint32_t graine;
    } jeux[] = {{"Classiques", "Solitaire", 5}, {"FreeCells", "FreeCell", 22}};
    for (const auto& j : jeux) {
        SCOPED_TRACE(j.nom);
        ReinitialiseEtat();
        const std::string chemin =
            (std::filesystem::path(test::DossierSources()) / "data" / "bin" / j.categorie / (std::string(j.nom) + ".qdr"))
                .string();
        plateforme::HorlogeManuelle(50000);
        plateforme::FixeGraine(j.graine);
        Jeu.NomPartie = j.nom;
        ASSERT_TRUE(PartieChoisieDepart(chemin));
        RemiseCompteurs();
        ASSERT_TRUE(horloge.Jusqua([] { return !Jeu.DonneEnCours && !VolCarte.EnVol; }, 2000));
        const auto plan = robot::Planifie(20000);
        ASSERT_TRUE(plan.has_value());
        ASSERT_GE(plan->size(), 6u);

        robot::Joueur joueur(horloge);
        std::string erreur;
        const std::vector<robot::Etape> debut(plan->begin(), plan->begin() + 5);
        ASSERT_TRUE(joueur.JouePlan(debut, erreur)) << erreur;

        // Everything the game keeps, as it stands before the search.
        const std::string table = DumpTable();
        const EtatJeu avant = Etat;
        std::vector<TTableau> historique;
        for (int n = 1; n <= HistoriqueMax; ++n) historique.push_back(Historique(n));
        const std::uint32_t hasard = EtatHasard();
        const std::uint32_t tick = plateforme::MaintenantMs();
        const int sons = SonsDemandes().nombre;
        const auto trace = LignesTrace();

        const auto r = solveur::ChercheDepuisTable(solveur::Bornes{});
        EXPECT_EQ(r.issue, solveur::Issue::Gagnee);
        EXPECT_GT(r.noeuds, 0);

        EXPECT_EQ(DumpTable(), table);
        EXPECT_EQ(std::memcmp(&Etat.Table, &avant.Table, sizeof(TTableau)), 0);
        EXPECT_EQ(Jeu.NbCoups, avant.Jeu.NbCoups);
        EXPECT_EQ(Jeu.CoupCourant, avant.Jeu.CoupCourant);
        EXPECT_EQ(Jeu.SonActif, avant.Jeu.SonActif);
        EXPECT_EQ(Jeu.ModeClic, avant.Jeu.ModeClic);
        EXPECT_EQ(Jeu.PartieGagnee, avant.Jeu.PartieGagnee);
        EXPECT_EQ(Etat.Message.Texte, avant.Message.Texte);
        EXPECT_EQ(Pointeur.Place, avant.Pointeur.Place);
        EXPECT_EQ(Niveau.Compteur, avant.Niveau.Compteur);
        for (int n = 1; n <= HistoriqueMax; ++n)
            EXPECT_EQ(std::memcmp(&Historique(n), &historique[static_cast<std::size_t>(n - 1)], sizeof(TTableau)), 0)
                << n;
        EXPECT_EQ(EtatHasard(), hasard);
        EXPECT_TRUE(plateforme::HorlogeEstManuelle());
        EXPECT_EQ(plateforme::MaintenantMs(), tick);
        EXPECT_EQ(SonsDemandes().nombre, sons);
        EXPECT_EQ(LignesTrace(), trace);

        // The game goes on: the rest of the plan plays to the win.
        const std::vector<robot::Etape> suite(plan->begin() + 5, plan->end());
        ASSERT_TRUE(joueur.JouePlan(suite, erreur)) << erreur;
        EXPECT_TRUE(horloge.Jusqua([] { return Jeu.PartieGagnee; }, 3));
    }
}

}  // namespace
