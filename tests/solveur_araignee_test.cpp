// The search made for Spider: the shipped games it takes, its verdict on small tables built by
// hand, and a four-suit deal it wins, played by pointer through the frame loop to the game's win.
#include <filesystem>
#include <initializer_list>
#include <string>

#include "app/demarrage.h"
#include "app/donne_niveau.h"
#include "solveurs/solveur_araignee.h"
#include "solveurs/solveur_solitaire.h"
#include "library/partie.h"
#include "library/remises.h"
#include "model/codes_niveau.h"
#include "model/dump.h"
#include "model/score.h"
#include "modele_outils.h"
#include "outils_test.h"
#include "platform/encodage.h"
#include "platform/horloge.h"
#include "platform/images.h"
#include "platform/surface.h"
#include "robot.h"

namespace {

using namespace test::modele;
namespace araignee = solveur::araignee;

class Araignee : public test::TestJeu {
protected:
    void SetUp() override {
        test::TestJeu::SetUp();
        ASSERT_TRUE(plateforme::InitialiseSurface(LargeurSurface, HauteurSurface));
    }
    void TearDown() override {
        plateforme::TermineSurface();
        plateforme::ViderImages();
    }

    // A shipped game dealt as a game start does, the frame loop running the deal.
    void Demarre(const std::string& jeu, std::uint32_t graine) {
        ReinitialiseEtat();
        plateforme::HorlogeManuelle(50000);
        plateforme::FixeGraine(graine);
        Jeu.OptionDuree = 4;  // no time limit: the pointer plays a long game
        Jeu.NomPartie = plateforme::Utf8VersCp1252(jeu);
        const std::string chemin =
            (std::filesystem::path(test::DossierSources()) / "data" / "bin" / "Classiques" / (jeu + ".qdr")).string();
        ASSERT_TRUE(PartieChoisieDepart(plateforme::Utf8VersCp1252(chemin)));
        RemiseCompteurs();
        ASSERT_TRUE(horloge.Jusqua([] { return !Jeu.DonneEnCours && !VolCarte.EnVol; }, 3000));
    }

    // The end of a one-deck game: the Carreau, Coeur and Trèfle runs put away, the Pique left in
    // the columns given (bottom first, face up), under an empty stock.
    static void FinDePartie(std::initializer_list<std::initializer_list<TCarte>> colonnes) {
        test::EtatNeuf();
        Niveau.Famille = FamilleClassique;
        Jeu.NomPartie = "Essai";
        Jeu.NbCoups = Jeu.CoupCourant = 1;
        Sabot(1, {});
        for (int p = 1; p <= 4; ++p) {
            TEmplacement& f = Place(p, {}, DefPlace{RecoisIndifferent, ModeIndifferent, 0, 13, true, false, 100 * p, 70});
            ReglesNiveau.Places[p].SuiteComplete = 1;
            for (int r = 1; r <= 13 && p != 3; ++r) f.Cartes[r] = static_cast<TCarte>(13 * (p - 1) + r);
        }
        int p = 5;
        for (const auto& cartes : colonnes) {
            Place(p, cartes, DefPlace{RecoisIndifferent, ModeDescendant, 0, 26, true, true, 100 * (p - 4), 200});
            ReglesNiveau.Places[p++].Saisie = SaisieMemeCouleur;
        }
    }

