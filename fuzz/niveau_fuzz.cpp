// Fuzz target: any bytes read as a level file must load, deal and take presses without a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/boucle.h"
#include "app/pointeur.h"
#include "fuzz/entree_fuzz.h"
#include "library/partie.h"
#include "model/table.h"
#include "platform/horloge.h"
#include "platform/surface.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    static const std::string chemin = fuzz::Dossier("niveau") + "niveau.qdr";
    static const bool pret = [] {
        plateforme::InitialiseSurface(LargeurSurface, HauteurSurface);
        return true;
    }();
    (void)pret;
    fuzz::Ecrit(chemin, octets, taille);

    ReinitialiseEtat();
    Jeu.SonActif = false;
    plateforme::HorlogeManuelle(100000);
    plateforme::FixeGraine(taille > 0 ? octets[0] : 1u);
    PartieChoisieDepart(chemin);
    // Long frames finish a deal of two packs and its flights within 600 frames: the readers have their
    // own fast targets, this one goes deep into play and should still run many inputs a second.
    for (int image = 0; image < 600 && (Jeu.DonneEnCours || VolCarte.EnVol); ++image) {
        plateforme::AvanceHorloge(50);
        DXTimer1Timer();
    }
    // A few presses and drags over the table, driven by the input itself.
    for (std::size_t i = 0; i + 4 < taille && i < 64; i += 5) {
        DXMouseMove(octets[i] * 5, octets[i + 1] * 3);
        DXMouseDown(octets[i + 2] % 2);
        DXMouseMove(octets[i + 3] * 5, octets[i + 4] * 3);
        DXMouseUp(octets[i + 2] % 2);
        for (int image = 0; image < 8; ++image) {
            plateforme::AvanceHorloge(50);
            DXTimer1Timer();
        }
    }
    return 0;
}
