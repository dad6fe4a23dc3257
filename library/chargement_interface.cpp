// The pictures and sounds loaded once, when the window is first shown (the backgrounds apart).
#include <string>
#include <vector>

#include "library/chargement.h"
#include "library/collections.h"
#include "library/outils_chargement.h"
#include "library/sons_internes.h"
#include "model/table.h"
#include "model/trace.h"
#include "platform/fichiers.h"
#include "platform/images.h"
#include "platform/prechargement.h"
#include "platform/sons.h"

namespace {

constexpr int NbSlots = 16;
constexpr int NbImagesInterface = 66;
constexpr int NbSonsFichiers = 6;
// The first skin's large pictures of the quit screen and of a game's results (2.2 of its 2.6 MB):
// never on a first frame, they are loaded just after it. (The second skin only dresses a first
// run's title and is loaded whole.)
constexpr int ImagesTardives[] = {41, 49, 50, 51, 59};
// Set by ChargeInterface. Their decoding waits for the second frame: on the first it would take
// the processor from the display server while it receives the whole window.
enum class Tardives { Aucune, AvantPremiereImage, ApresPremiereImage, EnDecodage };
Tardives tardives = Tardives::Aucune;

// Named once, when queued: the frames that look whether they are decoded allocate nothing.
std::vector<std::string> cheminsTardifs;

bool EstTardive(int n) {
    for (const int t : ImagesTardives)
        if (t == n) return true;
    return false;
}

void ChargeImageInterface(int collection, const std::string& dossier, int n, bool journalOk) {
    const std::string chemin = CheminImageProgramme(dossier, n);
    plateforme::DefinirTransparence(collection, n, true);
    plateforme::DefinirImageFine(collection, n, CheminImageProgramme(dossier + "\\grandes", n));
    if (!plateforme::FichierExiste(chemin)) {
        Trace(LigneAbsent(chemin));
        return;
    }
    std::string erreur;
    if (!plateforme::ChargeImage(collection, n, chemin, erreur))
        Trace("Fichier " + chemin + " illisible (" + erreur + "). Non Charg\xE9..");
    else if (journalOk)
        Trace("Chargement Fichier " + std::to_string(n) + ".Bmp  .....OK ");
}

}  // namespace

void PrechargeDepart(bool titre) {
    std::vector<std::string> chemins;
    // The title's picture first: it is shown before anything else is loaded. Then the frame of
    // the screens, which the settings' table reset loads right after the video starts.
    if (titre) chemins.push_back(CheminFondInstalle(FondTitre));
    chemins.push_back(CheminFenetre());
    for (int n = 0; n <= DerniereCarte; ++n) chemins.push_back(CheminImageProgramme("cards", n));
    for (int n = 0; n < NbSlots; ++n) chemins.push_back(CheminImageProgramme("Slots", n));
    for (int n = 0; n < NbImagesInterface; ++n)
        if (!EstTardive(n)) chemins.push_back(CheminImageProgramme("Interface", n));
    plateforme::PrechargeImages(chemins);
}

void PrechargeFondPartie() {
    const std::string fond = CheminFondInstalle(Jeu.NumeroFond);
    if (!fond.empty()) plateforme::PrechargeImages({fond});
}

void ChargeInterface() {
    ChargeCartes(1);
    for (int n = 0; n < NbSlots; ++n) {
        ChargeImageInterface(CollectionSlots, "Slots", n, false);
        plateforme::DefinirImageFine(CollectionSlots, n, CheminImageProgramme("Slots\\grandes", n));
    }
    // The second skin dresses only a first run's title screen: a run that starts without it
    // never reads its pictures.
    for (int n = 0; n < NbImagesInterface; ++n) {
        if (!EstTardive(n)) ChargeImageInterface(CollectionInterface, "Interface", n, true);
        if (Jeu.Habillage == 2) ChargeImageInterface(CollectionInterface2, "Interface2", n, true);
    }
    tardives = Tardives::AvantPremiereImage;

    // A missing or damaged wave file still leaves a sound: the program's own.
    for (int n = 0; n < NbSonsInternes; ++n) {
        if (n < NbSonsFichiers) {
            const std::string chemin = Etat.DossierProgramme + "Sons\\" + std::to_string(n) + ".wav";
            Trace("Son " + chemin + " charg\xE9");
            std::string erreur;
            if (plateforme::ChargeSon(n, chemin, erreur)) continue;
            Trace("Son " + chemin + " non charg\xE9 (" + erreur + "), son interne conserv\xE9");
        }
        DefinitSonInterne(n);
    }
}

void ChargeInterfaceTardive(bool montrees) {
    if (tardives == Tardives::Aucune) return;
    // A frame that may show one takes them whatever their state, waiting if need be: a screen
    // must never show without its picture. Other frames never wait, so that the deal's
    // animation does not stall on them.
    if (!montrees) {
        if (tardives == Tardives::AvantPremiereImage) {
            tardives = Tardives::ApresPremiereImage;
            return;
        }
        if (tardives == Tardives::ApresPremiereImage) {
            cheminsTardifs.clear();
            for (const int n : ImagesTardives) cheminsTardifs.push_back(CheminImageProgramme("Interface", n));
            plateforme::PrechargeImages(cheminsTardifs);
            tardives = Tardives::EnDecodage;
            return;
        }
        if (!plateforme::PrechargementsFinis(cheminsTardifs)) return;
    }
    tardives = Tardives::Aucune;
    for (const int n : ImagesTardives) ChargeImageInterface(CollectionInterface, "Interface", n, true);
}