    robot::Horloge horloge;
};

TEST_F(Araignee, LesJeuxLivresDeCetteFormeVontASaRecherche) {
    for (const char* jeu : {"Araignée", "Araignée deux couleurs", "Araignée quatre couleurs", "Araignée relâchée",
                            "Araignette", "Feu follet", "Simple Simon", "Veuve noire"}) {
        SCOPED_TRACE(jeu);
        Demarre(jeu, 1);
        EXPECT_TRUE(araignee::Reconnait());
    }
    // Built down in suit, or one card at a time: other games.
    for (const char* jeu : {"Scorpion", "Quarante voleurs", "Solitaire"}) {
        SCOPED_TRACE(jeu);
        Demarre(jeu, 1);
        EXPECT_FALSE(araignee::Reconnait());
    }
}

// A fast search that took a game whose optional rules it does not play would call a deal lost
// that a redeal or a filler still saves, and tell the player so: those games go to the general
// search, which plays every rule through the game itself.
TEST_F(Araignee, LesRecherchesRapidesLaissentLesReglesQuEllesNeJouentPas) {
    for (const char* jeu : {"La Belle Lucie", "Le Trèfle", "Cruel", "Calcul", "Canfield", "Le Démon à une carte"}) {
        SCOPED_TRACE(jeu);
        Demarre(jeu, 1);
        EXPECT_FALSE(solveur::solitaire::Reconnait());
        EXPECT_FALSE(araignee::Reconnait());
    }
    Demarre("Solitaire", 1);
    EXPECT_TRUE(solveur::solitaire::Reconnait());
    // Solitaire given one of those rules at a time: a redeal, a card that must be played, a
    // filler, a step, a place fed by the stock alone.
    const auto avec = [this](auto&& regle) {
        Demarre("Solitaire", 1);
        regle();
        return solveur::solitaire::Reconnait();
    };
    EXPECT_FALSE(avec([] { ReglesNiveau.Sabots[1].Redonne = RedonneMelangee; }));
    EXPECT_FALSE(avec([] { ReglesNiveau.Sabots[1].JoueChaqueCarte = 1; }));
    EXPECT_FALSE(avec([] { ReglesNiveau.Places[5].RempliePar = 6; }));
    EXPECT_FALSE(avec([] { ReglesNiveau.Places[5].Pas = 2; }));
    EXPECT_FALSE(avec([] { ReglesNiveau.Places[1].DuTalon = 1; }));
}

TEST_F(Araignee, GagneeAvecUneColonneVidePerdueSansElle) {
    solveur::Bornes bornes;
    bornes.noeudsMax = 100;
    // The As lies under the Roi-to-Deux run: the run goes onto the empty column, the As onto it.
    const auto pique = {Pi(1), Pi(13), Pi(12), Pi(11), Pi(10), Pi(9), Pi(8), Pi(7), Pi(6), Pi(5), Pi(4), Pi(3), Pi(2)};
    FinDePartie({pique, {}});
    ASSERT_TRUE(araignee::Reconnait());
    const auto gagnee = araignee::Resout(100);
    ASSERT_EQ(gagnee.verdict, araignee::Verdict::Gagne);
    ASSERT_EQ(gagnee.coups.size(), 2u);
    EXPECT_EQ(gagnee.coups[0].source, 5);
    EXPECT_EQ(gagnee.coups[0].nombre, 12);
    EXPECT_EQ(gagnee.coups[0].destination, 6);
    EXPECT_EQ(solveur::ChercheDepuisTable(bornes).issue, solveur::Issue::Gagnee);

    // With no other column the run has nowhere to go.
    FinDePartie({pique});
    const std::string avant = DumpTable();
    const auto perdue = solveur::ChercheDepuisTable(bornes);
    EXPECT_EQ(perdue.issue, solveur::Issue::Perdue);
    EXPECT_LE(perdue.noeuds, 2);
    EXPECT_EQ(DumpTable(), avant);
}

TEST_F(Araignee, UneSuiteDeDeuxCouleursSeLeveDUnBlocOuLeJeuLeVeut) {
    solveur::Bornes bornes;
    bornes.noeudsMax = 200;
    // The Coeur is left to put away too. The Trois of Pique and the Deux of Coeur on it must go
    // onto the Quatre at once: with no empty column, only a game lifting any sequence wins.
    for (const int saisie : {SaisieSuite, SaisieMemeCouleur}) {
        SCOPED_TRACE(saisie);
        FinDePartie({{Pi(13), Pi(12), Pi(11), Pi(10), Pi(9), Pi(8), Pi(7), Pi(6), Pi(5), Pi(4)},
                     {Pi(1), Pi(3), Co(2)},
                     {Co(13), Co(12), Co(11), Co(10), Co(9), Co(8), Co(7), Co(6), Co(5), Co(4), Co(3), Pi(2), Co(1)}});
        Emplacements[2].Cartes = {};
        for (int p = 5; p <= 7; ++p) ReglesNiveau.Places[p].Saisie = saisie;
        ASSERT_TRUE(araignee::Reconnait());
        const auto issue = solveur::ChercheDepuisTable(bornes).issue;
        if (saisie == SaisieSuite)
            EXPECT_EQ(issue, solveur::Issue::Gagnee);
        else
            EXPECT_NE(issue, solveur::Issue::Gagnee);
    }
}

TEST_F(Araignee, QuatreCouleursGagneeParLaRechercheEtJoueeParLePointeur) {
    Demarre("Araignée quatre couleurs", 5);  // the first of the first deals the search wins
    const std::string table = DumpTable();
    const auto r = araignee::Resout(600000);
    ASSERT_EQ(r.verdict, araignee::Verdict::Gagne);
    EXPECT_EQ(DumpTable(), table);  // the search only reads the game
    ASSERT_EQ(r.sabot, 2);          // the first stock only fed the deal

    robot::Joueur joueur(horloge);
    std::string erreur;
    for (std::size_t i = 0; i < r.coups.size(); ++i) {
        const araignee::Coup& c = r.coups[i];
        const int talon = NombreCartes(Sabots[r.sabot].Cartes);
        robot::Mouvement m;
        if (c.source == 0)
            m = {robot::Mouvement::Sorte::Tourne, r.sabot};
        else
            m = {robot::Mouvement::Sorte::Depose, 0, c.source, c.nombre, c.destination};
        ASSERT_TRUE(joueur.Joue(m, erreur)) << "coup " << i + 1 << " sur " << r.coups.size() << ", " << erreur;
        // A press is only planned with no column empty: the game deals the row.
        if (c.source == 0) {
            ASSERT_EQ(NombreCartes(Sabots[r.sabot].Cartes), talon - 10) << "coup " << i + 1;
        }
    }
    int rangees = 0;
    for (int p = 1; p <= 8; ++p) rangees += CompletePlace(p) ? 1 : 0;
    EXPECT_EQ(rangees, 8);
    EXPECT_TRUE(horloge.Jusqua([] { return Jeu.PartieGagnee; }, 3));
}

}  // namespace
