// Runs this same program as a child: spawned without a shell, its output read through a pipe, killed on time.
#include "platform/processus.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>

extern char** environ;

namespace plateforme {

namespace {

constexpr int PasAttenteMs = 10;  // how soon a request to stop is seen

std::string programmeEnfant;

std::string ExecutableCourant() {
    if (!programmeEnfant.empty()) return programmeEnfant;
    char tampon[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", tampon, sizeof tampon - 1);
    return n > 0 ? std::string(tampon, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace

void FixeProgrammeEnfant(const std::string& chemin) { programmeEnfant = chemin; }

std::optional<std::string> ExecuteSoiMeme(const std::vector<std::string>& arguments, std::uint32_t delaiMs,
                                          const std::atomic<bool>& arret) {
    const std::string executable = ExecutableCourant();
    if (executable.empty()) return std::nullopt;
    int tube[2];
    if (::pipe2(tube, O_CLOEXEC) != 0) return std::nullopt;

    std::vector<char*> argv;
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(executable.c_str()));
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
    pid_t enfant = 0;
    const int erreur = ::posix_spawn(&enfant, executable.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(tube[1]);
    if (erreur != 0) {
        ::close(tube[0]);
        return std::nullopt;
    }

    std::string sortie;
    bool tue = false;
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(delaiMs);
    for (;;) {
        if (arret.load() || std::chrono::steady_clock::now() >= fin) {
            ::kill(enfant, SIGKILL);
            tue = true;
            break;
        }
        pollfd attente{tube[0], POLLIN, 0};
        const int pret = ::poll(&attente, 1, PasAttenteMs);
        if (pret < 0 && errno != EINTR) break;
        if (pret <= 0) continue;
        char morceau[256];
        const ssize_t lus = ::read(tube[0], morceau, sizeof morceau);
        if (lus < 0 && errno == EINTR) continue;
        if (lus <= 0) break;  // the child closed its output: it is ending
        // A child that talks without end is not what was started.
        if (sortie.size() > 4096) {
            ::kill(enfant, SIGKILL);
            tue = true;
            break;
        }
        sortie.append(morceau, static_cast<std::size_t>(lus));
    }
    ::close(tube[0]);
    // Its output closed, the child is ending; one that lingers is held to the same time limit.
    int statut = 0;
    for (;;) {
        const pid_t fini = ::waitpid(enfant, &statut, tue ? 0 : WNOHANG);
        if (fini == enfant || (fini < 0 && errno != EINTR)) break;
        if (fini == 0) {
            if (arret.load() || std::chrono::steady_clock::now() >= fin) {
                ::kill(enfant, SIGKILL);
                tue = true;
            } else {
                ::usleep(PasAttenteMs * 1000);
            }
        }
    }
    if (tue || !WIFEXITED(statut) || WEXITSTATUS(statut) != 0) return std::nullopt;
    return sortie;
}

}  // namespace plateforme
