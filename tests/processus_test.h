// Starting the real program (or a tool) as a child process with its own environment, for the
// tests that need whole processes: single instance, window, command line.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace test {

// The environment of this process with `changes` applied; an empty value removes the variable.
inline std::vector<std::string> Environnement(const std::map<std::string, std::string>& changes) {
    std::vector<std::string> resultat;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string ligne = *e;
        if (!changes.count(ligne.substr(0, ligne.find('=')))) resultat.push_back(ligne);
    }
    for (const auto& [nom, valeur] : changes)
        if (!valeur.empty()) resultat.push_back(nom + "=" + valeur);
    return resultat;
}

// Starts `arguments[0]` with standard output and error written to the two files. 0 on failure.
inline pid_t Lance(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& changes,
                   const std::string& sortie, const std::string& erreurs) {
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env = Environnement(changes);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, erreurs.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int erreur = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return erreur == 0 ? pid : 0;
}

// Whether `outil` is an executable somewhere on PATH.
inline bool Installe(const std::string& outil) {
    const char* chemin = std::getenv("PATH");
    std::stringstream dossiers(chemin ? chemin : "/usr/bin:/bin");
    for (std::string d; std::getline(dossiers, d, ':');)
        if (::access((d + "/" + outil).c_str(), X_OK) == 0) return true;
    return false;
}

// Exit code of the child, -1 when it did not end within the delay (it then still runs), -2
// when a signal ended it.
inline int AttendFin(pid_t pid, int delaiMs) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(delaiMs);
    for (;;) {
        int etat = 0;
        const pid_t r = ::waitpid(pid, &etat, WNOHANG);
        if (r == pid) return WIFEXITED(etat) ? WEXITSTATUS(etat) : -2;
        if (r < 0 || std::chrono::steady_clock::now() > fin) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

inline bool TourneEncore(pid_t pid) {
    int etat = 0;
    return ::waitpid(pid, &etat, WNOHANG) == 0;
}

inline void Tue(pid_t pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    int etat = 0;
    ::waitpid(pid, &etat, 0);
}

inline std::string LitTout(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream contenu;
    contenu << f.rdbuf();
    return contenu.str();
}

// Output of a shell command (for the X tools), with the given environment changes.
inline std::string Commande(const std::string& commande, const std::map<std::string, std::string>& changes,
                            const std::string& dossier) {
    const std::string sortie = dossier + "commande.out";
    const pid_t pid = Lance({"/bin/sh", "-c", commande}, changes, sortie, dossier + "commande.err");
    if (pid == 0 || AttendFin(pid, 10000) < 0) {
        Tue(pid);
        return "";
    }
    return LitTout(sortie);
}

// Waits until `condition` holds, checking every 50 ms.
template <class F>
bool AttendQue(F condition, int delaiMs) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(delaiMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > fin) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

}  // namespace test
