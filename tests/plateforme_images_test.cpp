// Picture files, picture slots and the recorded drawing of the surface.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/fenetre.h"
#include "platform/fichiers.h"
#include "platform/images.h"
#include "platform/prechargement.h"
#include "platform/surface.h"
#include "platform/systeme.h"
#include "tests/outils_test.h"
#include "tests/processus_test.h"

namespace {

using plateforme::Couleur;
using plateforme::ImageRGB;

constexpr int Collection = 7;

ImageRGB Degrade(int largeur, int hauteur) {
    ImageRGB image{largeur, hauteur, {}};
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            for (int v : {x * 255 / largeur, y * 255 / hauteur, 128}) image.rgb.push_back(static_cast<std::uint8_t>(v));
    return image;
}

// A 4 x 2 picture: top row red, key blue, green, near-blue (0, 0, 254); bottom row all white.
ImageRGB Motif() {
    ImageRGB image{4, 2, {255, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0, 254}};
    image.rgb.resize(24, 255);
    return image;
}

class PlateformeImages : public ::testing::Test {
protected:
    void SetUp() override {
        dossier = test::DossierTemporaire();
        ASSERT_TRUE(plateforme::InitialiseSurface(1244, 700));
    }
    void TearDown() override { plateforme::ViderImages(); }
    std::string dossier;
};

TEST_F(PlateformeImages, JpegEcritPuisRelu) {
    const ImageRGB source = Degrade(40, 30);
    ASSERT_TRUE(plateforme::EcritJpeg(dossier + "d.jpg", source, 95));
    ImageRGB lue;
    std::string erreur;
    ASSERT_TRUE(plateforme::LitImage(dossier + "d.jpg", lue, erreur)) << erreur;
    ASSERT_EQ(lue.largeur, 40);
    ASSERT_EQ(lue.hauteur, 30);
    for (std::size_t i = 0; i < source.rgb.size(); ++i) ASSERT_NEAR(lue.rgb[i], source.rgb[i], 12) << i;
    // The format is read from the content, whatever the extension says.
    ASSERT_TRUE(plateforme::EcritBmp(dossier + "vraiment-bmp.jpg", Motif()));
    ASSERT_TRUE(plateforme::ChargeImage(Collection, 1, dossier + "VRAIMENT-BMP.JPG", erreur)) << erreur;
    EXPECT_EQ(plateforme::LargeurImage(Collection, 1), 4);
}

TEST_F(PlateformeImages, JpegAbimeRefuseSansToucherAuSlot) {
    std::string erreur;
    ASSERT_TRUE(plateforme::EcritJpeg(dossier + "bon.jpg", Degrade(64, 48), 90));
    ASSERT_TRUE(plateforme::ChargeImage(Collection, 2, dossier + "bon.jpg", erreur)) << erreur;
    auto octets = *plateforme::LitOctets(dossier + "bon.jpg");
    octets.resize(octets.size() / 2);
    ASSERT_TRUE(plateforme::EcritOctets(dossier + "tronque.jpg", octets));
    ASSERT_TRUE(plateforme::EcritOctets(dossier + "bruit.jpg", {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 7, 7, 7}));
    ASSERT_TRUE(plateforme::EcritOctets(dossier + "rien.bmp", {'B', 'M', 1, 2, 3}));
    for (const char* nom : {"tronque.jpg", "bruit.jpg", "rien.bmp", "absent.jpg"}) {
        erreur.clear();
        EXPECT_FALSE(plateforme::ChargeImage(Collection, 2, dossier + nom, erreur)) << nom;
        EXPECT_FALSE(erreur.empty()) << nom;
        ImageRGB image;
        EXPECT_FALSE(plateforme::LitImage(dossier + nom, image, erreur)) << nom;
        EXPECT_EQ(plateforme::LargeurImage(Collection, 2), 64) << nom;
    }
}

// Pixels of slot (Collection, indice) as drawn on the surface at (0, 0), row by row.
std::vector<std::uint32_t> PixelsDessines(int indice) {
    const int l = plateforme::LargeurImage(Collection, indice), h = plateforme::HauteurImage(Collection, indice);
    plateforme::DessineRectangle(0, 0, 1, 1, Couleur{1, 2, 3});  // a frame unlike the last one
    plateforme::Presente();
    plateforme::DessineImage(Collection, indice, 0, 0);
    plateforme::Presente();
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < l; ++x) pixels.push_back(plateforme::PixelSurface(x, y));
    return pixels;
}

