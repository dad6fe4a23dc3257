// The real program on a virtual X server: its window, the refusal of a second copy while the
// first one runs, and quitting from the toolbar. Skipped where Xvfb, xdotool or xwininfo are
// not installed.
#include <filesystem>
#include <iostream>
#include <regex>
#include <tuple>

#include "app/demarrage.h"
#include "library/chargement.h"
#include "library/partie.h"
#include "library/textes.h"
#include "library/statistiques.h"
#include "niveaux_robot.h"
#include "robot.h"
#include "platform/echelle.h"
#include "model/carte.h"
#include "model/table.h"
#include "outils_niveau_test.h"
#include "outils_test.h"
#include "platform/encodage.h"
#include "platform/fichiers.h"
#include "platform/horloge.h"
#include "platform/surface.h"
#include "processus_test.h"

namespace {

struct FenetreX {
    std::string id;
    int largeur = 0, hauteur = 0;
};

class FenetreSousX : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* outil : {"Xvfb", "xdotool", "xwininfo"})
            if (!test::Installe(outil)) GTEST_SKIP() << outil << " n'est pas installé";
        dossier = test::DossierTemporaire();
        std::filesystem::create_directories(dossier + "home");
        // The server picks a free display itself and writes its number: tests that run side by
        // side would otherwise both find the same number free and share one server. Without
        // -noreset it starts afresh each time its last client leaves, which is just when a test
        // starts the program again; once, a start at that moment found no display.
        serveurX = test::Lance({"/bin/sh", "-c",
                                "exec Xvfb -displayfd 1 -noreset -screen 0 1600x900x24 -nolisten tcp " + OptionsServeur()},
                               {}, dossier + "xvfb.out", dossier + "xvfb.err");
        ASSERT_NE(serveurX, 0);
        ASSERT_TRUE(test::AttendQue([&] { return test::LitTout(dossier + "xvfb.out").find('\n') != std::string::npos; },
                                    10000))
            << test::LitTout(dossier + "xvfb.err");
        const std::string numero = test::LitTout(dossier + "xvfb.out");
        ecran = ":" + numero.substr(0, numero.find('\n'));
        environnement = {{"DISPLAY", ecran}, {"HOME", dossier + "home"}, {"SDL_VIDEODRIVER", ""},
                         {"SDL_AUDIODRIVER", "dummy"}};
    }
    virtual std::string OptionsServeur() const { return ""; }

    void TearDown() override {
        for (pid_t pid : lances) test::Tue(pid);
        test::Tue(serveurX);
        if (HasFailure()) std::cerr << "Journal du serveur X :\n" << test::LitTout(dossier + "xvfb.err");
    }

    pid_t Lance(std::vector<std::string> arguments, const std::string& nom) {
        arguments.insert(arguments.begin(), test::DossierConstruction() + "valmorette");
        const pid_t pid = test::Lance(arguments, environnement, dossier + nom + ".out", dossier + nom + ".err");
        if (pid != 0) lances.push_back(pid);
        return pid;
    }

    std::string X(const std::string& commande) { return test::Commande(commande, environnement, dossier); }

    // Every top-level window titled "Valmorette", with its size.
    std::vector<FenetreX> Fenetres() {
        std::vector<FenetreX> fenetres;
        const std::regex ligne(R"((0x[0-9a-f]+) "Valmorette":.*?\s(\d+)x(\d+)\+)");
        std::stringstream arbre(X("xwininfo -root -tree"));
        for (std::string l; std::getline(arbre, l);) {
            std::smatch m;
            if (std::regex_search(l, m, ligne)) fenetres.push_back({m[1], std::stoi(m[2]), std::stoi(m[3])});
        }
        return fenetres;
    }

    // The program's main window once it has settled (the start-up may replace a first window
    // by another); empty if none shows within the delay.
    FenetreX FenetrePrincipale(int delaiMs, int largeur = 1244) {
        FenetreX precedente, stable;
        test::AttendQue(
            [&] {
                FenetreX trouvee;
                for (const FenetreX& f : Fenetres())
                    if (f.largeur == largeur) trouvee = f;
                if (!trouvee.id.empty() && trouvee.id == precedente.id) stable = trouvee;
                precedente = trouvee;
                return !stable.id.empty();
            },
            delaiMs);
        if (stable.id.empty()) return stable;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        for (const FenetreX& f : Fenetres())
            if (f.id == stable.id) return f;
        return FenetrePrincipale(delaiMs, largeur);
    }

    // Closes a message box as a player would: gives it the keyboard, then presses Return through
    // the server's test extension. A GTK box (zenity) ignores keys sent to a window id.
    void FermeBoite(const std::string& id) { X("xdotool windowfocus --sync " + id + " key Return"); }

    // A second copy, started while `principale` runs, says why in a message box (and on standard
    // error) and ends with status 1 once the box is closed. Returns the box's X class line.
    std::string SecondeCopieRefusee(pid_t premiere, const FenetreX& principale) {
        const pid_t seconde = Lance({}, "seconde");
        EXPECT_NE(seconde, 0);
        if (seconde == 0) return "";
        std::string boite;
        int code = -1;
        EXPECT_TRUE(test::AttendQue(
            [&] {
                for (const FenetreX& f : Fenetres())
                    if (f.id != principale.id) {
                        if (boite.empty()) boite = X("xprop WM_CLASS -id " + f.id);
                        FermeBoite(f.id);
                    }
                code = test::AttendFin(seconde, 200);
                return code != -1;
            },
            20000))
            << test::LitTout(dossier + "seconde.err");
        EXPECT_EQ(code, 1);
        EXPECT_NE(test::LitTout(dossier + "seconde.err").find("Merci de ne lancer l'application qu'une seule fois"),
                  std::string::npos);
        EXPECT_TRUE(test::TourneEncore(premiere));
        const auto restantes = Fenetres();
        EXPECT_EQ(restantes.size(), 1u);
        if (!restantes.empty()) {
            EXPECT_EQ(restantes[0].id, principale.id);
        }
        return boite;
    }

    std::string dossier, ecran;
    pid_t serveurX = 0;
    std::map<std::string, std::string> environnement;
    std::vector<pid_t> lances;
};

