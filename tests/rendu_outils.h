// Solid-colour test pictures loaded into picture slots, and pixel readers for the drawing tests.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "library/collections.h"
#include "platform/images.h"
#include "platform/surface.h"
#include "tests/outils_test.h"

namespace test {

inline std::uint32_t Rgb(plateforme::Couleur c) {
    return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

// Fills slot (collection, indice) with a plain picture, written as a BMP file into `dossier`
// under a name made of its size and colour (so a picture written by an earlier test is reused).
inline void ChargeUnie(const std::string& dossier, int collection, int indice, int largeur, int hauteur,
                       plateforme::Couleur c) {
    const std::string chemin = dossier + std::to_string(largeur) + "x" + std::to_string(hauteur) + "_" +
                               std::to_string(Rgb(c)) + ".bmp";
    if (!std::filesystem::exists(chemin)) {
        plateforme::ImageRGB image;
        image.largeur = largeur;
        image.hauteur = hauteur;
        for (int i = 0; i < largeur * hauteur; ++i) image.rgb.insert(image.rgb.end(), {c.r, c.g, c.b});
        ASSERT_TRUE(plateforme::EcritBmp(chemin, image));
    }
    std::string erreur;
    ASSERT_TRUE(plateforme::ChargeImage(collection, indice, chemin, erreur)) << erreur;
    plateforme::DefinirTransparence(collection, indice, false);
}

// Number of pixels of exactly this colour in the rectangle, corners included.
inline int CompteCouleur(int x1, int y1, int x2, int y2, plateforme::Couleur c) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (plateforme::PixelSurface(x, y) == Rgb(c)) ++n;
    return n;
}

// A fresh game state and an empty 1244 x 700 surface with no picture loaded.
class TestDessin : public TestJeu {
protected:
    void SetUp() override {
        TestJeu::SetUp();
        plateforme::ViderImages();
        ASSERT_TRUE(plateforme::InitialiseSurface(1244, 700));
        static const std::string partage = DossierTemporaire();
        dossier = partage;
    }
    void TearDown() override { plateforme::TermineSurface(); }
    void Charge(int collection, int indice, int largeur, int hauteur, plateforme::Couleur c) {
        ChargeUnie(dossier, collection, indice, largeur, hauteur, c);
    }
    std::string dossier;
};

}  // namespace test
