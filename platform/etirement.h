// Smooth (bilinear) stretch of a 32-bit picture to the window's size, any part of which can be
// computed alone and comes out exactly as in a whole stretch.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/echelle.h"

namespace plateforme {

class Etirement {
public:
    // Builds the tables for a source of largeurSource x hauteurSource stretched to
    // largeurCible x hauteurCible. Only a change of size builds them again, so that a frame
    // never allocates.
    void Prepare(int largeurSource, int hauteurSource, int largeurCible, int hauteurCible);
    bool PretPour(int largeurSource, int hauteurSource, int largeurCible, int hauteurCible) const;

    // Computes the target pixels of the rectangle (x, y, largeur, hauteur) of the target,
    // clipped to it. Pitches count pixels. Channels are the low three bytes of each pixel
    // (XRGB or ARGB); the top byte of a target pixel is left at zero.
    void Etire(const std::uint32_t* source, int pasSource, std::uint32_t* cible, int pasCible, const Cadre& zone);

    // The target pixels that depend on the source rectangle zoneSource, so that after a change
    // there only they need computing and sending.
    Cadre ZoneCible(const Cadre& zoneSource) const;

private:
    // One target column or row: the two source pixels it lies between, and the second one's
    // weight out of 256.
    struct Echantillon {
        std::int32_t avant = 0, apres = 0;
        std::uint32_t poids = 0;
    };
    static std::vector<Echantillon> Echantillons(int tailleSource, int tailleCible);
    static std::int32_t PremierTouche(const std::vector<Echantillon>& e, int debutSource);
    static std::int32_t FinTouchee(const std::vector<Echantillon>& e, int finSource);
    void LigneEtiree(const std::uint32_t* ligneSource, std::uint32_t* sortie, int x0, int x1) const;

    int largeurSource_ = 0, hauteurSource_ = 0;
    std::vector<Echantillon> colonnes_, lignes_;
    // Source rows already stretched across, reused by the target rows between them.
    std::vector<std::uint32_t> tampons_[2];
};

}  // namespace plateforme