// A file decoded ahead by the worker loads exactly as one read when asked for: same picture, same
// refusal; a JPEG decoded straight into a slot has the pixels of the same file read as RGB; and a
// file changed after its preloaded copy was taken is read again.
TEST_F(PlateformeImages, UneImagePrechargeeSeChargeCommeLeFichier) {
    ASSERT_TRUE(plateforme::EcritJpeg(dossier + "degrade.jpg", Degrade(64, 48), 90));
    ASSERT_TRUE(plateforme::EcritBmp(dossier + "motif.bmp", Motif()));
    auto octets = *plateforme::LitOctets(dossier + "degrade.jpg");
    octets.resize(octets.size() / 2);
    ASSERT_TRUE(plateforme::EcritOctets(dossier + "tronque.jpg", octets));
    ASSERT_TRUE(plateforme::EcritOctets(dossier + "rien.bmp", {'B', 'M', 1, 2, 3}));
    const std::vector<std::string> noms = {"degrade.jpg", "motif.bmp", "tronque.jpg", "rien.bmp", "absent.jpg"};
    std::vector<std::string> chemins;
    for (const std::string& nom : noms) chemins.push_back(dossier + nom);
    plateforme::PrechargeImages(chemins);
    for (const std::string& nom : noms) {
        SCOPED_TRACE(nom);
        std::string erreurPrechargee, erreurLue;
        const bool prechargee = plateforme::ChargeImage(Collection, 3, dossier + nom, erreurPrechargee);
        const bool lue = plateforme::ChargeImage(Collection, 4, dossier + nom, erreurLue);
        EXPECT_EQ(prechargee, lue);
        EXPECT_EQ(erreurPrechargee, erreurLue);
        if (prechargee && lue) {
            EXPECT_EQ(PixelsDessines(3), PixelsDessines(4));
        }
    }
    ImageRGB rgb;
    std::string erreur;
    ASSERT_TRUE(plateforme::LitImage(dossier + "degrade.jpg", rgb, erreur)) << erreur;
    ASSERT_TRUE(plateforme::ChargeImage(Collection, 6, dossier + "degrade.jpg", erreur)) << erreur;
    const std::vector<std::uint32_t> pixels = PixelsDessines(6);
    ASSERT_EQ(pixels.size() * 3, rgb.rgb.size());
    for (std::size_t i = 0; i < pixels.size(); ++i)
        ASSERT_EQ(pixels[i], (std::uint32_t{rgb.rgb[3 * i]} << 16) | (std::uint32_t{rgb.rgb[3 * i + 1]} << 8) | rgb.rgb[3 * i + 2]) << i;

    plateforme::PrechargeImages({dossier + "motif.bmp"});
    ASSERT_TRUE(plateforme::ChargeImage(Collection, 5, dossier + "motif.bmp", erreur)) << erreur;
    ASSERT_TRUE(plateforme::EcritBmp(dossier + "motif.bmp", Degrade(6, 5)));
    ASSERT_TRUE(plateforme::ChargeImage(Collection, 5, dossier + "motif.bmp", erreur)) << erreur;
    EXPECT_EQ(plateforme::LargeurImage(Collection, 5), 6);
    // A file of the same size that differs in one pixel is a new picture too, wherever the pixel lies.
    int neuf = 10;  // an empty slot each time, that reads the file whatever the one before holds
    for (const int pixel : {0, 13, 29}) {
        SCOPED_TRACE(pixel);
        ImageRGB retouche = Degrade(6, 5);
        retouche.rgb[static_cast<std::size_t>(3 * pixel)] ^= 0x40;
        ASSERT_TRUE(plateforme::EcritBmp(dossier + "motif.bmp", retouche));
        ASSERT_TRUE(plateforme::ChargeImage(Collection, 5, dossier + "motif.bmp", erreur)) << erreur;
        ASSERT_TRUE(plateforme::ChargeImage(Collection, neuf, dossier + "motif.bmp", erreur)) << erreur;
        EXPECT_EQ(PixelsDessines(5), PixelsDessines(neuf));
        ++neuf;
    }
}

