// Fuzz target: any bytes read as a level file must load, deal and take presses without a fault.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>
#include <unistd.h>

#include "app/boucle.h"
#include "app/demarrage.h"
#include "app/pointeur.h"
#include "model/table.h"
#include "platform/fichiers.h"
#include "platform/horloge.h"
#include "platform/surface.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    static const std::string chemin = "/tmp/valmorette-fuzz-" + std::to_string(getpid()) + ".qdr";
    static const bool pret = [] {
        plateforme::InitialiseSurface(LargeurSurface, HauteurSurface);
        return true;
    }();
    (void)pret;
    plateforme::EcritOctets(chemin, std::vector<std::uint8_t>(octets, octets + taille));

    ReinitialiseEtat();
    Jeu.SonActif = false;
    plateforme::HorlogeManuelle(100000);
    plateforme::FixeGraine(taille > 0 ? octets[0] : 1u);
    PartieChoisieDepart(chemin);
    // The deal and every flight finish within a few thousand frames of 10 ms.
    for (int image = 0; image < 3000 && (Jeu.DonneEnCours || VolCarte.EnVol); ++image) {
        plateforme::AvanceHorloge(10);
        DXTimer1Timer();
    }
    // A few presses and drags over the table, driven by the input itself.
    for (std::size_t i = 0; i + 4 < taille && i < 64; i += 5) {
        DXMouseMove(octets[i] * 5, octets[i + 1] * 3);
        DXMouseDown(octets[i + 2] % 2);
        DXMouseMove(octets[i + 3] * 5, octets[i + 4] * 3);
        DXMouseUp(octets[i + 2] % 2);
        for (int image = 0; image < 30; ++image) {
            plateforme::AvanceHorloge(10);
            DXTimer1Timer();
        }
    }
    return 0;
}