TEST_F(FenetreSousX, FenetreDe1244Sur700EtSecondeCopieRefusee) {
    const pid_t premiere = Lance({}, "premiere");
    ASSERT_NE(premiere, 0);
    const FenetreX principale = FenetrePrincipale(60000);
    ASSERT_FALSE(principale.id.empty()) << test::LitTout(dossier + "premiere.err");
    EXPECT_EQ(principale.hauteur, 700);
    const std::string infos = X("xwininfo -id " + principale.id);
    EXPECT_NE(infos.find("Width: 1244"), std::string::npos) << infos;
    EXPECT_NE(infos.find("Height: 700"), std::string::npos) << infos;
    EXPECT_EQ(X("xdotool getwindowname " + principale.id), "Valmorette\n");

    // SDL draws this box itself where the server has the font it asks for.
    EXPECT_EQ(SecondeCopieRefusee(premiere, principale).find("zenity"), std::string::npos);

    // Killed outright, the first copy leaves no lock: a new one opens its window.
    test::Tue(premiere);
    ASSERT_TRUE(test::AttendQue([&] { return Fenetres().empty(); }, 10000));
    const pid_t troisieme = Lance({"--duree-max", "15000"}, "troisieme");
    EXPECT_EQ(FenetrePrincipale(60000).largeur, 1244);
    EXPECT_EQ(test::AttendFin(troisieme, 40000), 0) << test::LitTout(dossier + "troisieme.err");
}

// A server without font files, as on a desktop that lacks the old X fonts: SDL cannot draw its
// own box and shows the refusal through zenity, which a player closes like any other window.
class FenetreSousXSansPolices : public FenetreSousX {
protected:
    std::string OptionsServeur() const override { return "-fp built-ins"; }
};