// Headers that would make SDL allocate for pixels that are not there: refused from the header.
TEST_F(PlateformeImages, BmpAuxDimensionsOuDonneesImpossiblesRefuseDesLEntete) {
    std::string erreur;
    ASSERT_TRUE(plateforme::EcritBmp(dossier + "bon.bmp", Motif()));
    ASSERT_TRUE(plateforme::ChargeImage(Collection, 3, dossier + "bon.bmp", erreur)) << erreur;
    const std::vector<std::uint8_t> bon = *plateforme::LitOctets(dossier + "bon.bmp");
    const auto Ecrit32 = [](std::vector<std::uint8_t>& o, std::size_t i, std::uint32_t v) {
        for (int k = 0; k < 4; ++k) o[i + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(v >> (8 * k));
    };
    struct Cas {
        const char* nom;
        std::size_t position;
        std::uint32_t valeur;
        const char* raison;
    };
    // Offsets: 10 the pixels' start, 18 the width, 22 the height. The first is the input the fuzzer
    // found, which had SDL ask for 256 GiB.
    const Cas cas[] = {
        {"pixels-loin.bmp", 10, 0x00FFFF36u, "données hors du fichier"},
        {"large.bmp", 18, 100000u, "pixels hors du fichier"},
        {"haut.bmp", 22, 0x7FFFFFFFu, "trop grand"},
        {"sans-largeur.bmp", 18, 0u, "dimensions nulles"},
        // Found by the picture fuzz target: 2,359,304 pixels a row in a file of a few hundred bytes.
        {"lignes-absentes.bmp", 18, 0x00240008u, "pixels hors du fichier"},
    };
    for (const Cas& c : cas) {
        std::vector<std::uint8_t> octets = bon;
        Ecrit32(octets, c.position, c.valeur);
        ASSERT_TRUE(plateforme::EcritOctets(dossier + c.nom, octets));
        erreur.clear();
        EXPECT_FALSE(plateforme::ChargeImage(Collection, 3, dossier + c.nom, erreur)) << c.nom;
        EXPECT_EQ(erreur, std::string("BMP illisible: ") + c.raison) << c.nom;
        ImageRGB image;
        EXPECT_FALSE(plateforme::LitImage(dossier + c.nom, image, erreur)) << c.nom;
        EXPECT_EQ(plateforme::LargeurImage(Collection, 3), 4) << c.nom;
    }
}

TEST_F(PlateformeImages, CleDeTransparence) {
    std::string erreur;
    ASSERT_TRUE(plateforme::EcritBmp(dossier + "motif.bmp", Motif()));
    ASSERT_TRUE(plateforme::ChargeImage(Collection, 3, dossier + "motif.bmp", erreur)) << erreur;
    ASSERT_TRUE(plateforme::ChargeImage(Collection, 4, dossier + "motif.bmp", erreur)) << erreur;
    plateforme::DefinirTransparence(Collection, 3, true);
    plateforme::DefinirTransparence(Collection, 4, true, Couleur{0, 0, 254});
    plateforme::DessineRectangle(0, 0, 30, 30, Couleur{9, 9, 9});  // the top edge shows through keyed pixels
    plateforme::Presente();
    plateforme::DessineImage(Collection, 3, 10, 0);  // blue key
    plateforme::DessineImage(Collection, 4, 20, 0);  // near-blue key
    plateforme::Presente();
    EXPECT_EQ(plateforme::PixelSurface(10, 0), 0xFF0000u);
    EXPECT_EQ(plateforme::PixelSurface(11, 0), 0x090909u);  // keyed: what was there stays
    EXPECT_EQ(plateforme::PixelSurface(13, 0), 0x0000FEu);
    EXPECT_EQ(plateforme::PixelSurface(21, 0), 0x0000FFu);
    EXPECT_EQ(plateforme::PixelSurface(23, 0), 0x090909u);
    // Opaque once the key is switched off, and the stretched copy ignores the key.
    ASSERT_TRUE(plateforme::EcritBmp(dossier + "bleu.bmp", ImageRGB{2, 2, {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255}}));
    ASSERT_TRUE(plateforme::ChargeImage(Collection, 6, dossier + "bleu.bmp", erreur)) << erreur;
    plateforme::DefinirTransparence(Collection, 6, true);
    plateforme::DefinirTransparence(Collection, 3, false);
    plateforme::DessineImage(Collection, 3, 10, 0);
    plateforme::DessineImageEtiree(Collection, 6, 100, 100, 10, 10);
    plateforme::DessineImageEtiree(Collection, 6, 1240, 690, 10, 20);  // hangs over the corner
    plateforme::Presente();
    EXPECT_EQ(plateforme::PixelSurface(11, 0), 0x0000FFu);
    for (const auto& [x, y] : {std::pair{100, 100}, std::pair{109, 109}, std::pair{1243, 699}})
        EXPECT_EQ(plateforme::PixelSurface(x, y), 0x0000FFu) << x << "," << y;
    EXPECT_EQ(plateforme::PixelSurface(110, 105), 0u);
    EXPECT_EQ(plateforme::PixelSurface(105, 110), 0u);
}

TEST_F(PlateformeImages, ImageIdentiqueNonRasterisee) {
    std::string erreur;
    ASSERT_TRUE(plateforme::EcritBmp(dossier + "motif.bmp", Motif()));
    ASSERT_TRUE(plateforme::ChargeImage(Collection, 5, dossier + "motif.bmp", erreur)) << erreur;
    const auto image = [](int x) {
        plateforme::DessineImage(Collection, 5, x, 10);
        plateforme::DessineTexte(plateforme::Police::System, 11, false, Couleur{255, 255, 0}, 50, 50, "Valmorette");
        plateforme::DessineEllipse(200, 200, 240, 220, Couleur{192, 192, 192});
        plateforme::Presente();
        return plateforme::DernierePresentationRasterisee();
    };
    EXPECT_TRUE(image(10));
    EXPECT_FALSE(image(10));
    EXPECT_TRUE(image(11));
    EXPECT_FALSE(image(11));
    // The same file again is the same picture: nothing to decode, nothing to show anew.
    ASSERT_TRUE(plateforme::ChargeImage(Collection, 5, dossier + "motif.bmp", erreur));
    EXPECT_FALSE(image(11));
    // A changed picture drawn by an otherwise identical frame must show.
    ImageRGB autre = Motif();
    autre.rgb[21] = 7;
    ASSERT_TRUE(plateforme::EcritBmp(dossier + "motif.bmp", autre));
    ASSERT_TRUE(plateforme::ChargeImage(Collection, 5, dossier + "motif.bmp", erreur));
    EXPECT_TRUE(image(11));
    plateforme::InvalideSurface();
    EXPECT_TRUE(image(11));
    EXPECT_EQ(plateforme::PixelSurface(11, 10), 0xFF0000u);
    EXPECT_EQ(plateforme::PixelSurface(200, 210), 0xC0C0C0u);
    EXPECT_EQ(plateforme::PixelSurface(220, 200), 0xC0C0C0u);
    bool texteDessine = false;
    for (int y = 50; y < 70; ++y)
        for (int x = 50; x < 120; ++x) texteDessine |= plateforme::PixelSurface(x, y) == 0xFFFF00u;
    EXPECT_TRUE(texteDessine);
    ASSERT_TRUE(plateforme::EnregistreCapture(dossier + "capture.bmp"));
    ImageRGB capture;
    ASSERT_TRUE(plateforme::LitImage(dossier + "capture.bmp", capture, erreur));
    EXPECT_EQ(capture.largeur, 1244);
    EXPECT_EQ(capture.rgb[(10 * 1244 + 11) * 3], 255);
}

// A picture whose border of `bord` pixels is the key colour.
ImageRGB Bordee(ImageRGB image, int bord) {
    for (int y = 0; y < image.hauteur; ++y)
        for (int x = 0; x < image.largeur; ++x)
            if (x < bord || y < bord || x >= image.largeur - bord || y >= image.hauteur - bord) {
                const auto i = static_cast<std::size_t>(3 * (y * image.largeur + x));
                image.rgb[i] = image.rgb[i + 1] = 0, image.rgb[i + 2] = 255;
            }
    return image;
}

// The pictures of the frames below: a background, a card, a keyed pattern and a keyed card; both
// cards have a picture three times larger, drawn sharp in a window larger than the surface.
void ChargeImagesDesVariantes(const std::string& dossier) {
    std::string erreur;
    ASSERT_TRUE(plateforme::EcritBmp(dossier + "fond.bmp", Degrade(1244, 700)));
    ASSERT_TRUE(plateforme::ChargeImage(Collection, 1, dossier + "fond.bmp", erreur)) << erreur;
    ASSERT_TRUE(plateforme::EcritBmp(dossier + "carte.bmp", Degrade(71, 96)));
    ASSERT_TRUE(plateforme::ChargeImage(Collection, 2, dossier + "carte.bmp", erreur)) << erreur;
    ASSERT_TRUE(plateforme::EcritBmp(dossier + "motif.bmp", Motif()));
    ASSERT_TRUE(plateforme::ChargeImage(Collection, 3, dossier + "motif.bmp", erreur)) << erreur;
    plateforme::DefinirTransparence(Collection, 3, true);
    ASSERT_TRUE(plateforme::EcritBmp(dossier + "bordee.bmp", Bordee(Degrade(71, 96), 3)));
    ASSERT_TRUE(plateforme::ChargeImage(Collection, 4, dossier + "bordee.bmp", erreur)) << erreur;
    plateforme::DefinirTransparence(Collection, 4, true);
    ASSERT_TRUE(plateforme::EcritBmp(dossier + "carte3.bmp", Degrade(213, 288)));
    plateforme::DefinirImageFine(Collection, 2, dossier + "carte3.bmp");
    ASSERT_TRUE(plateforme::EcritBmp(dossier + "bordee3.bmp", Bordee(Degrade(213, 288), 9)));
    plateforme::DefinirImageFine(Collection, 4, dossier + "bordee3.bmp");
}

struct Variante {
    int carteX = 300;
    const char* horloge = "0:59";
    int cadreX = 600;
    int portraitX = 900;
    bool motif = true;
    const char* pile = "As";
};

// A background, cards, a keyed picture, the clock's text over a card, outlines and a small
// stretched portrait the clock's text runs into; then a pile where a text changes over a
// keyed card, a stretched picture and an outline that a later card covers in part: what the
// change does not reach must stay as that card left it.
void DessineVariante(const Variante& v) {
    plateforme::DessineImage(Collection, 1, 0, 0);
    plateforme::DessineImage(Collection, 2, 280, 120);
    plateforme::DessineImage(Collection, 2, v.carteX, 140);
    if (v.motif) plateforme::DessineImage(Collection, 3, v.carteX + 3, 150);
    plateforme::DessineImageEtiree(Collection, 2, v.portraitX, 20, 33, 45);
    plateforme::DessineTexte(plateforme::Police::System, 11, true, Couleur{255, 255, 0}, 870, 30, v.horloge);
    plateforme::DessineTexte(plateforme::Police::System, 11, false, Couleur{0, 0, 0}, 290, 200, v.horloge);
    plateforme::DessineRectangle(v.cadreX, 300, v.cadreX + 80, 380, Couleur{255, 0, 0});
    plateforme::DessineEllipse(v.cadreX + 5, 305, v.cadreX + 75, 375, Couleur{0, 255, 0});
    plateforme::DessineImage(Collection, 4, 700, 450);
    plateforme::DessineImageEtiree(Collection, 2, 720, 460, 40, 50);
    plateforme::DessineRectangle(695, 445, 775, 550, Couleur{255, 0, 255});
    plateforme::DessineTexte(plateforme::Police::System, 11, true, Couleur{255, 255, 255}, 702, 452, v.pile);
    plateforme::DessineImage(Collection, 1, 740, 500);
    plateforme::Presente();
}

struct Changement {
    const char* nom;
    Variante apres;
    bool rasterisee;
};
const Changement Changements[] = {
    {"rien ne change", {}, false},
    {"l'horloge passe à 1:00", {300, "1:00"}, true},
    {"l'horloge s'allonge jusqu'au portrait", {300, "10:00:00"}, true},
    {"une carte glisse sur une autre", {317}, true},
    {"une carte sort en partie de la table", {1200}, true},
    {"les contours bougent", {300, "0:59", 611}, true},
    {"le portrait bouge", {300, "0:59", 600, 880}, true},
    {"une image de moins", {300, "0:59", 600, 900, false}, true},
    {"le texte de la pile change", {300, "0:59", 600, 900, true, "Roi 10"}, true},
};

// Each change, then back: each frame must come out as drawing it whole would, and the window
// (`fenetre` names it in the messages) must show that.
void JoueLesChangements(const std::string& fenetre) {
    for (const Changement& c : Changements) {
        DessineVariante(Variante{});
        DessineVariante(c.apres);
        EXPECT_EQ(plateforme::DernierePresentationRasterisee(), c.rasterisee) << c.nom << fenetre;
        EXPECT_TRUE(plateforme::RedessinCompletIdentique()) << c.nom << fenetre;
        EXPECT_TRUE(plateforme::FenetreMontreLaSurfaceEntiere()) << c.nom << fenetre;
        DessineVariante(Variante{});
        EXPECT_TRUE(plateforme::RedessinCompletIdentique()) << c.nom << ", puis retour" << fenetre;
        EXPECT_TRUE(plateforme::FenetreMontreLaSurfaceEntiere()) << c.nom << ", puis retour" << fenetre;
    }
}

// A frame redraws only where it differs from the last one: the result must be, pixel for pixel,
// what drawing the whole frame gives, whatever changed and whatever lies under and over it.
TEST_F(PlateformeImages, UneImageNeRedessineQueCeQuiChangeEtDonneLeMemeResultat) {
    ChargeImagesDesVariantes(dossier);
    JoueLesChangements("");
    // In a window of another size only the window pixels a change reaches are stretched again:
    // they must join the rest as a whole stretch would, growing, shrinking and with bars.
    ASSERT_TRUE(plateforme::InitialiseVideo());
    for (const auto& [largeur, hauteur] : {std::pair{2560, 1440}, std::pair{1000, 563}, std::pair{1500, 900}, std::pair{1550, 700}}) {
        ASSERT_TRUE(plateforme::OuvreFenetre("Valmorette", 1244, 700, {largeur, hauteur, false}));
        plateforme::InvalideSurface();
        JoueLesChangements(", fenêtre de " + std::to_string(largeur) + " x " + std::to_string(hauteur));
        plateforme::FermeFenetre();
    }
    // The window shrinks and a frame comes before the event loop has seen the new size: the
    // frame is drawn whole within the window's new pixels, never past them.
    ASSERT_TRUE(plateforme::OuvreFenetre("Valmorette", 1244, 700, {2560, 1440, false}));
    DessineVariante(Variante{});
    SDL_Window* fenetre = SDL_GetWindowFromID(1);
    for (Uint32 id = 2; !fenetre && id < 100; ++id) fenetre = SDL_GetWindowFromID(id);
    ASSERT_NE(fenetre, nullptr);
    SDL_SetWindowSize(fenetre, 1000, 563);
    DessineVariante(Variante{317});
    EXPECT_TRUE(plateforme::FenetreMontreLaSurfaceEntiere());
    plateforme::FermeFenetre();
    plateforme::TermineVideo();
}

// A card with a larger picture is drawn at the window's own pixels: in a window twice the
// surface's size, a pattern of single black and white pixels shows as such, where the stretch of
// the surface's card would show an even grey; a text over it leaves it so.
TEST_F(PlateformeImages, UneCarteAvecSonImageFineSeDessineAuxPixelsDeLaFenetre) {
    std::string erreur;
    ASSERT_TRUE(plateforme::EcritBmp(dossier + "fond.bmp", Degrade(1244, 700)));
    ASSERT_TRUE(plateforme::ChargeImage(Collection, 1, dossier + "fond.bmp", erreur)) << erreur;
    ImageRGB gris{71, 96, std::vector<std::uint8_t>(71 * 96 * 3, 128)};
    ASSERT_TRUE(plateforme::EcritBmp(dossier + "gris.bmp", gris));
    ASSERT_TRUE(plateforme::ChargeImage(Collection, 2, dossier + "gris.bmp", erreur)) << erreur;
    ImageRGB damier{142, 192, {}};
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 142; ++x)
            for (int k = 0; k < 3; ++k) damier.rgb.push_back((x + y) % 2 ? 255 : 0);
    ASSERT_TRUE(plateforme::EcritBmp(dossier + "damier.bmp", damier));
    plateforme::DefinirImageFine(Collection, 2, dossier + "damier.bmp");
    ASSERT_TRUE(plateforme::InitialiseVideo());
    ASSERT_TRUE(plateforme::OuvreFenetre("Valmorette", 1244, 700, {2488, 1400, false}));
    SDL_Window* fenetre = SDL_GetWindowFromID(1);
    for (Uint32 id = 2; !fenetre && id < 100; ++id) fenetre = SDL_GetWindowFromID(id);
    ASSERT_NE(fenetre, nullptr);
    const auto pixel = [&](int x, int y) {
        SDL_Surface* ecran = SDL_GetWindowSurface(fenetre);
        return *reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(ecran->pixels) + y * ecran->pitch + x * 4) &
               0xFFFFFFu;
    };
    for (const bool couverte : {false, true}) {
        SCOPED_TRACE(couverte ? "sous un texte" : "seule");
        plateforme::DessineImage(Collection, 1, 0, 0);
        plateforme::DessineImage(Collection, 2, 100, 100);
        if (couverte) plateforme::DessineTexte(plateforme::Police::System, 11, true, Couleur{255, 255, 0}, 150, 180, "Valmorette");
        plateforme::Presente();
        EXPECT_TRUE(plateforme::FenetreMontreLaSurfaceEntiere());
        // Inside the card, away from its edges and from the text.
        for (int y = 220; y < 240; ++y)
            for (int x = 220; x < 240; ++x) {
                const std::uint32_t attendu = (x + y) % 2 ? 0xFFFFFFu : 0u;
                ASSERT_EQ(pixel(x, y), attendu) << x << ", " << y;
            }
    }
    plateforme::FermeFenetre();
    plateforme::TermineVideo();
}

