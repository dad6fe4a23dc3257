// Files and folders reached through game paths: listing, existence, bytes and lines.
#include "platform/fichiers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <filesystem>

#include "platform/chemins.h"
#include "platform/encodage.h"
#include "platform/ordre_francais.h"

namespace plateforme {
namespace {

// The error every write gets while the tests play a full disk or a read-only folder (0: none).
int erreurSimulee = 0;

// No file of the game comes near it (a picture at the largest size accepted is a few tens of
// megabytes in its file): a larger one, or one that keeps growing, is refused rather than let
// take the memory.
constexpr std::size_t OctetsMaximum = std::size_t{256} << 20;

// Case-blind match of a Windows-style mask ("*" any run, "?" one character).
bool CorrespondMasque(std::string_view nom, std::string_view masque) {
    if (masque == "*.*" || masque == "*") return true;
    std::size_t n = 0, m = 0, etoile = std::string_view::npos, reprise = 0;
    while (n < nom.size()) {
        if (m < masque.size() && (masque[m] == '?' || MinusculeCp1252(masque[m]) == MinusculeCp1252(nom[n]))) {
            ++n, ++m;
        } else if (m < masque.size() && masque[m] == '*') {
            etoile = m++;
            reprise = n;
        } else if (etoile != std::string_view::npos) {
            m = etoile + 1;
            n = ++reprise;
        } else {
            return false;
        }
    }
    while (m < masque.size() && masque[m] == '*') ++m;
    return m == masque.size();
}

bool EstDossier(const std::string& chemin) {
    struct stat info {};
    return ::stat(chemin.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool EstFichier(const std::string& chemin) {
    struct stat info {};
    return ::stat(chemin.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

std::optional<std::vector<std::string>> ListeDossier(const std::string& dossier, const std::string& masque,
                                                     SorteEntree sorte) {
    const std::string resolu = CheminLinux(dossier);
    std::string chemin = resolu.empty() ? std::string("./") : resolu;
    if (chemin.back() != '/') chemin.push_back('/');
    DIR* rep = ::opendir(chemin.c_str());
    if (!rep) return std::nullopt;
    std::vector<std::string> noms;
    while (const dirent* entree = ::readdir(rep)) {
        const std::string nom = entree->d_name;
        if (nom == "." || nom == "..") continue;
        const bool dossierTrouve = EstDossier(chemin + nom);
        if (dossierTrouve != (sorte == SorteEntree::Dossiers)) continue;
        if (!dossierTrouve && !EstFichier(chemin + nom)) continue;
        std::string nomJeu = Utf8VersCp1252(nom);
        if (CorrespondMasque(nomJeu, masque)) noms.push_back(std::move(nomJeu));
    }
    ::closedir(rep);
    std::sort(noms.begin(), noms.end(), [](const std::string& a, const std::string& b) { return AvantFrancais(a, b); });
    return noms;
}

bool FichierExiste(const std::string& chemin) { return EstFichier(CheminLinux(chemin)); }

bool DossierExiste(const std::string& chemin) { return EstDossier(CheminLinux(chemin)); }

void SimuleErreurEcriture(int erreur) { erreurSimulee = erreur; }

bool CreeDossier(const std::string& chemin) {
    const std::string surDisque = CheminLinux(chemin);
    if (erreurSimulee != 0) return EstDossier(surDisque);
    std::error_code erreur;
    std::filesystem::create_directories(surDisque, erreur);
    return EstDossier(surDisque);
}

bool SupprimeFichier(const std::string& chemin) {
    if (erreurSimulee != 0) {
        errno = erreurSimulee;
        return false;
    }
    return ::unlink(CheminLinux(chemin).c_str()) == 0;
}

std::optional<std::vector<std::uint8_t>> LitOctets(const std::string& chemin) { return LitOctetsSysteme(CheminLinux(chemin)); }

std::optional<std::vector<std::uint8_t>> LitOctetsSysteme(const std::string& cheminLinux) {
    // Opened without waiting and checked on the open file, so that a pipe or a device put in a
    // file's place is refused instead of holding the game.
    const int fd = ::open(cheminLinux.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<std::uintmax_t>(info.st_size) > OctetsMaximum) {
        ::close(fd);
        return std::nullopt;
    }
    // Read whole, in as few calls as the kernel allows: the start-up reads well over a hundred files.
    // One byte more than the size lets the read that finds the end land without growing.
    std::vector<std::uint8_t> octets(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t lus = 0;
    for (;;) {
        // A file that grew while being read is read to its new end, up to the limit.
        if (lus == octets.size()) {
            if (lus > OctetsMaximum) {
                ::close(fd);
                return std::nullopt;
            }
            octets.resize(std::min(octets.size() * 2, OctetsMaximum + 1));
        }
        const ssize_t n = ::read(fd, octets.data() + lus, octets.size() - lus);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        lus += static_cast<std::size_t>(n);
    }
    ::close(fd);
    octets.resize(lus);
    return octets;
}

bool EcritOctets(const std::string& chemin, const std::vector<std::uint8_t>& octets) {
    // Written beside the target and renamed over it, so a failed write never leaves half a file.
    const std::string surDisque = CheminLinux(chemin);
    const std::string temporaire = surDisque + ".tmp";
    if (erreurSimulee != 0 && erreurSimulee != ENOSPC) {
        errno = erreurSimulee;
        return false;
    }
    const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // A full disk takes the first half of the bytes and then refuses the rest.
    const std::size_t place = erreurSimulee == ENOSPC ? octets.size() / 2 : octets.size();
    std::size_t ecrit = 0;
    while (ecrit < octets.size()) {
        if (ecrit >= place) {
            errno = ENOSPC;
            break;
        }
        const ssize_t n = ::write(fd, octets.data() + ecrit, place - ecrit);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        ecrit += static_cast<std::size_t>(n);
    }
    // Flushed to the disk before the rename: a crash may otherwise leave the new name on an empty file.
    const bool complet = ecrit == octets.size() && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !complet || ::rename(temporaire.c_str(), surDisque.c_str()) != 0) {
        ::unlink(temporaire.c_str());
        return false;
    }
    return true;
}

std::optional<std::vector<std::string>> LitLignes(const std::string& chemin) {
    const auto octets = LitOctets(chemin);
    if (!octets) return std::nullopt;
    std::vector<std::string> lignes;
    std::string ligne;
    for (const std::uint8_t o : *octets) {
        if (o == '\n') {
            if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
            lignes.push_back(std::move(ligne));
            ligne.clear();
        } else {
            ligne.push_back(static_cast<char>(o));
        }
    }
    if (!ligne.empty()) {
        if (ligne.back() == '\r') ligne.pop_back();
        lignes.push_back(std::move(ligne));
    }
    return lignes;
}

std::string DateHeureTexte() {
    const std::time_t maintenant = std::time(nullptr);
    std::tm local {};
    ::localtime_r(&maintenant, &local);
    char texte[32];
    std::strftime(texte, sizeof texte, "%d/%m/%Y %H:%M:%S", &local);
    return texte;
}

}  // namespace plateforme
