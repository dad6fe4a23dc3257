// The real program as a process, without a display: its command line, the single-instance rule
// and the capture of a started level.
#include <filesystem>

#include "outils_niveau_test.h"
#include "outils_test.h"
#include "platform/images.h"
#include "processus_test.h"

namespace {

class Programme : public ::testing::Test {
protected:
    void SetUp() override {
        dossier = test::DossierTemporaire();
        std::filesystem::create_directories(dossier + "home");
        environnement = {{"HOME", dossier + "home"}, {"SDL_AUDIODRIVER", "dummy"}, {"DISPLAY", ""}};
    }
    void TearDown() override {
        for (pid_t pid : lances) test::Tue(pid);
    }

    pid_t Lance(std::vector<std::string> arguments, const std::string& nom) {
        arguments.insert(arguments.begin(), test::DossierConstruction() + "valmorette");
        const pid_t pid = test::Lance(arguments, environnement, dossier + nom + ".out", dossier + nom + ".err");
        if (pid != 0) lances.push_back(pid);
        return pid;
    }
    std::string Sortie(const std::string& nom) { return test::LitTout(dossier + nom + ".out"); }
    std::string Erreurs(const std::string& nom) { return test::LitTout(dossier + nom + ".err"); }

    std::string dossier;
    std::map<std::string, std::string> environnement;
    std::vector<pid_t> lances;
};

TEST_F(Programme, AideEtOptionInconnue) {
    ASSERT_EQ(test::AttendFin(Lance({"--help"}, "aide"), 10000), 0);
    EXPECT_NE(Sortie("aide").find("--niveau <fichier.qdr>"), std::string::npos);
    EXPECT_NE(Sortie("aide").find("--sans-fenetre"), std::string::npos);
    ASSERT_EQ(test::AttendFin(Lance({"--niveau"}, "mauvaise"), 10000), 2);
    EXPECT_NE(Erreurs("mauvaise").find("valeur manquante"), std::string::npos);
}

TEST_F(Programme, VersionEnFrancais) {
    ASSERT_EQ(test::AttendFin(Lance({"--version"}, "version"), 10000), 0);
    EXPECT_EQ(Sortie("version").rfind("Valmorette ", 0), 0u) << Sortie("version");
}

TEST_F(Programme, FichiersDuJoueurEtVerrouAuxPlacesDuBureau) {
    std::filesystem::create_directories(dossier + "run");
    environnement["XDG_DATA_HOME"] = dossier + "donnees";
    environnement["XDG_RUNTIME_DIR"] = dossier + "run";
    const pid_t jeu = Lance({"--sans-fenetre", "--duree-max", "3000"}, "jeu");
    ASSERT_TRUE(test::AttendQue([&] { return std::filesystem::exists(dossier + "run/valmorette/ARH.lock"); }, 10000));
    ASSERT_EQ(test::AttendFin(jeu, 20000), 0) << Erreurs("jeu");
    EXPECT_TRUE(std::filesystem::exists(dossier + "donnees/valmorette/CFG/favoris.qdr"));
    // Nothing lands in the home folder's defaults when the desktop names other places.
    EXPECT_FALSE(std::filesystem::exists(dossier + "home/.local"));
    EXPECT_FALSE(std::filesystem::exists(dossier + "home/.cache"));
}

TEST_F(Programme, UneSecondeCopieEstRefuseeEtLaPremiereContinue) {
    const pid_t premiere = Lance({"--sans-fenetre", "--duree-max", "60000"}, "premiere");
    ASSERT_NE(premiere, 0);
    // The lock is taken before anything else; its file shows the first copy got that far.
    const std::string verrou = dossier + "home/.cache/valmorette/ARH.lock";
    ASSERT_TRUE(test::AttendQue([&] { return std::filesystem::exists(verrou); }, 10000));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    EXPECT_EQ(test::AttendFin(Lance({"--sans-fenetre", "--duree-max", "60000"}, "seconde"), 10000), 1);
    EXPECT_NE(Erreurs("seconde").find("Merci de ne lancer l'application qu'une seule fois"), std::string::npos);
    EXPECT_TRUE(test::TourneEncore(premiere));

    // A killed copy leaves no lock behind.
    test::Tue(premiere);
    EXPECT_EQ(test::AttendFin(Lance({"--sans-fenetre", "--duree-max", "300"}, "apres"), 20000), 0) << Erreurs("apres");
}

TEST_F(Programme, CaptureDUnNiveauDonneApresNImages) {
    const std::string niveau = dossier + "Colonnes.qdr";
    test::EcritFichier(niveau, test::NiveauClassique());
    const std::string capture = dossier + "table.bmp";
    const pid_t pid = Lance({"--sans-fenetre", "--graine", "7", "--niveau", niveau, "--capture", capture, "--apres", "30"},
                            "capture");
    ASSERT_EQ(test::AttendFin(pid, 30000), 0) << Erreurs("capture");
    plateforme::ImageRGB image;
    std::string erreur;
    ASSERT_TRUE(plateforme::LitImage(capture, image, erreur)) << erreur;
    EXPECT_EQ(image.largeur, LargeurSurface);
    EXPECT_EQ(image.hauteur, HauteurSurface);
    // The level replaces the title picture at once.
    plateforme::ImageRGB titre;
    ASSERT_TRUE(plateforme::LitImage(test::DossierConstruction() + "bitmaps/background/00000.jpg", titre, erreur));
    ASSERT_EQ(titre.rgb.size(), image.rgb.size());
    std::size_t pareils = 0;
    for (std::size_t i = 0; i < image.rgb.size(); i += 3)
        pareils += std::abs(image.rgb[i] - titre.rgb[i]) + std::abs(image.rgb[i + 1] - titre.rgb[i + 1]) < 24 ? 1 : 0;
    EXPECT_LT(pareils, image.rgb.size() / 3 / 2);
}

}  // namespace
