// Fuzz target: any bytes as a sound file are refused or loaded and played without a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/entree_fuzz.h"
#include "platform/sons.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    static const std::string chemin = fuzz::Dossier("wav") + "son.wav";
    // With a device (the dummy one under test) the file is decoded for the mixer, as in a game with sound.
    static const bool son = plateforme::InitialiseSon();
    (void)son;
    fuzz::Ecrit(chemin, octets, taille);
    std::string erreur;
    if (plateforme::ChargeSon(1, chemin, erreur)) plateforme::JoueEchantillon(1);
    return 0;
}