TEST_F(FenetreSousXSansPolices, SecondeCopieRefuseeDansUneBoiteZenity) {
    if (!test::Installe("zenity")) GTEST_SKIP() << "zenity n'est pas installé";
    const pid_t premiere = Lance({}, "premiere");
    ASSERT_NE(premiere, 0);
    const FenetreX principale = FenetrePrincipale(60000);
    ASSERT_FALSE(principale.id.empty()) << test::LitTout(dossier + "premiere.err");
    EXPECT_NE(SecondeCopieRefusee(premiere, principale).find("zenity"), std::string::npos);
}

// The top card of a place, and a point on it where no other card lies.
struct CarteDuDessus {
    TCarte carte = 0;
    int x = 0, y = 0;
};

TEST_F(FenetreSousX, UnAppuiApresUnSautPrendLaCarteSousLePointeur) {
    const std::string niveau = test::DossierConstruction() + "bin/Tous les jeux/Solitaire.qdr";
    constexpr std::uint32_t graine = 7;

    // The same deal, played here by the same code, says where each column's top card lies.
    test::EtatNeuf();
    Jeu.GrandesCartes = true;  // as a first start of the program has it
    ASSERT_TRUE(plateforme::InitialiseSurface(LargeurSurface, HauteurSurface));
    plateforme::FixeGraine(graine);
    ASSERT_TRUE(DemarrePartieFichier(plateforme::Utf8VersCp1252(niveau)));
    ASSERT_TRUE(test::JoueDonne());
    test::Image();
    CarteDuDessus courte, longue;
    int moins = 99, plus = 0;
    for (int p = 5; p <= NbPlaces; ++p) {
        const TEmplacement& e = Emplacements[p];
        const int n = NombreCartes(e.Cartes);
        if (!e.Existe || n == 0) continue;
        const CarteDuDessus c{CarteDessus(e.Cartes), DessusPlace(p).x + 35, DessusPlace(p).y + 80};
        if (n < moins) std::tie(moins, courte) = std::make_tuple(n, c);
        if (n > plus) std::tie(plus, longue) = std::make_tuple(n, c);
    }
    plateforme::TermineSurface();
    // The long column's top card lies below the column's first card: only its own cards are there.
    ASSERT_GE(plus, 6);

    environnement["VALMORETTE_TRACE"] = "1";
    const pid_t jeu = Lance({"--niveau", niveau, "--graine", std::to_string(graine), "--duree-max", "20000"}, "jeu");
    ASSERT_NE(jeu, 0);
    const FenetreX fenetre = FenetrePrincipale(60000);
    ASSERT_FALSE(fenetre.id.empty()) << test::LitTout(dossier + "jeu.err");
    ASSERT_TRUE(test::AttendQue(
        [&] { return test::LitTout(dossier + "jeu.err").find("Distribution achevée") != std::string::npos; }, 20000));

    const auto pioche = [](TCarte c) { return plateforme::Cp1252VersUtf8(NomCarte(c)) + " Pioché"; };
    const auto va = [&](const CarteDuDessus& c) {
        X("xdotool mousemove --window " + fenetre.id + " " + std::to_string(c.x) + " " + std::to_string(c.y));
    };
    // Rest on the short column long enough for many frames, jump to the long one, wait, press.
    va(courte);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    va(longue);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    X("xdotool mousedown 1");
    ASSERT_TRUE(test::AttendQue(
        [&] { return test::LitTout(dossier + "jeu.err").find(" Pioché") != std::string::npos; }, 5000));
    X("xdotool mouseup 1");
    const std::string journal = test::LitTout(dossier + "jeu.err");
    EXPECT_NE(journal.find(pioche(longue.carte)), std::string::npos) << journal;
    EXPECT_EQ(journal.find(pioche(courte.carte)), std::string::npos) << journal;
}

