// Statistics through the real game paths (a win played with the pointer, the abandon button, a
// time-out, a new deal, another game, quitting, the reset button), their file read back, and a
// damaged file refused with the figures kept.
#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/clavier.h"
#include "ecrans_outils.h"
#include "library/dossiers.h"
#include "library/partie.h"
#include "library/statistiques.h"
#include "niveaux_robot.h"
#include "render/couleurs.h"
#include "tests/rendu_outils.h"
#include "platform/fichiers.h"
#include "robot.h"
#include "screens/ecrans.h"

namespace {

// Each value names one game path that Fais replays. Gagne, Coup, NouvelleDonne and AutreJeu start
// a deal first; the others act on whatever game is current.
enum Geste { Gagne, Coup, Abandonne, FinDuTemps, NouvelleDonne, AutreJeu, Quitte, RemetAZero };

// One scenario. Demarre uses nom as the level's file name, and the test uses it as the key of the
// game's statistics. The four figures are what that game must show after all the gestures.
struct CasStatistiques {
    const char* nom;
    std::string (*niveau)();
    std::vector<Geste> gestes;
    std::int32_t jouees, gagnees, serie, serieMax;
    // Lets the test framework print a failing case by its name rather than as raw bytes.
    friend void PrintTo(const CasStatistiques& c, std::ostream* os) { *os << c.nom; }
};

// Worked case SerieRompue: two wins, then a move and an abandon (played, lost), then a win. That
// gives 4 played and 3 won, a current run of 1 (only the win after the loss) and a best run of 2.
// RemiseAZero expects zeros because the reset clears the game.
const CasStatistiques Cas[] = {
    {"Victoire", niveaux_robot::Classique, {Gagne}, 1, 1, 1, 1},
    {"VictoireMemoire", niveaux_robot::Memoire, {Gagne}, 1, 1, 1, 1},
    {"VictoireSommes", niveaux_robot::Sommes, {Gagne}, 1, 1, 1, 1},
    {"AbandonParLeBouton", niveaux_robot::Classique, {Coup, Abandonne}, 1, 0, 0, 0},
    {"TempsEcoule", niveaux_robot::Classique, {Coup, FinDuTemps}, 1, 0, 0, 0},
    {"NouvelleDonneSansCoupNeCompteRien", niveaux_robot::Classique, {NouvelleDonne, NouvelleDonne}, 0, 0, 0, 0},
    {"NouvelleDonneApresUnCoup", niveaux_robot::Classique, {Coup, NouvelleDonne}, 1, 0, 0, 0},
    {"AutreJeuApresUnCoup", niveaux_robot::Classique, {Coup, AutreJeu}, 1, 0, 0, 0},
    {"QuitterApresUnCoup", niveaux_robot::Classique, {Coup, Quitte}, 1, 0, 0, 0},
    {"SerieRompue", niveaux_robot::Classique, {Gagne, Gagne, Coup, Abandonne, Gagne}, 4, 3, 1, 2},
    {"RemiseAZero", niveaux_robot::Classique, {Gagne, Coup, Abandonne, RemetAZero}, 0, 0, 0, 0},
};

class Statistiques : public test::TestEcrans, public ::testing::WithParamInterface<CasStatistiques> {
protected:
    // The statistics file lives under the user folder, as the damaged-file test's path shows, so
    // nothing here can run without it.
    void SetUp() override {
        test::TestEcrans::SetUp();
        ASSERT_TRUE(Etat.DossiersUtilisateurPrets);
        dossier = test::DossierTemporaire();
        Jeu.NomJoueur = "Robot";
    }

    // The level started as the command line does, on the first deal the planner wins.
    void Demarre(const std::string& nom, std::string (*niveau)()) {
        // The level file is named after the case, so the game recorded in the statistics is
        // cas.nom, which the test looks up afterwards.
        const std::string chemin = dossier + nom + ".qdr";
        test::EcritFichier(chemin, niveau());
        // Tries seeds 1 to 99 until the planner finds a win within 3000 tables. Each failed try
        // restarts the deal without a move, which NouvelleDonneSansCoupNeCompteRien shows counts
        // nothing.
        plan.reset();
        for (std::uint32_t graine = 1; !plan && graine < 100; ++graine) {
            plateforme::FixeGraine(graine);
            ASSERT_TRUE(DemarrePartieFichier(chemin));
            ASSERT_TRUE(horloge.Jusqua([] { return !Jeu.DonneEnCours && !VolCarte.EnVol; }, 3000));
            plan = robot::Planifie(3000);
        }
        // An empty plan would leave nothing for Coup's plan->front() to play.
        ASSERT_TRUE(plan && !plan->empty());
    }

