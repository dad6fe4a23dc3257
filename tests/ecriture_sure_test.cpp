// Files the player keeps survive a kill at any point of their writing: a child process rewrites
// the settings or a saved game over and over and is killed with SIGKILL at many points.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bibliotheque_outils.h"
#include "library/dossiers.h"
#include "library/reglages.h"
#include "library/sauvegarde.h"
#include "model/historique.h"
#include "platform/fichiers.h"

namespace {

std::string Octets(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class EcritureSure : public test::TestInstallation {
protected:
    // Forks a child running `ecrit` without end, kills it after `attente` microseconds.
    template <class F>
    void TueEnEcrivant(F ecrit, int attente) {
        const pid_t enfant = ::fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            for (int i = 0;; ++i) ecrit(i);
        }
        ::usleep(static_cast<useconds_t>(attente));
        ::kill(enfant, SIGKILL);
        int etat = 0;
        ::waitpid(enfant, &etat, 0);
        ASSERT_TRUE(WIFSIGNALED(etat));
    }
};

TEST_F(EcritureSure, LesReglagesTuesEnPleineEcritureRestentEntiers) {
    ASSERT_TRUE(Premierlancement());
    const std::string fichier = utilisateur + "CFG/favoris.qdr";
    // Two full versions of the file, told apart by the player's name.
    std::vector<std::string> versions;
    for (const char* nom : {"Alice", "Bernard"}) {
        Jeu.NomJoueur = nom;
        for (int i = 1; i <= 40; ++i) Listes[3].Items[static_cast<std::size_t>(i)] = std::string(nom) + " favori " + std::to_string(i);
        Quittelejeu();
        versions.push_back(Octets(fichier));
    }
    for (int point = 0; point < 40; ++point) {
        TueEnEcrivant(
            [&](int i) {
                Jeu.NomJoueur = i % 2 ? "Alice" : "Bernard";
                for (int k = 1; k <= 40; ++k)
                    Listes[3].Items[static_cast<std::size_t>(k)] = Jeu.NomJoueur + " favori " + std::to_string(k);
                Quittelejeu();
            },
            200 + 350 * point);
        const std::string lu = Octets(fichier);
        EXPECT_TRUE(lu == versions[0] || lu == versions[1]) << "point " << point << ", " << lu.size() << " octets";
    }
}

TEST_F(EcritureSure, UnePartieSauveeTueeEnPleineEcritureResteEntiere) {
    ASSERT_TRUE(Premierlancement());
    const std::string fichier = utilisateur + "SAVE/partie.sav";
    Niveau.Famille = 1;
    Jeu.NomPartie = "Klondike";
    Jeu.LimiteTemps = 10;
    // A long history makes a file of some megabytes, long to write; every snapshot in it is this
    // table, whatever earlier games left in the history.
    for (int i = 1; i <= HistoriqueMax; ++i) Historique(i) = Etat.Table;
    std::vector<std::vector<std::uint8_t>> versions;
    for (int n : {300, 400}) {
        Jeu.NbCoups = n;
        Jeu.CoupCourant = n;
        versions.push_back(ImageSauvegarde());
    }
    ASSERT_TRUE(plateforme::EcritOctets(fichier, versions[0]));
    for (int point = 0; point < 40; ++point) {
        TueEnEcrivant([&](int i) { plateforme::EcritOctets(fichier, versions[static_cast<std::size_t>(i % 2)]); },
                      300 + 700 * point);
        const auto lu = plateforme::LitOctets(fichier);
        ASSERT_TRUE(lu);
        EXPECT_TRUE(*lu == versions[0] || *lu == versions[1]) << "point " << point << ", " << lu->size() << " octets";
        std::string raison;
        EXPECT_TRUE(LitSauvegarde(*lu, raison)) << raison;
    }
}

}  // namespace