// Presses at known surface points land on the card drawn there whatever the window's size and
// proportions; the size the window was left at comes back at the next run.
TEST_F(FenetreSousX, AppuisExactsAToutesLesTaillesEtTailleRetenue) {
    const std::string niveau = test::DossierConstruction() + "bin/Tous les jeux/Solitaire.qdr";
    constexpr std::uint32_t graine = 7;
    test::EtatNeuf();
    Jeu.GrandesCartes = true;  // as a first start of the program has it
    ASSERT_TRUE(plateforme::InitialiseSurface(LargeurSurface, HauteurSurface));
    plateforme::FixeGraine(graine);
    ASSERT_TRUE(DemarrePartieFichier(plateforme::Utf8VersCp1252(niveau)));
    ASSERT_TRUE(test::JoueDonne());
    test::Image();
    std::vector<CarteDuDessus> dessus;
    for (int p = 5; p <= NbPlaces; ++p) {
        const TEmplacement& e = Emplacements[p];
        if (e.Existe && NombreCartes(e.Cartes) > 0)
            dessus.push_back({CarteDessus(e.Cartes), DessusPlace(p).x + 35, DessusPlace(p).y + 80});
    }
    plateforme::TermineSurface();
    ASSERT_GE(dessus.size(), 5u);

    environnement["VALMORETTE_TRACE"] = "1";
    const pid_t jeu = Lance({"--niveau", niveau, "--graine", std::to_string(graine), "--duree-max", "30000"}, "jeu");
    ASSERT_NE(jeu, 0);
    const FenetreX fenetre = FenetrePrincipale(60000);
    ASSERT_FALSE(fenetre.id.empty()) << test::LitTout(dossier + "jeu.err");
    ASSERT_TRUE(test::AttendQue(
        [&] { return test::LitTout(dossier + "jeu.err").find("Distribution achevée") != std::string::npos; }, 20000));

    struct Cas {
        int largeur, hauteur;
        const char* quoi;
    };
    const Cas cas[] = {{1000, 563, "plus petite"}, {1244, 700, "égale"},           {1500, 844, "plus grande"},
                       {1244, 900, "plus haute"},  {1550, 700, "plus large"},      {622, 350, "moitié"}};
    std::size_t prises = 0;
    for (std::size_t i = 0; i < std::size(cas); ++i) {
        const Cas& c = cas[i];
        SCOPED_TRACE(c.quoi);
        X("xdotool windowsize " + fenetre.id + " " + std::to_string(c.largeur) + " " + std::to_string(c.hauteur));
        ASSERT_TRUE(test::AttendQue(
            [&] {
                const std::string infos = X("xwininfo -id " + fenetre.id);
                return infos.find("Width: " + std::to_string(c.largeur)) != std::string::npos &&
                       infos.find("Height: " + std::to_string(c.hauteur)) != std::string::npos;
            },
            5000));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // The window point whose surface point is the card's: the middle of the window pixels over it.
        const CarteDuDessus& carte = dessus[i % dessus.size()];
        const plateforme::Cadre cadre = plateforme::CadreAffichage(c.largeur, c.hauteur, LargeurSurface, HauteurSurface);
        const int wx = cadre.x + (2 * carte.x + 1) * cadre.largeur / (2 * LargeurSurface);
        const int wy = cadre.y + (2 * carte.y + 1) * cadre.hauteur / (2 * HauteurSurface);
        X("xdotool mousemove --window " + fenetre.id + " " + std::to_string(wx) + " " + std::to_string(wy) +
          " sleep 0.2 mousedown 1");
        const std::string attendu = plateforme::Cp1252VersUtf8(NomCarte(carte.carte)) + " Pioché";
        std::string journal;
        ASSERT_TRUE(test::AttendQue(
            [&] {
                journal = test::LitTout(dossier + "jeu.err");
                std::size_t n = 0;
                for (auto k = journal.find(" Pioché"); k != std::string::npos; k = journal.find(" Pioché", k + 1)) ++n;
                return n > prises;
            },
            5000));
        X("xdotool mouseup 1 sleep 0.5");
        // The latest pick is this press's.
        std::size_t derniere = journal.rfind(" Pioché");
        const std::size_t debutLigne = journal.rfind('>', derniere);
        EXPECT_EQ(journal.substr(debutLigne + 1, derniere + 8 - debutLigne - 1), attendu) << journal;
        ++prises;
    }

    // Left at this size, the program ends by itself at its time limit.
    X("xdotool windowsize " + fenetre.id + " 1000 563");
    ASSERT_EQ(test::AttendFin(jeu, 60000), 0) << test::LitTout(dossier + "jeu.err");
    const std::string reglages = test::LitTout(dossier + "home/.local/share/valmorette/CFG/fenetre.ini");
    EXPECT_NE(reglages.find("Largeur=1000"), std::string::npos) << reglages;
    const pid_t suivant = Lance({"--duree-max", "8000"}, "suivant");
    ASSERT_NE(suivant, 0);
    const FenetreX retenue = FenetrePrincipale(20000, 1000);
    EXPECT_EQ(retenue.hauteur, 563) << test::LitTout(dossier + "suivant.err");
    EXPECT_EQ(test::AttendFin(suivant, 30000), 0);
}

