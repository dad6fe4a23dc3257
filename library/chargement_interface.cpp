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
constexpr int NbImagesInterface = 62;
constexpr int NbSonsFichiers = 6;
// The first skin's large pictures of the quit screen and of a game's results (2.2 of its 2.6 MB):
// never on a first frame, they are loaded just after it. (The second skin only dresses a first
// run's title and is loaded whole.)
constexpr int ImagesTardives[] = {41, 49, 50, 51, 59};
// Set by ChargeInterface; the frame after it queues the late pictures, the next one loads them.
enum class Tardives { Aucune, ApresPremiereImage, Maintenant };
Tardives tardives = Tardives::Aucune;

bool EstTardive(int n) {
    for (const int t : ImagesTardives)
        if (t == n) return true;
    return false;
}

void ChargeImageInterface(int collection, const std::string& dossier, int n, bool journalOk) {
    const std::string chemin = CheminImageProgramme(dossier, n);
    plateforme::DefinirTransparence(collection, n, true);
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
    for (int n = 0; n < NbSlots; ++n) ChargeImageInterface(CollectionSlots, "Slots", n, false);
    // The second skin dresses only a first run's title screen: a run that starts without it
    // never reads its pictures.
    for (int n = 0; n < NbImagesInterface; ++n) {
        if (!EstTardive(n)) ChargeImageInterface(CollectionInterface, "Interface", n, true);
        if (Jeu.Habillage == 2) ChargeImageInterface(CollectionInterface2, "Interface2", n, true);
    }
    tardives = Tardives::ApresPremiereImage;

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

void ChargeInterfaceTardive() {
    // Decoded on the worker from the first frame on, so that they take nothing from the start-up.
    if (tardives == Tardives::ApresPremiereImage) {
        std::vector<std::string> chemins;
        for (const int n : ImagesTardives) chemins.push_back(CheminImageProgramme("Interface", n));
        plateforme::PrechargeImages(chemins);
        tardives = Tardives::Maintenant;
        return;
    }
    // The next frame takes them, decoded or still being decoded: a screen must never show
    // without its picture.
    if (tardives != Tardives::Maintenant) return;
    tardives = Tardives::Aucune;
    for (const int n : ImagesTardives) ChargeImageInterface(CollectionInterface, "Interface", n, true);
}
