// Fuzz target: any bytes as a saved game are refused or loaded, then played on, without a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/boucle.h"
#include "app/pointeur.h"
#include "fuzz/entree_fuzz.h"
#include "library/dossiers.h"
#include "library/sauvegarde.h"
#include "model/historique.h"
#include "model/table.h"
#include "platform/horloge.h"
#include "platform/surface.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    // In memory and without a flush to disk: a flush per input cost more than the whole game.
    static const std::string dossier = fuzz::Dossier("sauvegarde");
    static const bool pret = [] {
        plateforme::InitialiseSurface(LargeurSurface, HauteurSurface);
        return true;
    }();
    (void)pret;
    ReinitialiseEtat();
    Jeu.SonActif = false;
    Jeu.Tx[51] = dossier;
    Premierlancement();
    plateforme::HorlogeManuelle(100000);
    fuzz::Ecrit(dossier + "SAVE/f.sav", octets, taille);
    ChargeSauvegarde("f");
    // What was accepted must be playable: frames, presses, undo and redo over the loaded history.
    for (std::size_t i = 0; i + 2 < taille && i < 30; i += 3) {
        DXMouseMove(octets[i] * 5, octets[i + 1] * 3);
        DXMouseDown(octets[i + 2] % 2);
        DXMouseUp(octets[i + 2] % 2);
        AvantArriere(octets[i + 2] % 3 == 0 ? HistoriqueAvant : HistoriqueArriere);
        for (int image = 0; image < 5; ++image) {
            plateforme::AvanceHorloge(10);
            DXTimer1Timer();
        }
    }
    return 0;
}
