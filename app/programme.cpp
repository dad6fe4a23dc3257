// The program's run: single-instance check first, start-up, optional level, then the event loop.
#include "app/programme.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/demarrage.h"
#include "app/evenements.h"
#include "app/repos.h"
#include "library/partie.h"
#include "model/table.h"
#include "platform/encodage.h"
#include "platform/fenetre.h"
#include "platform/fichiers.h"
#include "platform/horloge.h"
#include "platform/sons.h"
#include "platform/surface.h"
#include "platform/systeme.h"

namespace {

// A path typed on the command line (UTF-8, maybe relative) as a game path.
std::string CheminDeCommande(const std::string& chemin) {
    std::error_code erreur;
    const auto absolu = std::filesystem::absolute(chemin, erreur);
    return plateforme::Utf8VersCp1252(erreur ? chemin : absolu.string());
}

void Termine() {
    plateforme::FermeFenetre();
    plateforme::TermineSurface();
    plateforme::TermineSon();
    plateforme::TermineVideo();
}

}  // namespace

int ExecuteProgramme(const OptionsProgramme& options) {
    const std::string niveau = options.niveau.empty() ? std::string() : CheminDeCommande(options.niveau);
    // Checked before anything opens: a level that cannot be read would only give an empty table.
    if (!niveau.empty() && !plateforme::LitOctets(niveau)) {
        std::fprintf(stderr, "valmorette : fichier de niveau absent ou illisible : %s\n", options.niveau.c_str());
        return 2;
    }
    if (options.graine) plateforme::FixeGraine(*options.graine);
    // The dummy video driver keeps the whole window machinery, timers included, off screen.
    if (options.sansFenetre) ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (!VerifieInstanceUnique(!options.sansFenetre)) return 1;
    if (!Demarre(niveau.empty())) {
        Termine();
        return 1;
    }
    if (!options.niveau.empty()) {
        if (options.donne) {
            Etat.Donne.Demande = true;
            Etat.Donne.NumeroDemande = *options.donne;
        }
        if (!DemarrePartieFichier(niveau)) {
            std::fprintf(stderr, "valmorette : niveau refusé : %s\n", options.niveau.c_str());
            Termine();
            return 2;
        }
    }

    // A capture is taken after a count of frames, so they keep coming.
    if (!options.capture.empty()) ImagesSansRepos();
    const std::uint32_t debut = plateforme::MaintenantMs();
    int images = 0;
    int code = 0;
    for (;;) {
        if (options.dureeMax) {
            const std::uint32_t ecoule = plateforme::MaintenantMs() - debut;
            plateforme::ReveilDans(ecoule < *options.dureeMax ? *options.dureeMax - ecoule : 0);
        }
        const plateforme::Evenement e = plateforme::AttendEvenement();
        if (!TraiteEvenement(e)) break;
        if (e.type == plateforme::Evenement::Type::Image && plateforme::SurfacePrete()) ++images;
        if (!options.capture.empty() && images >= options.apres) {
            if (!plateforme::EnregistreCapture(CheminDeCommande(options.capture))) {
                std::fprintf(stderr, "Impossible d'écrire la capture %s\n", options.capture.c_str());
                code = 1;
            }
            FormClose();
            break;
        }
        if (options.dureeMax && plateforme::MaintenantMs() - debut >= *options.dureeMax) {
            FormClose();
            break;
        }
    }
    Termine();
    return code;
}