// Without a mouse: N opens the game choice, Tab and Enter choose a category, a duration and a
// game and press play; the deal runs; Ctrl+Q and Enter on "yes" end the program.
TEST_F(FenetreSousX, ChoixEtDepartDUnJeuAuClavier) {
    environnement["VALMORETTE_TRACE"] = "1";
    const pid_t pid = Lance({}, "clavier");
    ASSERT_NE(pid, 0);
    const FenetreX principale = FenetrePrincipale(60000);
    ASSERT_FALSE(principale.id.empty()) << test::LitTout(dossier + "clavier.err");
    const auto journal = [&] { return test::LitTout(dossier + "clavier.err"); };
    ASSERT_TRUE(test::AttendQue(
        [&] {
            const std::string j = journal();
            const auto titre = j.find("charge fond index 50");
            return titre != std::string::npos && j.find("charge fond index 0", titre) != std::string::npos;
        },
        30000))
        << journal();
    const auto touche = [&](const std::string& t) { X("xdotool key --window " + principale.id + " " + t + " sleep 0.15"); };
    // Tab until the log's latest focus line starts with `cible`.
    const auto tabJusqua = [&](const std::string& cible) {
        for (int i = 0; i < 80; ++i) {
            touche("Tab");
            const std::string j = journal();
            const auto k = j.rfind("Focus ");
            if (k != std::string::npos && j.compare(k + 6, cible.size(), cible) == 0) return true;
        }
        return false;
    };
    touche("n");
    ASSERT_TRUE(test::AttendQue([&] { return journal().find("rep selection") != std::string::npos; }, 10000)) << journal();
    ASSERT_TRUE(tabJusqua("liste 1 : CLASSIQUES")) << journal();
    touche("Return");
    ASSERT_TRUE(tabJusqua("liste 10 : ")) << journal();
    touche("Return");
    ASSERT_TRUE(tabJusqua("liste 2 : Alaska")) << journal();
    touche("Return");
    ASSERT_TRUE(tabJusqua("bouton 530,420")) << journal();
    touche("space");
    ASSERT_TRUE(test::AttendQue([&] { return journal().find("Distribution achevée") != std::string::npos; }, 20000))
        << journal();

    touche("ctrl+q");
    ASSERT_TRUE(test::AttendQue([&] { return journal().find("cran 100") != std::string::npos; }, 10000)) << journal();
    ASSERT_TRUE(tabJusqua("bouton 290,327")) << journal();
    touche("Return");
    EXPECT_EQ(test::AttendFin(pid, 20000), 0) << journal();
}