// The steepest step between two pixels side by side of the window, across the box (x, y, l, h).
int PlusFortePente(SDL_Surface* ecran, int x0, int y0, int largeur, int hauteur) {
    int pente = 0;
    for (int y = y0; y < y0 + hauteur; ++y) {
        const auto* ligne = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(ecran->pixels) + y * ecran->pitch);
        for (int x = x0; x + 1 < x0 + largeur; ++x) pente = std::max(pente, std::abs(static_cast<int>(ligne[x] & 0xFF) - static_cast<int>(ligne[x + 1] & 0xFF)));
    }
    return pente;
}

// Texts and outlines are drawn at the window's own pixels too, in a window 1.5 and 2 times the
// surface's size: a stem of a letter goes from black to white from one window pixel to the next,
// where a stretch of the surface climbs in at least two steps of half that; a one-pixel outline
// covers whole window pixels, as many as a surface pixel shows, with no grey on either side.
TEST_F(PlateformeImages, TextesEtContoursSeDessinentAuxPixelsDeLaFenetre) {
    ASSERT_TRUE(plateforme::InitialiseVideo());
    for (const auto& [largeur, hauteur] : {std::pair{1866, 1050}, std::pair{2488, 1400}}) {
        SCOPED_TRACE(std::to_string(largeur) + " x " + std::to_string(hauteur));
        ASSERT_TRUE(plateforme::OuvreFenetre("Valmorette", 1244, 700, {largeur, hauteur, false}));
        SDL_Window* fenetre = SDL_GetWindowFromID(1);
        for (Uint32 id = 2; !fenetre && id < 100; ++id) fenetre = SDL_GetWindowFromID(id);
        ASSERT_NE(fenetre, nullptr);
        plateforme::RemplitRectangle(0, 0, 1243, 699, Couleur{0, 0, 0});
        plateforme::DessineTexte(plateforme::Police::System, 11, true, Couleur{255, 255, 255}, 100, 100, "Illimit\xE9 lll");
        plateforme::DessineRectangle(400, 100, 440, 140, Couleur{255, 255, 255});
        plateforme::Presente();
        EXPECT_TRUE(plateforme::FenetreMontreLaSurfaceEntiere());
        SDL_Surface* ecran = SDL_GetWindowSurface(fenetre);
        const double echelle = largeur / 1244.0;
        const auto fen = [&](int v) { return static_cast<int>(std::floor(v * echelle + 0.5)); };
        EXPECT_GE(PlusFortePente(ecran, fen(100), fen(100), fen(120), fen(20)), 230);
        const auto pixel = [&](int x, int y) {
            return *reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(ecran->pixels) + y * ecran->pitch + x * 4) & 0xFFFFFFu;
        };
        // The outline's left side, halfway down: the window columns of surface column 400 are
        // white, their neighbours black.
        const int y = fen(120);
        EXPECT_EQ(pixel(fen(400) - 1, y), 0u);
        for (int x = fen(400); x < fen(401); ++x) EXPECT_EQ(pixel(x, y), 0xFFFFFFu) << x;
        EXPECT_EQ(pixel(fen(401), y), 0u);
        plateforme::FermeFenetre();
    }
    plateforme::TermineVideo();
}

