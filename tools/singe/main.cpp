// A monkey for the whole program: random pointer, key and window events from a seeded generator,
// fed through the real event handlers and frame loop, with games of every family, journeys, saves
// and reloads, restarts and full-screen switches mixed in. It prints its seed so that a failure
// replays, the resident size along the way, and fails when anything outside the user folder changed.
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/demarrage.h"
#include "app/evenements.h"
#include "library/partie.h"
#include "library/sauvegarde.h"
#include "library/voyage.h"
#include "model/table.h"
#include "platform/chemins.h"
#include "platform/encodage.h"
#include "platform/fenetre.h"
#include "platform/horloge.h"
#include "platform/sons.h"
#include "platform/surface.h"
#include "platform/systeme.h"

namespace fs = std::filesystem;

namespace {

using Type = plateforme::Evenement::Type;

void Usage() {
    std::fprintf(stderr,
                 "usage : valmorette_singe [--graine N] [--images N]\n"
                 "  joue le programme installé à côté de lui avec des événements au hasard ;\n"
                 "  le dossier du joueur est un dossier temporaire, effacé à la fin.\n");
}

using Releve = std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>>;

// Size and modification time of every file under a folder: what the run must leave as it was.
void Parcourt(const fs::path& racine, Releve& releve) {
    std::error_code e;
    for (auto it = fs::recursive_directory_iterator(racine, fs::directory_options::skip_permission_denied, e);
         !e && it != fs::recursive_directory_iterator(); it.increment(e)) {
        if (!it->is_regular_file(e)) continue;
        releve[it->path().string()] = {it->file_size(e), it->last_write_time(e)};
    }
}

// The installation tree the program reads: its files, not the build's that may lie beside them.
Releve ReleveInstallation(const std::string& programme) {
    Releve releve;
    for (const char* dossier : {"bin", "txt", "aide", "bitmaps", "Sons"}) Parcourt(programme + dossier, releve);
    return releve;
}

long ResidentKo() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void Termine() {
    plateforme::FermeFenetre();
    plateforme::TermineSurface();
    plateforme::TermineSon();
    plateforme::TermineVideo();
}

class Singe {
public:
    Singe(std::uint32_t graine, const std::string& programme) : hasard(graine), dossierProgramme(programme) {
        for (const auto& entree : fs::recursive_directory_iterator(programme + "bin"))
            if (entree.is_regular_file() && entree.path().extension() == ".qdr") niveaux.push_back(entree.path().string());
    }

    // The start-up of the program without a level: the title picture, then the table.
    bool Demarre() { return ::Demarre(true); }

    // One frame of 10 ms and what may come with it; false when the program could not start again.
    bool Image() {
        plateforme::AvanceHorloge(10);
        if (Chance(20)) Entree();
        if (Chance(3000)) Action();
        if (rechargeDans > 0 && --rechargeDans == 0) ChargeSauvegarde(sauvegarde);
        Evenement(Type::Image);
        if (++images % 15 == 0) Evenement(Type::Clignotement);
        if (images % 100 == 0) Evenement(Type::Seconde);
        // The quit screen asks the window to close: the program ends, and is started again.
        if (plateforme::FermetureDemandee() || fermer) {
            fermer = false;
            TraiteEvenement(plateforme::Evenement{Type::Fermeture});
            Termine();
            ReinitialiseEtat();
            ++redemarrages;
            return Demarre();
        }
        return true;
    }

    long images = 0;
    long redemarrages = 0;
    long parties = 0;
    long voyages = 0;
    long sauvegardes = 0;

private:
    bool Chance(int sur) { return std::uniform_int_distribution<int>(0, sur - 1)(hasard) == 0; }
    int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(hasard); }

    void Evenement(Type type, int x = 0, int y = 0, int bouton = 0, int code = 0, unsigned mods = 0) {
        plateforme::Evenement e;
        e.type = type;
        e.x = x;
        e.y = y;
        e.bouton = bouton;
        e.code = code;
        e.modificateurs = mods;
        if (!TraiteEvenement(e)) fermer = true;
    }

    // A point a player would aim at: a toolbar button, a screen's middle, or anywhere (a little outside too).
    void Point(int& x, int& y) {
        switch (Entre(0, 3)) {
            case 0: x = 15 + 65 * Entre(0, 11) + Entre(0, 48); y = Entre(5, 53); break;
            case 1: x = Entre(300, 950); y = Entre(150, 550); break;
            default: x = Entre(-20, LargeurSurface + 20); y = Entre(-20, HauteurSurface + 20); break;
        }
    }