// Quitting from inside the window: the toolbar's last button, then "yes" on the quit screen;
// the program ends normally and writes the player's settings.
TEST_F(FenetreSousX, QuitterDepuisLaBarreEtLEcranDeConfirmation) {
    environnement["VALMORETTE_TRACE"] = "1";
    const pid_t pid = Lance({}, "quitte");
    ASSERT_NE(pid, 0);
    const FenetreX principale = FenetrePrincipale(60000);
    ASSERT_FALSE(principale.id.empty()) << test::LitTout(dossier + "quitte.err");
    const auto clic = [&](int x, int y) {
        X("xdotool mousemove --window " + principale.id + " " + std::to_string(x) + " " + std::to_string(y) +
          " sleep 0.3 click 1 sleep 0.3");
    };
    // Once the title picture has ended by itself, the program is in its event loop.
    ASSERT_TRUE(test::AttendQue(
        [&] {
            const std::string journal = test::LitTout(dossier + "quitte.err");
            const auto titre = journal.find("charge fond index 50");
            return titre != std::string::npos && journal.find("charge fond index 0", titre) != std::string::npos;
        },
        30000))
        << test::LitTout(dossier + "quitte.err");
    // A press acts at the next frame: the second waits until the first has opened its screen.
    clic(754, 29);
    ASSERT_TRUE(test::AttendQue(
        [&] { return test::LitTout(dossier + "quitte.err").find("cran 100") != std::string::npos; }, 20000))
        << test::LitTout(dossier + "quitte.err");
    clic(314, 351);
    EXPECT_EQ(test::AttendFin(pid, 20000), 0) << test::LitTout(dossier + "quitte.err");
    EXPECT_TRUE(std::filesystem::exists(dossier + "home/.local/share/valmorette/CFG/favoris.qdr"));
}

