// The pictures and sounds loaded once, when the window is first shown (the backgrounds apart).
#include <string>

#include "library/chargement.h"
#include "library/collections.h"
#include "library/outils_chargement.h"
#include "library/sons_internes.h"
#include "model/table.h"
#include "model/trace.h"
#include "platform/fichiers.h"
#include "platform/images.h"
#include "platform/sons.h"

namespace {

constexpr int NbSlots = 16;
constexpr int NbImagesInterface = 62;
constexpr int NbSonsFichiers = 6;

void ChargeImageInterface(int collection, const std::string& dossier, int n, bool journalOk) {
    const std::string chemin = Etat.DossierProgramme + "bitmaps\\" + dossier + "\\" + std::to_string(n) + ".bmp";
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

void ChargeInterface() {
    ChargeCartes(1);
    for (int n = 0; n < NbSlots; ++n) ChargeImageInterface(CollectionSlots, "Slots", n, false);
    // The second skin dresses only a first run's title screen: a run that starts without it
    // never reads its pictures.
    for (int n = 0; n < NbImagesInterface; ++n) {
        ChargeImageInterface(CollectionInterface, "Interface", n, true);
        if (Jeu.Habillage == 2) ChargeImageInterface(CollectionInterface2, "Interface2", n, true);
    }

    // The built-in samples first: a missing or damaged wave file then still leaves a sound.
    DefinitSonsInternes();
    for (int n = 0; n < NbSonsFichiers; ++n) {
        const std::string chemin = Etat.DossierProgramme + "Sons\\" + std::to_string(n) + ".wav";
        Trace("Son " + chemin + " charg\xE9");
        std::string erreur;
        if (!plateforme::ChargeSon(n, chemin, erreur))
            Trace("Son " + chemin + " non charg\xE9 (" + erreur + "), son interne conserv\xE9");
    }

}