// On a real X server small zones are sent without waiting for the server, large ones through
// SDL: after every frame the server itself, read back, must show the window as a whole redraw would.
TEST_F(PlateformeImages, SurUnServeurXChaqueImageSeVoitEntiere) {
    if (!test::Installe("Xvfb")) GTEST_SKIP() << "Xvfb n'est pas installé";
    // The server and the video driver of the other tests, whatever way this test ends.
    struct ServeurX {
        pid_t pid = 0;
        std::string pilote = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "dummy";
        ~ServeurX() {
            plateforme::FermeFenetre();
            plateforme::TermineVideo();
            ::setenv("SDL_VIDEODRIVER", pilote.c_str(), 1);
            if (pid) test::Tue(pid);
        }
    } serveur;
    serveur.pid = test::Lance({"/bin/sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 1600x1000x24 -nolisten tcp"},
                              {}, dossier + "xvfb.out", dossier + "xvfb.err");
    ASSERT_NE(serveur.pid, 0);
    ASSERT_TRUE(test::AttendQue([&] { return test::LitTout(dossier + "xvfb.out").find('\n') != std::string::npos; },
                                10000))
        << test::LitTout(dossier + "xvfb.err");
    const std::string numero = test::LitTout(dossier + "xvfb.out");
    ::setenv("DISPLAY", (":" + numero.substr(0, numero.find('\n'))).c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    ChargeImagesDesVariantes(dossier);
    plateforme::TermineVideo();
    ASSERT_TRUE(plateforme::InitialiseVideo());
    for (const auto& [largeur, hauteur] : {std::pair{1244, 700}, std::pair{1500, 900}}) {
        ASSERT_TRUE(plateforme::OuvreFenetre("Valmorette", 1244, 700, {largeur, hauteur, false}));
        plateforme::InvalideSurface();
        JoueLesChangements(", fenêtre X de " + std::to_string(largeur) + " x " + std::to_string(hauteur));
        EXPECT_GT(plateforme::EnvoisSansAttente(), 0u) << largeur << " x " << hauteur;
        plateforme::FermeFenetre();
    }
}

}  // namespace