    void Entree() {
        int x = 0, y = 0;
        switch (Entre(0, 9)) {
            case 0:
            case 1:
            case 2: Point(x, y); Evenement(Type::Deplacement, x, y); break;
            case 3:
            case 4:
            case 5: {
                // A click, a long press or a drag: the release comes frames later, somewhere else.
                const int bouton = Chance(4) ? 1 : (Chance(20) ? 2 : 0);
                Point(x, y);
                Evenement(Type::Appui, x, y, bouton);
                boutonTenu = bouton;
                break;
            }
            case 6:
            case 7: Point(x, y); Evenement(Type::Deplacement, x, y); Evenement(Type::Relache, x, y, boutonTenu); break;
            case 8: {
                static constexpr int Touches[] = {0x09, 0x0D, 0x1B, 0x20, 0x25, 0x26, 0x27, 0x28, 8,
                                                  'A', 'H', 'N', 'Q', 'Y', 'Z', 'F', 'E', 'R', '1', '7'};
                const int code = Touches[Entre(0, static_cast<int>(std::size(Touches)) - 1)];
                const unsigned mods = Chance(5) ? plateforme::ModCtrl
                                                : (Chance(5) ? plateforme::ModShift : (Chance(10) ? plateforme::ModAlt : 0u));
                Evenement(Type::Touche, 0, 0, 0, code, mods);
                break;
            }
            default:
                if (Chance(50)) {
                    // The window goes away and comes back, or changes size.
                    if (Chance(2)) {
                        plateforme::BasculePleinEcran();
                    } else {
                        Evenement(Type::Desactivation);
                        plateforme::MinimiseFenetre();
                        plateforme::RestaureFenetre();
                        Evenement(Type::Activation);
                    }
                }
                break;
        }
    }

    // What random input reaches only rarely: a game of any family, a journey, a save and its reload
    // half a second later, the end of the program and its new start.
    void Action() {
        switch (Entre(0, 4)) {
            case 0:
            case 1:
                if (!niveaux.empty()) {
                    ++parties;
                    DemarrePartieFichier(plateforme::Utf8VersCp1252(niveaux[Entre(0, static_cast<int>(niveaux.size()) - 1)]));
                }
                break;
            case 2:
                ++voyages;
                DebutVoyage(Tx(40 + Entre(0, 9)));
                break;
            case 3:
                ++sauvegardes;
                SauveJeu();
                sauvegarde = NomSauvegarde();
                rechargeDans = 50;
                break;
            default: fermer = true; break;
        }
    }

    std::mt19937 hasard;
    std::string dossierProgramme;
    std::vector<std::string> niveaux;
    std::string sauvegarde;
    int rechargeDans = 0;
    int boutonTenu = 0;
    bool fermer = false;
};

}  // namespace

int main(int argc, char** argv) {
    std::uint32_t graine = static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    long total = 100000;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--graine" && i + 1 < argc)
            graine = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (a == "--images" && i + 1 < argc)
            total = std::atol(argv[++i]);
        else {
            Usage();
            return 2;
        }
    }
    std::printf("valmorette_singe --graine %u --images %ld\n", graine, total);
    std::fflush(stdout);

    // The player's folders are a temporary folder of the run; the desktop sees nothing of it.
    const fs::path maison = fs::temp_directory_path() / ("valmorette-singe-" + std::to_string(getpid()));
    fs::remove_all(maison);
    fs::create_directories(maison / "run");
    fs::permissions(maison / "run", fs::perms::owner_all);
    ::setenv("HOME", maison.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (maison / "donnees").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (maison / "config").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (maison / "cache").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (maison / "run").c_str(), 1);
    // The file dialogs the program opens (photo import) must not come up on the desktop running it.
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);

    const std::string programme = plateforme::DossierExecutable();
    const Releve avant = ReleveInstallation(programme);

    plateforme::HorlogeManuelle(100000);
    plateforme::FixeGraine(graine);
    Singe singe(graine, programme);
    if (!VerifieInstanceUnique(false) || !singe.Demarre()) {
        std::fprintf(stderr, "le programme ne démarre pas\n");
        return 1;
    }
    long residentDebut = 0;
    for (long i = 1; i <= total; ++i) {
        if (!singe.Image()) {
            std::fprintf(stderr, "image %ld : le programme ne redémarre pas (graine %u)\n", i, graine);
            return 1;
        }
        if (i == std::min(total, 10000L)) residentDebut = ResidentKo();
        if (i % 100000 == 0) {
            std::printf("image %ld : %ld Ko résidents\n", i, ResidentKo());
            std::fflush(stdout);
        }
    }
    const long residentFin = ResidentKo();
    FormClose();
    Termine();

    int code = 0;
    if (ReleveInstallation(programme) != avant) {
        std::fprintf(stderr, "les fichiers installés ont changé dans %s (graine %u)\n", programme.c_str(), graine);
        code = 1;
    }
    Releve joueur;
    Parcourt(maison, joueur);
    std::printf("%zu fichiers écrits dans le dossier du joueur\n", joueur.size());
    std::printf("%ld images, %ld parties lancées, %ld voyages, %ld sauvegardes rechargées, %ld redémarrages\n",
                singe.images, singe.parties, singe.voyages, singe.sauvegardes, singe.redemarrages);
    std::printf("résident : %ld Ko après %ld images, %ld Ko à la fin\n", residentDebut, std::min(total, 10000L),
                residentFin);
    fs::remove_all(maison);
    return code;
}