    void Fais(Geste g, const CasStatistiques& cas) {
        // A new player per gesture, driven by the fixture's shared clock so frames keep advancing
        // from one gesture to the next.
        robot::Joueur joueur(horloge);
        std::string erreur;
        switch (g) {
            // Plays the whole plan with the pointer, then gives the frame loop three chances to
            // raise the win flag before the press that follows it.
            case Gagne:
                Demarre(cas.nom, cas.niveau);
                ASSERT_TRUE(joueur.JouePlan(*plan, erreur)) << erreur;
                ASSERT_TRUE(horloge.Jusqua([] { return Jeu.PartieGagnee; }, 3));
                joueur.Appuie(600, 650);
                horloge.Image();
                break;
            // Only the first step of the plan: the game now has a move, so leaving it in any way
            // must count it as played and lost.
            case Coup:
                Demarre(cas.nom, cas.niveau);
                ASSERT_TRUE(joueur.Joue(plan->front(), erreur)) << erreur;
                break;
            // Abandoning goes through the confirmation screen, which only appears because a move
            // was made. It ends with TempsDepasse raised, the same flag a time-out uses. The wait
            // for it to drop lets the next gesture start on a settled game.
            case Abandonne:
                CliqueBarre(730);
                ASSERT_EQ(Jeu.EcranCourant, EcranQuitter);  // the game has a move: asked first
                Clique(314, 351);
                ASSERT_TRUE(Jeu.TempsDepasse);
                horloge.Jusqua([] { return !Jeu.TempsDepasse; }, 300);
                break;
            case FinDuTemps:
                // Two seconds before the limit of a two-minute game: the frame loop's own check ends it.
                Jeu.LimiteTemps = 2;
                TempsEcoule.Minutes = 1;
                TempsEcoule.Secondes = 58;
                // The 400 gives the clock room to run the two remaining seconds. The second wait
                // lets the end-of-game state clear before the next gesture.
                ASSERT_TRUE(horloge.Jusqua([] { return Jeu.TempsDepasse; }, 400));
                horloge.Jusqua([] { return !Jeu.TempsDepasse; }, 300);
                break;
            // Replaces the deal with a fresh one of the same level; whether the old deal counts
            // depends only on whether it had a move.
            case NouvelleDonne: Demarre(cas.nom, cas.niveau); break;
            // A different level is started, so the all-games totals may count that game too, which
            // is why the test only checks Ensemble.Jouees with >=.
            case AutreJeu: Demarre("Autre jeu", niveaux_robot::Classique); break;
            case Quitte: FormClose(); break;
            case RemetAZero:
                // The figures shown are those of the game last started.
                FormKeyDown('S', 0);
                Images(2);
                ASSERT_EQ(Jeu.EcranCourant, EcranStatistiques);
                Clique(510 + 24, 410 + 24);
                break;
        }
    }

