// The single-instance lock (an flock that dies with its process) and the message box.
#include "platform/systeme.h"

#include <SDL.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/encodage.h"

namespace plateforme {
namespace {

// Lock files held by this process, kept open for its whole life.
std::map<std::string, int> verrousTenus;

std::string DossierPersonnel() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/tmp";
}

// $XDG_RUNTIME_DIR when it names an existing folder by an absolute path (the desktop's place for
// per-session files that must vanish with the session), else the user's cache folder.
std::filesystem::path DossierVerrous() {
    if (const char* execution = std::getenv("XDG_RUNTIME_DIR"); execution && execution[0] == '/') {
        std::error_code erreur;
        if (std::filesystem::is_directory(execution, erreur)) return std::filesystem::path(execution) / "valmorette";
    }
    return std::filesystem::path(DossierPersonnel()) / ".cache" / "valmorette";
}

// Only letters, digits, "-" and "_" go into the file name.
std::string NomFichierVerrou(const std::string& nom) {
    std::string propre;
    for (char c : nom)
        propre += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
    return propre.empty() ? "verrou" : propre;
}

// Set once no display has answered, so that a message box does not try again.
bool sansEcran = false;

bool PiloteCache(const char* pilote) {
    return pilote && (std::strcmp(pilote, "dummy") == 0 || std::strcmp(pilote, "offscreen") == 0);
}

// When no display answers, SDL falls back to its hidden drivers: the game would then run where
// nobody sees it. They count only when named in SDL_VIDEODRIVER (tests, --sans-fenetre).
bool PiloteCacheNonDemande() {
    const char* pilote = SDL_GetCurrentVideoDriver();
    if (!PiloteCache(pilote)) return false;
    const char* demande = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return !demande || std::strstr(demande, pilote) == nullptr;
}

// The game reads keys, never composed text (a name is typed in capitals and digits), yet SDL opens
// the X input method, which parses the locale's whole compose table (thousands of lines, read a
// character at a time): some 14 ms, an eighth of the time to the first picture. For that moment
// the table is an empty file; the player's own choice comes back for the programs the game starts.
class SansTableDeComposition {
public:
    SansTableDeComposition() {
        if (const char* valeur = std::getenv(Variable)) avant = valeur;
        ::setenv(Variable, "/dev/null", 1);
    }
    ~SansTableDeComposition() {
        if (avant)
            ::setenv(Variable, avant->c_str(), 1);
        else
            ::unsetenv(Variable);
    }
    SansTableDeComposition(const SansTableDeComposition&) = delete;
    SansTableDeComposition& operator=(const SansTableDeComposition&) = delete;

private:
    static constexpr const char* Variable = "XCOMPOSEFILE";
    std::optional<std::string> avant;
};

// A box needs a real display; the dummy and offscreen drivers (tests, servers) get standard error.
bool AffichageReel() {
    if (sansEcran || (!SDL_WasInit(SDL_INIT_VIDEO) && !InitialiseVideo())) return false;
    return !PiloteCache(SDL_GetCurrentVideoDriver());
}

}  // namespace

bool PrendVerrouInstance(const std::string& nom) {
    // Per session and per user, so that each session, and each test with its own HOME, has its own lock.
    const std::filesystem::path dossier = DossierVerrous();
    const std::string chemin = (dossier / (NomFichierVerrou(nom) + ".lock")).string();
    if (verrousTenus.count(chemin)) return true;
    std::error_code erreur;
    std::filesystem::create_directories(dossier, erreur);
    const int fd = ::open(chemin.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        // Without a writable home the lock cannot be kept; running twice beats not running at all.
        std::fprintf(stderr, "Verrou %s impossible à créer\n", chemin.c_str());
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool tenuAilleurs = errno == EWOULDBLOCK;
        ::close(fd);
        if (!tenuAilleurs) std::fprintf(stderr, "Verrou %s impossible à prendre\n", chemin.c_str());
        return !tenuAilleurs;
    }
    verrousTenus.emplace(chemin, fd);
    return true;
}

void BoiteMessage(const std::string& titre, const std::string& texte) {
    const std::string titreUtf8 = Cp1252VersUtf8(titre);
    const std::string texteUtf8 = Cp1252VersUtf8(texte);
    if (AffichageReel() &&
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, titreUtf8.c_str(), texteUtf8.c_str(), nullptr) == 0)
        return;
    std::fprintf(stderr, "%s: %s\n", titreUtf8.c_str(), texteUtf8.c_str());
}

bool InitialiseVideo() {
    if (sansEcran) return false;
    // A patience game left open lets the screen blank and lock as the desktop says: SDL would
    // hold the screensaver off for as long as the window is open.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    bool demarree = false;
    {
        const SansTableDeComposition sansTable;
        demarree = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    }
    if (!demarree) return false;
    if (!PiloteCacheNonDemande()) return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    sansEcran = true;
    std::fputs("Valmorette : aucun écran ne répond (variables DISPLAY et WAYLAND_DISPLAY) ; le jeu ne peut pas "
               "s'ouvrir.\n",
               stderr);
    return false;
}

void TermineVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace plateforme
