// Games won through the real path (level file, frame loop, pointer events) in all five families,
// with the score line of each win, and a timed game lost when its minutes run out.
#include <cstdio>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "app/demarrage.h"
#include "library/collections.h"
#include "library/remises.h"
#include "model/table.h"
#include "outils_test.h"
#include "platform/images.h"
#include "platform/surface.h"
#include "robot.h"

namespace {

// One place of a level file, in the level's design space.
struct PlaceNiveau {
    int x = 0, y = 0;
    int nbCartes = 0;
    int cartesMax = 13;
    int sens = 0;
    int preums = 0;
    int recois = 6;
    int mode = 3;
    bool visible = true;
};

// A level with one stock (a full deck turned one card at a time, passes without limit) and the
// given places, all face up and clickable.
std::string TexteNiveau(int famille, int memoiretype, int sommeValue, const std::vector<PlaceNiveau>& places) {
    std::string t = "[LEVEL DATA]\nFamille=" + std::to_string(famille) + "\nMemoiretype=" + std::to_string(memoiretype) +
                    "\nSommeValue=" + std::to_string(sommeValue) + "\nCartesTypes=1\n";
    t += "[SABOT 1]\nExiste=1\nCarteretoune=1\nPositionX=10\nPositionY=70\nLargeur=71\nHauteur=101\n"
         "NombredeTour=9999\nForme=0\n";
    for (int s = 2; s <= NbSabots; ++s) t += "[SABOT " + std::to_string(s) + "]\nExiste=0\n";
    for (int p = 1; p <= NbPlaces; ++p) {
        t += "[PLACE " + std::to_string(p) + "]\n";
        if (p > static_cast<int>(places.size())) {
            t += "Existe=0\n";
            continue;
        }
        const PlaceNiveau& d = places[static_cast<std::size_t>(p - 1)];
        t += "Existe=1\nClickable=1\nLargeur=71\nHauteur=101\nCartesCachees=0\nPositionX=" + std::to_string(d.x) +
             "\nPositionY=" + std::to_string(d.y) + "\nNbCartes=" + std::to_string(d.nbCartes) +
             "\nCartesMax=" + std::to_string(d.cartesMax) + "\nSens=" + std::to_string(d.sens) +
             "\nPreums=" + std::to_string(d.preums) + "\nRecois=" + std::to_string(d.recois) +
             "\nMode=" + std::to_string(d.mode) + "\nVisible=" + (d.visible ? "1" : "0") + "\n";
    }
    return t;
}

// Four foundations, one suit each, built up from the As.
std::vector<PlaceNiveau> Fondations() {
    std::vector<PlaceNiveau> v;
    for (int s = 1; s <= 4; ++s) v.push_back({.x = 200 + 60 * (s - 1), .y = 70, .preums = 1, .recois = s, .mode = 1});
    return v;
}

// A column spread downwards: alternate colours, descending, any card on the empty column.
PlaceNiveau Colonne(int i, int cartes) {
    return {.x = 10 + 60 * i, .y = 200, .nbCartes = cartes, .cartesMax = 30, .sens = 3, .recois = 5, .mode = 2};
}

PlaceNiveau Cellule(int x) { return {.x = x, .y = 70, .cartesMax = 1}; }

// Six short face-up columns under the stock.
std::string Classique() {
    auto places = Fondations();
    for (int i = 0; i < 6; ++i) places.push_back(Colonne(i, 3));
    return TexteNiveau(1, 0, 26, places);
}

// Two free cells and a pyramid of ten cards in four rows, each row half covering the one above;
// an emptied pyramid place is hidden and takes nothing back.
std::string Pyramide() {
    auto places = Fondations();
    places.push_back(Cellule(500));
    places.push_back(Cellule(560));
    for (int rangee = 0; rangee < 4; ++rangee)
        for (int j = 0; j <= rangee; ++j)
            places.push_back({.x = 380 - 25 * rangee + 50 * j, .y = 200 + 50 * rangee, .nbCartes = 1, .cartesMax = 1,
                              .visible = false});
    return TexteNiveau(2, 0, 26, places);
}

// Four free cells and eight columns holding the whole deck; the stock is empty once dealt.
std::string FreeCell() {
    auto places = Fondations();
    for (int i = 0; i < 4; ++i) places.push_back(Cellule(500 + 60 * i));
    for (int i = 0; i < 8; ++i) places.push_back(Colonne(i, i < 4 ? 7 : 6));
    return TexteNiveau(3, 0, 26, places);
}

// Eight places of one card each, two rows of four, refilled from the stock.
std::vector<PlaceNiveau> HuitPlaces() {
    std::vector<PlaceNiveau> v;
    for (int i = 0; i < 8; ++i) v.push_back({.x = 200 + 60 * (i % 4), .y = i < 4 ? 200 : 340, .nbCartes = 1, .cartesMax = 1});
    return v;
}

struct CasVictoire {
    const char* nom;          // game name, as the game list would give it
    std::string (*niveau)();  // level file contents
    int optionDuree;          // duration option chosen on the game-choice screen
    const char* libelle;      // duration label ending the score line
    long noeuds;              // planning budget per deal
    friend void PrintTo(const CasVictoire& c, std::ostream* os) { *os << c.nom; }
};

std::string Memoire() { return TexteNiveau(4, 0, 26, HuitPlaces()); }
// Sum 13: every rank has partners (Roi alone, Dame and As, ...), so a whole deck can go.
std::string Sommes() { return TexteNiveau(5, 16, 13, HuitPlaces()); }

const CasVictoire Cas[] = {
    {"Robot classique", Classique, 4, " Pts hors chrono", 3000},
    {"Robot pyramide", Pyramide, 3, " Pts 10 mn chrono", 3000},
    {"Robot FreeCell", FreeCell, 2, " Pts 5 mn chrono", 3000},
    {"Robot memoire", Memoire, 1, " Pts 2 mn chrono", 0},
    {"Robot sommes", Sommes, 0, " Pts 2 mn chrono", 0},
};

std::string Quatre(int points) {
    char t[16];
    std::snprintf(t, sizeof t, "%04d", points);
    return t;
}

bool TableVide() {
    for (int p = 1; p <= NbPlaces; ++p)
        if (Emplacements[p].Existe) return false;
    for (int s = 1; s <= NbSabots; ++s)
        if (Sabots[s].Existe) return false;
    return true;
}

class RobotPartie : public test::TestJeu {
protected:
    void SetUp() override {
        test::TestJeu::SetUp();
        ASSERT_TRUE(plateforme::InitialiseSurface(LargeurSurface, HauteurSurface));
        dossier = test::DossierTemporaire();
        Jeu.NomJoueur = "Robot";
    }
    void TearDown() override {
        plateforme::TermineSurface();
        plateforme::ViderImages();
    }