    // Temporary folder holding the level files written by Demarre.
    std::string dossier;
    robot::Horloge horloge;
    // Kept across gestures: Coup plays the first step of the plan found by its own Demarre just
    // before.
    std::optional<std::vector<robot::Etape>> plan;
};

// Replays the case's gestures, then checks the game's figures, the all-games totals and a reload
// from the file.
TEST_P(Statistiques, CompteLesDonnesParLesChemins) {
    const CasStatistiques& cas = GetParam();
    for (const Geste g : cas.gestes) {
        Fais(g, cas);
        // An ASSERT inside Fais only leaves Fais, so the test must stop here itself instead of
        // checking figures from a half-played case.
        if (HasFatalFailure()) return;
    }
    // StatJeu gives null when the game has no record, for example after a reset or with no move. A
    // default record then stands in, so its defaults must meet the zero expectations: an empty
    // date and negative best figures.
    const TStatJeu* j = StatJeu(Etat.Statistiques, cas.nom);
    const TStatJeu vide;
    if (!j) j = &vide;
    EXPECT_EQ(j->Jouees, cas.jouees);
    EXPECT_EQ(j->Gagnees, cas.gagnees);
    EXPECT_EQ(j->SerieCourante, cas.serie);
    EXPECT_EQ(j->SerieMax, cas.serieMax);
    // A last-played date is present exactly when at least one game was counted.
    EXPECT_EQ(j->Derniere.empty(), cas.jouees == 0);
    // The best score and best time stay negative until the first win.
    EXPECT_EQ(j->MeilleurScore >= 0, cas.gagnees > 0);
    EXPECT_EQ(j->MeilleurTemps >= 0, cas.gagnees > 0);
    if (cas.gagnees > 0) {
        EXPECT_LE(j->MeilleurScore, 10000);
    }
    // Over all games: this game and, after another game was started, that one too.
    EXPECT_GE(Etat.Statistiques.Ensemble.Jouees, cas.jouees);
    // Wins must match exactly: no path here wins the other game, so every win in the totals
    // belongs to this one.
    EXPECT_EQ(Etat.Statistiques.Ensemble.Gagnees, cas.gagnees);

    // What the file holds is what was counted.
    const TStatistiques memoire = Etat.Statistiques;
    // Clears memory and reloads: the figures must already be on disk after the gestures, and the
    // serialized texts must be equal.
    Etat.Statistiques = TStatistiques{};
    ChargeStatistiques();
    EXPECT_EQ(TexteStatistiques(Etat.Statistiques), TexteStatistiques(memoire));
}

// Test names come from nom, so each name must stay letters and digits only, as the framework
// requires of parameter names.
INSTANTIATE_TEST_SUITE_P(Cas, Statistiques, ::testing::ValuesIn(Cas),
                         [](const ::testing::TestParamInfo<CasStatistiques>& i) { return std::string(i.param.nom); });

// Solitaire wins with time 200 and score 7140, then time 150 and score 6000. Its bests are
// therefore the smaller time, 150, and the larger score, 7140. The totals reach 4 played and 2
// won, and the last game is played with no result and an empty date.
TStatistiques Exemple() {
    TStatistiques s;
    NoteJouee(s, "Solitaire", "12/12/2026 22:55:20");
    NoteGagnee(s, "Solitaire", 200, 7140);
    NoteJouee(s, "Paires rouges ou noires", "13/12/2026 08:01:02");
    NotePerdue(s, "Paires rouges ou noires");
    NoteJouee(s, "Solitaire", "13/12/2026 09:00:00");
    NoteGagnee(s, "Solitaire", 150, 6000);
    // The literal is split so the hex escape stops after two digits instead of swallowing the
    // following e.
    NoteJouee(s, "Araign\xE9" "e", "");
    return s;
}

class FichierStatistiques : public test::TestEcrans {};

TEST_F(FichierStatistiques, AllerRetourParLeFichier) {
    const TStatistiques s = Exemple();
    const TStatJeu& sol = *StatJeu(s, "Solitaire");
    EXPECT_EQ(sol.Jouees, 2);
    EXPECT_EQ(sol.Gagnees, 2);
    EXPECT_EQ(sol.MeilleurTemps, 150);
    EXPECT_EQ(sol.MeilleurScore, 7140);
    // The run is 1 with a best of 1: the loss between the two Solitaire wins breaks it, and the
    // Araign game played with no result does not.
    EXPECT_EQ(s.Ensemble.SerieCourante, 1);
    EXPECT_EQ(s.Ensemble.SerieMax, 1);
    // 2 wins out of 4 played gives 50.
    EXPECT_EQ(TauxVictoires(s.Ensemble), 50);

    Etat.Statistiques = s;
    ASSERT_TRUE(EnregistreStatistiques());
    Etat.Statistiques = TStatistiques{};
    ChargeStatistiques();
    // A file the program wrote itself must be accepted.
    EXPECT_FALSE(Etat.StatistiquesRefusees);
    EXPECT_EQ(TexteStatistiques(Etat.Statistiques), TexteStatistiques(s));
    ASSERT_TRUE(StatJeu(Etat.Statistiques, "Araign\xE9" "e"));
    EXPECT_EQ(StatJeu(Etat.Statistiques, "Paires rouges ou noires")->Derniere, "13/12/2026 08:01:02");

    // Resetting one game leaves the other games and sums up what is left.
    RemetAZeroJeu(Etat.Statistiques, "Solitaire");
    EXPECT_FALSE(StatJeu(Etat.Statistiques, "Solitaire"));
    // The totals are recomputed from the games left: the pairs game played once and lost, plus the
    // game played once with no result. That gives 2 played, no wins, no best score and no run.
    EXPECT_EQ(Etat.Statistiques.Ensemble.Jouees, 2);
    EXPECT_EQ(Etat.Statistiques.Ensemble.Gagnees, 0);
    EXPECT_EQ(Etat.Statistiques.Ensemble.MeilleurScore, -1);
    EXPECT_EQ(Etat.Statistiques.Ensemble.SerieMax, 0);
}

// The game's column and the all-games column of the statistics screen keep a blank between
// them on the row of the last dates, the widest figures they show.
TEST_F(FichierStatistiques, LesDeuxColonnesDeDatesGardentUnBlanc) {
    // A single game with a date, made the current game so the screen shows its column next to the
    // all-games column.
    TStatistiques s;
    NoteJouee(s, "Solitaire trois cartes", "14/12/2026 01:27:46");
    Etat.Statistiques = s;
    Etat.Donne.NomJeu = "Solitaire trois cartes";
    FormKeyDown('S', 0);
    Images(2);
    ASSERT_EQ(Jeu.EcranCourant, EcranStatistiques);
    // 175 + 7 * 17 = 294.
    const int y = 175 + 7 * 17;  // the eighth row, its text between y - 5 and y + 9
    int premier = -1, dernier = -1, blanc = 0, plusLongBlanc = 0;
    // Scans each pixel column from 280 to 659 and counts white in a band one pixel wider than the
    // text on each side. A column with no white is blank. Only blanks between two inked columns
    // count toward the longest gap, so the margins before and after the text are ignored.
    for (int x = 280; x < 660; ++x) {
        if (test::CompteCouleur(x, y - 6, x, y + 10, couleurs::Blanc) == 0) {
            ++blanc;
            continue;
        }
        if (premier < 0) premier = x;
        else plusLongBlanc = std::max(plusLongBlanc, blanc);
        dernier = x;
        blanc = 0;
    }
    ASSERT_GT(dernier, premier);
    // Ten blank columns at least between the two dates.
    EXPECT_GE(plusLongBlanc, 10) << "de x = " << premier << " à " << dernier;
    // The last inked column must stay left of 640.
    EXPECT_LT(dernier, 640) << "hors du cadre";
}

TEST_F(FichierStatistiques, UnFichierEndommageEstRefuseEtLesChiffresRestent) {
    const std::string bon = TexteStatistiques(Exemple());
    // Changes the first match in the good text. Each pattern must occur there, or replace would
    // get npos from find and throw.
    auto remplace = [&](const std::string& de, const std::string& par) {
        std::string t = bon;
        t.replace(t.find(de), de.size(), par);
        return t;
    };
    // Each entry breaks one rule of the format, as the good text writes it. J lines hold played,
    // won, best time and best score. The E line holds the totals with both runs. Fin closes the
    // file, and dates are written with an underscore.
    const std::map<std::string, std::string> abimes = {
        {"vide", ""},
        {"coupe", bon.substr(0, bon.size() / 2)},
        {"sans fin", remplace("Fin 3\n", "")},
        {"fin fausse", remplace("Fin 3", "Fin 4")},
        {"entete", remplace("Valmorette statistiques 1", "Valmorette statistiques 9")},
        {"plus de victoires que de donnes", remplace("J 2 2", "J 2 3")},
        {"nombre illisible", remplace("J 2 2", "J 2x 2")},
        {"negatif", remplace("J 1 0", "J -1 0")},
        {"serie trop longue", remplace("E 4 2 150 7140 1 1", "E 4 2 150 7140 3 3")},
        {"record sans victoire", remplace("J 1 0 -1 -1", "J 1 0 30 -1")},
        {"jeu en double", remplace("Paires rouges ou noires", "Solitaire")},
        {"nom vide", remplace(" Paires rouges ou noires", " ")},
        {"caractere de controle", remplace("Solitaire", "Soli\ttaire")},
        {"date etrange", remplace("13/12/2026_08:01:02", "13/12/2026;rm")},
    };
    // The file ChargeStatistiques reads and EnregistreStatistiques writes.
    const std::string chemin = DossierUtilisateur() + "CFG/statistiques.qdr";
    for (const auto& [cas, texte] : abimes) {
        // Guards against a pattern that changed nothing and would make the case test the good
        // text.
        ASSERT_NE(texte, bon) << cas;
        std::string raison;
        // The parser must refuse the text and say why.
        EXPECT_FALSE(LitTexteStatistiques(texte, raison)) << cas;
        EXPECT_FALSE(raison.empty()) << cas;

        // The figures in memory stay, the message says why, and the damaged file is not replaced.
        test::EcritFichier(chemin, texte);
        // Every case starts from the example figures, no refusal and no message, so each check
        // reflects this case alone.
        Etat.Statistiques = Exemple();
        Etat.StatistiquesRefusees = false;
        Etat.Message = TMessage{};
        ChargeStatistiques();
        EXPECT_TRUE(Etat.StatistiquesRefusees) << cas;
        EXPECT_EQ(TexteStatistiques(Etat.Statistiques), bon) << cas;
        EXPECT_EQ(Etat.Message.Texte, Tx(248)) << cas;
        // Figures change after the refusal, yet saving must fail. The damaged file stays on disk
        // byte for byte as written.
        NoteJouee(Etat.Statistiques, "Solitaire", "");
        EXPECT_FALSE(EnregistreStatistiques()) << cas;
        const auto surDisque = plateforme::LitOctets(chemin);
        ASSERT_TRUE(surDisque);
        EXPECT_EQ(std::string(surDisque->begin(), surDisque->end()), texte) << cas;
    }
    // The good text is read: the checks above refuse the damage, not the format.
    std::string raison;
    // The same parser accepts the untouched text.
    EXPECT_TRUE(LitTexteStatistiques(bon, raison)) << raison;
}

}  // namespace