// What the player chose and saved survives a quit and a new start: the background, a favourite,
// a saved game that loads again.
TEST_F(FenetreSousX, ReglagesFavoriEtPartieSauveeSurviventAUnNouveauDepart) {
    environnement["VALMORETTE_TRACE"] = "1";
    const std::string utilisateur = dossier + "home/.local/share/valmorette/";
    FenetreX fenetre;
    std::string sortie;
    const auto journal = [&] { return test::LitTout(dossier + sortie + ".err"); };
    const auto attend = [&](const std::string& texte, std::size_t apres = 0) {
        return test::AttendQue([&] { return journal().find(texte, apres) != std::string::npos; }, 30000);
    };
    const auto clic = [&](int x, int y) {
        X("xdotool mousemove --window " + fenetre.id + " " + std::to_string(x) + " " + std::to_string(y) +
          " sleep 0.3 click 1 sleep 0.3");
    };
    const auto demarre = [&](const std::string& nom) {
        sortie = nom;
        const pid_t pid = Lance({}, nom);
        fenetre = FenetrePrincipale(60000);
        EXPECT_FALSE(fenetre.id.empty()) << journal();
        // Once the title picture has ended by itself, the program is in its event loop.
        EXPECT_TRUE(attend("charge fond index 50"));
        EXPECT_TRUE(test::AttendQue(
            [&] { return journal().find("charge fond index ", journal().find("charge fond index 50") + 20) != std::string::npos; },
            30000));
        return pid;
    };
    const auto quitte = [&](pid_t pid) {
        const std::size_t avant = journal().size();
        clic(754, 29);
        if (!attend("cran 100", avant)) {
            clic(754, 29);
            ASSERT_TRUE(attend("cran 100", avant)) << journal();
        }
        clic(314, 351);
        EXPECT_EQ(test::AttendFin(pid, 20000), 0) << journal();
    };

    // A game won first, from the command line: a level whose table is empty once its stock is
    // pressed, so one press wins it and its score line goes into the settings at the end.
    std::string victoire = test::NiveauClassique();
    for (int p = 5; p <= 11; ++p) {
        const std::string place = "[PLACE " + std::to_string(p) + "]";
        const auto debut = victoire.find("NbCartes=", victoire.find(place));
        victoire.replace(debut, victoire.find('\n', debut) - debut, "NbCartes=0");
    }
    victoire.insert(victoire.find('\n') + 1, "Victoire=1\n");
    const std::string fichierVictoire = dossier + "Gagne vite.qdr";
    test::EcritFichier(fichierVictoire, victoire);
    sortie = "victoire";
    const pid_t gagnant = Lance({"--niveau", fichierVictoire}, sortie);
    fenetre = FenetrePrincipale(60000);
    ASSERT_FALSE(fenetre.id.empty()) << journal();
    ASSERT_TRUE(attend("Distribution achev")) << journal();
    const std::size_t donne = journal().find("Distribution achev");
    clic(45, 60);
    // The press that acknowledges the win records its score line, traced with the game's name.
    clic(600, 450);
    if (!attend("Gagne vite", donne)) {
        clic(600, 450);
        ASSERT_TRUE(attend("Gagne vite", donne)) << journal();
    }
    quitte(gagnant);
    ASSERT_NE(test::LitTout(utilisateur + "CFG/favoris.qdr").find("Gagne vite"), std::string::npos);

    const pid_t premier = demarre("premier");
    ASSERT_FALSE(fenetre.id.empty());
    // Options: the second background.
    clic(689, 29);
    ASSERT_TRUE(attend("cran 3")) << journal();
    clic(212, 245);
    ASSERT_TRUE(attend("charge fond index 2")) << journal();
    clic(624, 434);
    // Game choice: the first classic game, no time limit, made a favourite, then played.
    clic(104, 29);
    ASSERT_TRUE(attend("rep selection")) << journal();
    clic(182, 195);
    clic(330, 175);
    clic(582, 235);
    clic(494, 444);
    clic(554, 444);
    ASSERT_TRUE(attend("Distribution achev")) << journal();
    // Saved from the toolbar, then given up and the program quit.
    clic(299, 29);
    ASSERT_TRUE(test::AttendQue(
        [&] { return std::filesystem::exists(utilisateur + "SAVE") && !std::filesystem::is_empty(utilisateur + "SAVE"); },
        10000));
    clic(754, 29);
    quitte(premier);
    const std::string reglages = test::LitTout(utilisateur + "CFG/favoris.qdr");
    EXPECT_NE(reglages.find("ImagedeFond=2"), std::string::npos) << reglages;
    // The first classic game in French order, Agnès Bernauer (its accent left out of the match: the
    // file keeps the player's own encoding).
    EXPECT_NE(reglages.find("N1=Agn"), std::string::npos) << reglages;
    // The score line was read back at this start and written again at its end.
    EXPECT_NE(reglages.find("Gagne vite"), std::string::npos) << reglages;

    // The next start reads them back; the saved game is listed and loads.
    const pid_t second = demarre("second");
    ASSERT_FALSE(fenetre.id.empty());
    EXPECT_NE(journal().find("charge fond index 2"), std::string::npos) << journal();
    EXPECT_NE(journal().find("Favoris 1 / Agn"), std::string::npos) << journal();
    clic(234, 29);
    ASSERT_TRUE(attend("cran 7")) << journal();
    clic(212, 205);
    clic(534, 434);
    ASSERT_TRUE(attend("chargement de sauvegarde")) << journal();
    EXPECT_EQ(journal().find("refus"), std::string::npos) << journal();
    quitte(second);
}

}  // namespace

