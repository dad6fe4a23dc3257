// The body of the picture targets: the bytes are read as a picture file, loaded into a slot and drawn.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/entree_fuzz.h"
#include "platform/images.h"
#include "platform/surface.h"

namespace fuzz {

inline void EssaieImage(const std::string& cible, const std::uint8_t* octets, std::size_t taille) {
    static const std::string dossier = Dossier(cible);
    static const bool pret = plateforme::InitialiseSurface(1244, 700);
    (void)pret;
    const std::string chemin = dossier + "image";
    Ecrit(chemin, octets, taille);
    plateforme::ImageRGB image;
    std::string erreur;
    plateforme::LitImage(chemin, image, erreur);
    // A loaded picture is drawn as the game draws backs and backgrounds, keyed and stretched.
    if (plateforme::ChargeImage(0, 0, chemin, erreur)) {
        plateforme::DefinirTransparence(0, 0, true);
        plateforme::DessineImage(0, 0, 10, 10);
        plateforme::DessineImageEtiree(0, 0, 0, 0, 300, 200);
        plateforme::Presente();
    }
}

}  // namespace fuzz
