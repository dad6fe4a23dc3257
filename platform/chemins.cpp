// Game paths ("\"-separated, Windows-1252, case-blind) resolved against the Linux file system.
#include "platform/chemins.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/encodage.h"

namespace plateforme {
namespace {

std::string dossierExecutableFixe;

bool Existe(const std::string& chemin) {
    struct stat info {};
    return ::lstat(chemin.c_str(), &info) == 0;
}

// The on-disk name of `composant` inside `dossier` (which ends with "/"), matched without regard to
// case; empty when there is none.
std::string NomSurDisque(const std::string& dossier, const std::string& composant) {
    DIR* rep = ::opendir(dossier.empty() ? "." : dossier.c_str());
    if (!rep) return {};
    std::string trouve;
    while (const dirent* entree = ::readdir(rep)) {
        const std::string nom = entree->d_name;
        if (EgalSansCasse(Utf8VersCp1252(nom), composant)) {
            trouve = nom;
            break;
        }
    }
    ::closedir(rep);
    return trouve;
}

std::string DossierPersonnel() {
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

}  // namespace

std::string DossierDonneesBureau() {
    std::string dossier;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        dossier = xdg;
    } else {
        dossier = DossierPersonnel();
        if (dossier.empty() || dossier.back() != '/') dossier += '/';
        dossier += ".local/share";
    }
    if (dossier.back() != '/') dossier += '/';
    return Utf8VersCp1252(dossier);
}

std::string CheminLinux(const std::string& cheminJeu) {
    std::string resultat;
    std::string_view reste = cheminJeu;
    if (!reste.empty() && reste.front() == '~') {
        resultat = DossierPersonnel();
        reste.remove_prefix(1);
        if (resultat.empty() || resultat.back() != '/') resultat += '/';
    } else if (!reste.empty() && (reste.front() == '\\' || reste.front() == '/')) {
        resultat.push_back('/');
    }
    const bool dossierFinal = !reste.empty() && (reste.back() == '\\' || reste.back() == '/');

    std::vector<std::string_view> composants;
    std::size_t debut = 0;
    for (std::size_t i = 0; i <= reste.size(); ++i) {
        if (i == reste.size() || reste[i] == '\\' || reste[i] == '/') {
            if (i > debut) composants.push_back(reste.substr(debut, i - debut));
            debut = i + 1;
        }
    }

    // Once a component is missing, nothing below it can exist: keep the rest as written.
    bool resolution = true;
    for (std::size_t k = 0; k < composants.size(); ++k) {
        const std::string composant(composants[k]);
        std::string nom;
        if (resolution) {
            if (composant == "." || composant == "..") {
                nom = composant;
            } else if (Existe(resultat + composant)) {
                nom = composant;  // already the on-disk bytes
            } else if (const std::string utf8 = Cp1252VersUtf8(composant); Existe(resultat + utf8)) {
                nom = utf8;
            } else {
                nom = NomSurDisque(resultat, composant);
                if (nom.empty()) resolution = false;
            }
        }
        if (!resolution) nom = Cp1252VersUtf8(composant);
        resultat += nom;
        if (k + 1 < composants.size() || dossierFinal) resultat += '/';
    }
    return resultat;
}

std::string DossierExecutable() {
    if (!dossierExecutableFixe.empty()) return dossierExecutableFixe;
    std::string chemin(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", chemin.data(), chemin.size());
    if (n <= 0) return "./";
    chemin.resize(static_cast<std::size_t>(n));
    const std::size_t barre = chemin.rfind('/');
    chemin.resize(barre == std::string::npos ? 0 : barre + 1);
    // Game strings are Windows-1252; CheminLinux converts back when the path is used.
    return Utf8VersCp1252(chemin.empty() ? "./" : chemin);
}

void FixeDossierExecutable(const std::string& dossier) {
    dossierExecutableFixe = dossier;
    if (!dossierExecutableFixe.empty() && dossierExecutableFixe.back() != '/' && dossierExecutableFixe.back() != '\\')
        dossierExecutableFixe += '/';
}

}  // namespace plateforme