namespace {

// A game won in the real program by pointer events only, then the statistics screen opened by
// its key: the program's log says what that screen shows, and the statistics file says the same.
TEST_F(FenetreSousX, UnePartieGagneeSeVoitDansLesStatistiques) {
    // A sums game: every move is a press on a card, and a pair is judged half a second later.
    const std::string niveau = dossier + "Robot sommes.qdr";
    test::EcritFichier(niveau, niveaux_robot::Sommes());

    // The first deal number the planner wins, played here by the same code: its pointer events
    // are those the real program will receive.
    test::EtatNeuf();
    Jeu.GrandesCartes = true;  // as a first start of the program has it
    ASSERT_TRUE(plateforme::InitialiseSurface(LargeurSurface, HauteurSurface));
    // The installed card pictures: a press is judged on the pixels drawn, rounded corners included.
    ChargeCommentaires();
    FormActivate();
    robot::Horloge horloge;
    std::optional<std::vector<robot::Etape>> plan;
    std::uint32_t numero = 0;
    while (!plan && numero < 100) {
        Etat.Donne.Demande = true;
        Etat.Donne.NumeroDemande = ++numero;
        ASSERT_TRUE(DemarrePartieFichier(plateforme::Utf8VersCp1252(niveau)));
        ASSERT_TRUE(horloge.Jusqua([] { return !Jeu.DonneEnCours && !VolCarte.EnVol; }, 3000));
        plan = robot::Planifie(0);
    }
    ASSERT_TRUE(plan);
    std::vector<robot::GesteSouris> gestes;
    robot::Joueur joueur(horloge);
    joueur.gestes = &gestes;
    std::string erreur;
    ASSERT_TRUE(joueur.JouePlan(*plan, erreur)) << erreur;
    ASSERT_TRUE(horloge.Jusqua([] { return Jeu.PartieGagnee; }, 3));
    plateforme::TermineSurface();

    environnement["VALMORETTE_TRACE"] = "1";
    const pid_t jeu = Lance({"--niveau", niveau, "--donne", std::to_string(numero), "--duree-max", "240000"}, "gagne");
    ASSERT_NE(jeu, 0);
    const FenetreX fenetre = FenetrePrincipale(60000);
    ASSERT_FALSE(fenetre.id.empty()) << test::LitTout(dossier + "gagne.err");
    const auto journal = [&] { return test::LitTout(dossier + "gagne.err"); };
    ASSERT_TRUE(test::AttendQue([&] { return journal().find("Distribution achevée") != std::string::npos; }, 20000));
    ASSERT_NE(journal().find("Donne n°" + std::to_string(numero)), std::string::npos);

    // Each release waits for the pair it completes to be judged, as the robot waited for it here;
    // one xdotool run per press, each well within the time a command is given.
    std::string commande = "xdotool";
    for (const robot::GesteSouris& g : gestes) {
        const std::string bouton = g.bouton == 1 ? "3" : "1";
        switch (g.sorte) {
            case robot::GesteSouris::Sorte::Bouge:
                commande += " mousemove --window " + fenetre.id + " " + std::to_string(g.x) + " " + std::to_string(g.y) +
                            " sleep 0.05";
                break;
            case robot::GesteSouris::Sorte::Presse: commande += " mousedown " + bouton + " sleep 0.05"; break;
            case robot::GesteSouris::Sorte::Relache:
                X(commande + " mouseup " + bouton + " sleep 0.65");
                commande = "xdotool";
                break;
        }
    }
    ASSERT_TRUE(test::AttendQue([&] { return journal().find("Statistiques : donne gagn") != std::string::npos; }, 20000))
        << journal();

    X("xdotool mousemove --window " + fenetre.id + " 600 650 sleep 0.3 click 1 sleep 0.5 key --window " + fenetre.id +
      " s");
    ASSERT_TRUE(test::AttendQue([&] { return journal().find("Statistiques affich") != std::string::npos; }, 20000))
        << journal();
    const std::string j = journal();
    const std::string montre = j.substr(j.find("Statistiques affich"));
    EXPECT_EQ(montre.substr(0, montre.find('\n')),
              "Statistiques affichées : ensemble 1 jouées 1 gagnées ; Robot sommes 1 jouées 1 gagnées");

    const auto fichier = plateforme::LitOctets(dossier + "home/.local/share/valmorette/CFG/statistiques.qdr");
    ASSERT_TRUE(fichier);
    std::string raison;
    const auto lues = LitTexteStatistiques(std::string(fichier->begin(), fichier->end()), raison);
    ASSERT_TRUE(lues) << raison;
    const TStatJeu* robot = StatJeu(*lues, "Robot sommes");
    ASSERT_TRUE(robot);
    EXPECT_EQ(robot->Jouees, 1);
    EXPECT_EQ(robot->Gagnees, 1);
    EXPECT_EQ(robot->SerieCourante, 1);
    EXPECT_GE(robot->MeilleurScore, 0);
}

}  // namespace
