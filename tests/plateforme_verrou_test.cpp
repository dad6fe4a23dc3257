// The single-instance lock: held by a live process, free again once that process is killed.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/systeme.h"
#include "tests/outils_test.h"

namespace {

class HomeTemporaire {
public:
    HomeTemporaire() {
        const char* home = std::getenv("HOME");
        sauve_ = home ? home : "";
        avait_ = home != nullptr;
    }
    ~HomeTemporaire() {
        if (avait_) ::setenv("HOME", sauve_.c_str(), 1);
        else ::unsetenv("HOME");
    }
    void Definit(const std::string& dossier) { ::setenv("HOME", dossier.c_str(), 1); }

private:
    std::string sauve_;
    bool avait_ = false;
};

TEST(PlateformeVerrou, UnSeulProcessusParSession) {
    HomeTemporaire home;
    const std::string session = test::DossierTemporaire();
    const std::string autreSession = test::DossierTemporaire();
    home.Definit(session);

    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        const char pris = plateforme::PrendVerrouInstance("ARH") ? '1' : '0';
        (void)!::write(tube[1], &pris, 1);
        for (;;) ::pause();
    }
    char pris = 0;
    ASSERT_EQ(::read(tube[0], &pris, 1), 1);
    ::close(tube[0]);
    ::close(tube[1]);
    EXPECT_EQ(pris, '1');

    EXPECT_FALSE(plateforme::PrendVerrouInstance("ARH"));
    home.Definit(autreSession);
    EXPECT_TRUE(plateforme::PrendVerrouInstance("ARH"));
    home.Definit(session);
    EXPECT_FALSE(plateforme::PrendVerrouInstance("ARH"));

    ::kill(enfant, SIGKILL);
    int etat = 0;
    ::waitpid(enfant, &etat, 0);
    EXPECT_TRUE(plateforme::PrendVerrouInstance("ARH"));
}

}  // namespace
