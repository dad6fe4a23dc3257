// The winning bot over the whole library: every game of every family dealt from a range of seeds,
// planned on the rules engine and played with the pointer through the frame loop. Prints wins per
// family and every failure (a plan the real path did not play out, or a win it did not see).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "library/partie.h"
#include "model/table.h"
#include "platform/chemins.h"
#include "platform/encodage.h"
#include "platform/horloge.h"
#include "platform/images.h"
#include "platform/surface.h"
#include "tests/robot.h"

namespace fs = std::filesystem;

namespace {

// Per-family counts. A deal is either planned or not; a planned deal is either won by the pointer
// or a failure.
struct Bilan {
    int donnes = 0, planifiees = 0, gagnees = 0, echecs = 0;
};

void Usage() {
    std::fprintf(stderr,
                 "usage : valmorette_robot_stress [--graines N] [--premiere N] [--noeuds N] [--jeu NOM] DOSSIER\n"
                 "  DOSSIER     le dossier de construction (bin/ et l'arbre d'installation)\n"
                 "  --graines   donnes jouées par jeu (13)\n"
                 "  --premiere  première graine (1)\n"
                 "  --noeuds    tables examinées au plus par donne (20000)\n"
                 "  --jeu       ne joue que ce jeu\n");
}

}  // namespace

int main(int argc, char** argv) {
    // Defaults match those the usage text announces.
    int graines = 13;
    std::uint32_t premiere = 1;
    long noeuds = 20000;
    std::string dossier, seul;
    // An option missing its value, any unknown option or a second folder prints the usage and
    // exits with 2. atoi and atol give 0 on text that is not a number, so --graines abc plays no
    // deals.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool suite = i + 1 < argc;
        if (a == "--graines" && suite)
            graines = std::atoi(argv[++i]);
        else if (a == "--premiere" && suite)
            premiere = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (a == "--noeuds" && suite)
            noeuds = std::atol(argv[++i]);
        else if (a == "--jeu" && suite)
            seul = argv[++i];
        else if (!a.empty() && a[0] != '-' && dossier.empty())
            dossier = a;
        else {
            Usage();
            return 2;
        }
    }
    if (dossier.empty()) {
        Usage();
        return 2;
    }
    // Every path below is built by appending to the folder, so it must end with a slash.
    if (dossier.back() != '/') dossier += '/';

    // Each family folder once: the default category only holds copies, the journeys are not games.
    std::map<std::string, std::vector<fs::path>> familles;
    // Only folders directly under bin count as families. With --jeu, only files whose name without
    // extension equals the given name are kept.
    for (const auto& famille : fs::directory_iterator(dossier + "bin")) {
        const std::string nom = famille.path().filename().string();
        if (!famille.is_directory() || nom == "AAAVOYAGE" || nom == "Tous les jeux") continue;
        for (const auto& f : fs::directory_iterator(famille.path()))
            if (f.path().extension() == ".qdr" && (seul.empty() || f.path().stem().string() == seul))
                familles[nom].push_back(f.path());
    }

    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    plateforme::FixeDossierExecutable(dossier);
    if (!plateforme::InitialiseSurface(LargeurSurface, HauteurSurface)) {
        std::fprintf(stderr, "pas de surface de dessin\n");
        return 1;
    }
    std::map<std::string, Bilan> bilans;
    int echecs = 0;
    // std::map visits families in name order, so the report order is stable between runs.
    for (auto& [famille, niveaux] : familles) {
        Bilan& b = bilans[famille];
        for (const fs::path& niveau : niveaux) {
            // The level path is passed to the game in Windows-1252, as the game expects its file
            // names.
            const std::string chemin = plateforme::Utf8VersCp1252(niveau.string());
            for (int g = 0; g < graines; ++g) {
                const std::uint32_t graine = premiere + static_cast<std::uint32_t>(g);
                // Each deal starts from a fresh state: a manual clock, the program folder, a
                // player name, no sound and its own seed, so one deal cannot leak into the next.
                ReinitialiseEtat();
                plateforme::HorlogeManuelle(100000);
                Etat.DossierProgramme = dossier;
                Jeu.NomJoueur = "Robot";
                Jeu.SonActif = false;
                plateforme::FixeGraine(graine);
                ++b.donnes;
                robot::Horloge horloge;
                std::string erreur;
                // The start the command line makes: the game named after its file, without a time limit.
                if (!DemarrePartieFichier(chemin) ||
                    !horloge.Jusqua([] { return !Jeu.DonneEnCours && !VolCarte.EnVol; }, 5000)) {
                    erreur = "la donne ne se termine pas";
                } else if (const auto plan = robot::Planifie(noeuds)) {
                    ++b.planifiees;
                    robot::Joueur joueur(horloge);
                    // When JouePlan fails, it has filled erreur itself; the empty branch falls
                    // through to the failure report.
                    if (!joueur.JouePlan(*plan, erreur)) {
                    } else if (!horloge.Jusqua([] { return Jeu.PartieGagnee; }, 3)) {
                        erreur = "la table gagnante n'est pas vue gagnée";
                    } else {
                        ++b.gagnees;
                        // Skips the failure report for a deal won by the pointer.
                        continue;
                    }
                } else {
                    continue;  // no win found within the budget: not a failure of the game
                }
                ++b.echecs;
                ++echecs;
                std::printf("ÉCHEC %s / %s, graine %u : %s\n", famille.c_str(), niveau.stem().c_str(), graine,
                            erreur.c_str());
            }
        }
        // One summary line per family, flushed so progress shows while long runs continue.
        std::printf("%-12s %3zu jeux, %5d donnes, %5d plans trouvés, %5d gagnées par le pointeur, %d échecs\n",
                    famille.c_str(), niveaux.size(), b.donnes, b.planifiees, b.gagnees, b.echecs);
        std::fflush(stdout);
    }
    // Failures are summed separately in echecs, so only the other three counts are added here.
    Bilan total;
    for (const auto& [famille, b] : bilans) {
        total.donnes += b.donnes;
        total.planifiees += b.planifiees;
        total.gagnees += b.gagnees;
    }
    std::printf("total : %d donnes, %d plans trouvés, %d gagnées, %d échecs\n", total.donnes, total.planifiees,
                total.gagnees, echecs);
    plateforme::TermineSurface();
    plateforme::ViderImages();
    // Exit code 1 if any deal failed, even with other wins.
    return echecs == 0 ? 0 : 1;
}