    // The game-choice screen's start: game name, duration option, level, per-game reset; then
    // the frame loop deals.
    void Demarre(const CasVictoire& cas, const std::string& chemin, std::uint32_t graine) {
        plateforme::FixeGraine(graine);
        Jeu.NomPartie = cas.nom;
        Jeu.OptionDuree = cas.optionDuree;
        PartieChoisieDepart(chemin);
        RemiseCompteurs();
        ASSERT_TRUE(horloge.Jusqua([] { return !Jeu.DonneEnCours && !VolCarte.EnVol; }, 2000));
        ASSERT_EQ(Jeu.NbCoups, 1);
    }

    std::string dossier;
    robot::Horloge horloge;
};

class RobotVictoire : public RobotPartie, public ::testing::WithParamInterface<CasVictoire> {};

TEST_P(RobotVictoire, GagneParLePointeurEtInscritLeScore) {
    const CasVictoire& cas = GetParam();
    const std::string chemin = dossier + cas.nom + ".qdr";
    test::EcritFichier(chemin, cas.niveau());

    // The first deal (in seed order) that the planner can win.
    std::optional<std::vector<robot::Etape>> plan;
    std::uint32_t graine = 0;
    while (!plan && graine < 100) {
        Demarre(cas, chemin, ++graine);
        if (HasFatalFailure()) return;
        plan = robot::Planifie(cas.noeuds);
    }
    ASSERT_TRUE(plan) << "aucune donne gagnable parmi les graines 1.." << graine;

    const long imagesAvant = horloge.images;
    robot::Joueur joueur(horloge);
    std::string erreur;
    ASSERT_TRUE(joueur.JouePlan(*plan, erreur)) << "graine " << graine << ", " << erreur;
    ASSERT_TRUE(horloge.Jusqua([] { return Jeu.PartieGagnee; }, 3)) << "la table gagnante n'est pas vue gagnée";
    int clicsDroits = 0, paquets = 0;
    for (const robot::Etape& e : *plan) {
        clicsDroits += e.mouvement.automatique ? 1 : 0;
        paquets += e.mouvement.nombre > 1 ? 1 : 0;
    }
    std::printf("[ robot    ] %s : graine %u, %zu coups (%d clics droits, %d paquets), %ld images, %s, %d instantanés\n",
                cas.nom, graine, plan->size(), clicsDroits, paquets, horloge.images - imagesAvant,
                TempsEcoule.Texte.c_str(), Jeu.NbCoups);

    // The card shower goes on until a press; the clock still runs meanwhile.
    for (int i = 0; i < 5; ++i) horloge.Image();
    EXPECT_TRUE(Jeu.PartieGagnee);
    EXPECT_FALSE(Jeu.ScoreEnregistre);
    EXPECT_EQ(Jeu.NomPartie, cas.nom);

    Listes[5].Items[1] = "partie d'avant";
    const TTempsEcoule t = TempsEcoule;
    const int coups = Jeu.NbCoups;
    const int retours = Jeu.NbRetours;
    joueur.Appuie(600, 650);

    int points = 10000 - 10000 * t.Jours - 10000 * t.Heures - 500 * t.Minutes - 8 * t.Secondes - 20 * coups -
                 100 * retours;
    if (points < 0) points = 1;
    std::string ligne(41, '.');
    ligne.replace(0, 5, "Robot");
    ligne.replace(13, std::string(cas.nom).size(), cas.nom);
    ligne.replace(30, t.Texte.size(), t.Texte);
    EXPECT_EQ(Listes[5].Items[1], ligne + Quatre(points) + cas.libelle);
    EXPECT_EQ(Listes[5].Items[2], "partie d'avant");
    EXPECT_EQ(Jeu.Score, points);
    EXPECT_EQ(Etat.Message.Texte, Tx(36) + " " + t.Texte + " " + Quatre(points) + " " + Tx(38));
    EXPECT_FALSE(Etat.HorlogeActive);
    EXPECT_TRUE(Jeu.NomPartie.empty());
    EXPECT_FALSE(Jeu.PartieGagnee);
    EXPECT_TRUE(TableVide());
}

INSTANTIATE_TEST_SUITE_P(CinqFamilles, RobotVictoire, ::testing::ValuesIn(Cas),
                         [](const ::testing::TestParamInfo<CasVictoire>& p) {
                             std::string nom = p.param.nom + 6;
                             return nom;
                         });

TEST_F(RobotPartie, PartieChronometreeAbandonneeEstPerdueAuBoutDeDeuxMinutes) {
    const std::string chemin = dossier + "Chrono.qdr";
    test::EcritFichier(chemin, Classique());
    // The time-up picture is ours: a red block where the result pictures are drawn.
    plateforme::ImageRGB rouge{64, 48, std::vector<std::uint8_t>(64 * 48 * 3, 0)};
    for (std::size_t i = 0; i < rouge.rgb.size(); i += 3) rouge.rgb[i] = 255;
    ASSERT_TRUE(plateforme::EcritBmp(dossier + "temps.bmp", rouge));
    std::string erreur;
    ASSERT_TRUE(plateforme::ChargeImage(CollectionInterface, 50, dossier + "temps.bmp", erreur)) << erreur;
    const auto rougeAffiche = [] { return plateforme::PixelSurface(250, 210) == 0xFF0000u; };

    const CasVictoire chrono{"Chrono", Classique, 1, "", 0};
    Demarre(chrono, chemin, 1);
    ASSERT_EQ(Jeu.LimiteTemps, 2);
    ASSERT_TRUE(Etat.HorlogeActive);

    ASSERT_TRUE(horloge.Jusqua([] { return Jeu.TempsDepasse; }, 12500));
    EXPECT_EQ(TempsEcoule.Minutes, 2);
    EXPECT_EQ(TempsEcoule.Secondes, 0);
    EXPECT_TRUE(Jeu.NomPartie.empty());
    EXPECT_FALSE(Jeu.PartieGagnee);
    EXPECT_FALSE(rougeAffiche());

    // The picture shows from the next frame on, over the table that is still there.
    horloge.Image();
    EXPECT_TRUE(rougeAffiche());
    EXPECT_FALSE(TableVide());

    const long depuis = horloge.images;
    ASSERT_TRUE(horloge.Jusqua(TableVide, 400));
    EXPECT_GE(horloge.images - depuis, 195);
    EXPECT_FALSE(Jeu.TempsDepasse);
    EXPECT_TRUE(Jeu.NomPartie.empty());
}

}  // namespace
