// The generated installation tree: every picture and sound the loaders ask for exists, decodes and has
// the size and colour keys the drawing code relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/encodage.h"
#include "platform/fichiers.h"
#include "platform/images.h"
#include "platform/ini.h"
#include "tests/outils_test.h"

namespace {

struct Pixel {
    std::uint8_t r, g, b;
    bool operator==(const Pixel&) const = default;
};

Pixel Lit(const plateforme::ImageRGB& im, int x, int y) {
    const std::uint8_t* p = &im.rgb[static_cast<size_t>((y * im.largeur + x) * 3)];
    return {p[0], p[1], p[2]};
}

constexpr Pixel Bleu{0, 0, 255};
constexpr Pixel BleuFenetre{0, 0, 254};

plateforme::ImageRGB Charge(const std::string& relatif) {
    plateforme::ImageRGB im;
    std::string erreur;
    EXPECT_TRUE(plateforme::LitImage(test::DossierConstruction() + relatif, im, erreur)) << relatif << ": " << erreur;
    return im;
}

void VerifieTaille(const std::string& relatif, int largeur, int hauteur) {
    const plateforme::ImageRGB im = Charge(relatif);
    EXPECT_EQ(im.largeur, largeur) << relatif;
    EXPECT_EQ(im.hauteur, hauteur) << relatif;
}

std::vector<std::string> Liste(const std::string& dossier, const std::string& masque) {
    const auto noms = plateforme::ListeDossier(test::DossierConstruction() + dossier, masque);
    EXPECT_TRUE(noms.has_value()) << dossier;
    return noms.value_or(std::vector<std::string>{});
}

// The faces, the backs and the empty places, and the same drawn three times larger for large
// windows and tables.
TEST(Installation, FacesOfTheThreeDecksAndBacksAreKeyedCards) {
    std::vector<std::string> cartes;
    for (const std::string dossier : {"bitmaps/cards/", "bitmaps/cards2/", "bitmaps/cards3/"})
        for (int n = 0; n <= 53; ++n) cartes.push_back(dossier + "%" + std::to_string(n) + ".bmp");
    for (const std::string& dos : Liste("bitmaps/back/", "*.bmp")) cartes.push_back("bitmaps/back/%" + dos);
    ASSERT_GE(cartes.size(), 3u * 54 + 8);
    // The empty places are keyed cards of the same size, hollow on purpose.
    for (const int echelle : {1, 3})
        for (int n = 0; n <= 15; ++n)
            VerifieTaille("bitmaps/Slots/" + std::string(echelle == 1 ? "" : "grandes/") + std::to_string(n) + ".bmp",
                          71 * echelle, 101 * echelle);
    for (const int echelle : {1, 3})
        for (std::string relatif : cartes) {
            relatif.replace(relatif.find('%'), 1, echelle == 1 ? "" : "grandes/");
            const plateforme::ImageRGB im = Charge(relatif);
            ASSERT_EQ(im.largeur, 71 * echelle) << relatif;
            ASSERT_EQ(im.hauteur, 101 * echelle) << relatif;
            EXPECT_EQ(Lit(im, 0, 0), Bleu) << relatif;
            EXPECT_EQ(Lit(im, im.largeur - 1, im.hauteur - 1), Bleu) << relatif;
            // The marker is a stipple: half of its pixels are the key.
            if (relatif.size() >= 6 && relatif.compare(relatif.size() - 6, 6, "/0.bmp") == 0) continue;
            int trous = 0;
            for (int y = 4 * echelle; y < im.hauteur - 4 * echelle; ++y)
                for (int x = 4 * echelle; x < im.largeur - 4 * echelle; ++x) trous += Lit(im, x, y) == Bleu;
            EXPECT_EQ(trous, 0) << relatif << " would show the table through the card";
        }
}

TEST(Installation, SlotsAndBothInterfaceSkinsLoadWithTheirSizes) {
    for (int n = 0; n <= 15; ++n) VerifieTaille("bitmaps/Slots/" + std::to_string(n) + ".bmp", 71, 101);
    const int boutons[] = {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 27, 29, 31, 33, 35, 39, 43, 47, 52, 54, 57};
    for (const std::string dossier : {"bitmaps/Interface/", "bitmaps/Interface2/"}) {
        for (int n = 0; n <= 61; ++n) Charge(dossier + std::to_string(n) + ".bmp");
        for (int b : boutons) {
            VerifieTaille(dossier + std::to_string(b) + ".bmp", 48, 48);
            VerifieTaille(dossier + std::to_string(b + 1) + ".bmp", 48, 48);
        }
        VerifieTaille(dossier + "41.bmp", 300, 226);
        VerifieTaille(dossier + "45.bmp", 20, 20);
        VerifieTaille(dossier + "46.bmp", 20, 20);
        // Result pictures are drawn at (240, 200) and must stay on the 1244 x 700 surface.
        for (int n : {49, 50, 51, 59}) {
            const plateforme::ImageRGB im = Charge(dossier + std::to_string(n) + ".bmp");
            EXPECT_LE(240 + im.largeur, 1244) << n;
            EXPECT_LE(200 + im.hauteur, 700) << n;
            EXPECT_EQ(Lit(im, 0, 0), Bleu) << n;
        }
    }
}

TEST(Installation, BacksHeadsAndBackgroundsAreListedInTheirOrder) {
    const auto dos = Liste("bitmaps/back/", "*.bmp");
    EXPECT_GE(dos.size(), 6u);
    for (const std::string& nom : dos) {
        const plateforme::ImageRGB im = Charge("bitmaps/back/" + nom);
        EXPECT_EQ(im.largeur, 71) << nom;
        EXPECT_EQ(im.hauteur, 101) << nom;
        EXPECT_EQ(Lit(im, 0, 0), Bleu) << nom;
        EXPECT_NE(Lit(im, 35, 50), Bleu) << nom;
    }

    const auto tetes = Liste("bitmaps/tete/", "*.bmp");
    EXPECT_GE(tetes.size(), 5u);
    for (const std::string nom : {"Camille.bmp", "Petit Loup.bmp"})
        EXPECT_NE(std::find(tetes.begin(), tetes.end(), nom), tetes.end()) << nom;
    for (const std::string& nom : tetes) VerifieTaille("bitmaps/tete/" + nom, 80, 90);

    // The background list drops the first two names of the sorted listing: the travel map and the title.
    const auto fonds = Liste("bitmaps/background/", "*.jpg");
    ASSERT_GE(fonds.size(), 12u);
    EXPECT_EQ(fonds[0], "0000.jpg");
    EXPECT_EQ(fonds[1], "00000.jpg");
    for (const std::string& nom : fonds) VerifieTaille("bitmaps/background/" + nom, 1244, 700);
}

TEST(Installation, WindowFrameKeyDecodesExactly) {
    const plateforme::ImageRGB im = Charge("bitmaps/Fenetres/fenetre.jpg");
    ASSERT_GE(im.largeur, 530);  // drawn at (70, 80), it must cover the windows up to (600, 430)
    ASSERT_GE(im.hauteur, 350);
    const int l = im.largeur, h = im.hauteur;
    // The four cut corners are key, every pixel of them; the panel is not.
    for (auto [cx, cy] : {std::pair{0, 0}, {l - 8, 0}, {0, h - 8}, {l - 8, h - 8}})
        for (int y = cy; y < cy + 8; ++y)
            for (int x = cx; x < cx + 8; ++x) EXPECT_EQ(Lit(im, x, y), BleuFenetre) << x << "," << y;
    int cles = 0;
    for (int y = 20; y < h - 20; ++y)
        for (int x = 20; x < l - 20; ++x) cles += Lit(im, x, y) == BleuFenetre;
    EXPECT_EQ(cles, 0);
}

TEST(Installation, SoundsAreShortMonoPcmWaves) {
    for (int n = 0; n <= 5; ++n) {
        const std::string chemin = test::DossierConstruction() + "Sons/" + std::to_string(n) + ".wav";
        const auto octets = plateforme::LitOctets(chemin);
        ASSERT_TRUE(octets.has_value()) << chemin;
        ASSERT_GE(octets->size(), 44u) << chemin;
        const auto* o = octets->data();
        auto mot16 = [&](size_t i) { return static_cast<unsigned>(o[i] | o[i + 1] << 8); };
        auto mot32 = [&](size_t i) { return mot16(i) | mot16(i + 2) << 16; };
        EXPECT_EQ(std::memcmp(o, "RIFF", 4), 0);
        EXPECT_EQ(std::memcmp(o + 8, "WAVEfmt ", 8), 0);
        EXPECT_EQ(mot16(20), 1u) << "PCM";
        EXPECT_EQ(mot16(22), 1u) << "mono";
        EXPECT_EQ(mot32(24), 22050u);
        EXPECT_EQ(mot16(34), 16u);
        EXPECT_EQ(std::memcmp(o + 36, "data", 4), 0);
        const unsigned donnees = mot32(40);
        EXPECT_EQ(donnees, octets->size() - 44);
        EXPECT_GT(donnees, 2u * 22050 / 100) << "at least 10 ms";
        EXPECT_LT(donnees, 2u * 22050) << "under a second";
    }
}

TEST(Installation, TravelListNamesEveryCellOfTheMap) {
    plateforme::FichierIni ini(test::DossierSources() + "data/txt/voyage.dta");
    ASSERT_TRUE(ini.Existe());
    std::string noms[14][8];
    int suisse = 0;
    for (int n = 0; n <= 112; ++n) {
        const std::string k = std::to_string(n);
        const std::string nom = ini.LitChaine("PAYS", "nom" + k, "AUCUN");
        const int x = ini.LitEntier("PAYS", "x" + k, -1), y = ini.LitEntier("PAYS", "y" + k, -1);
        EXPECT_LE(nom.size(), 26u) << nom;
        if (x < 0 || x > 13 || y < 0 || y > 7) continue;
        noms[x][y] = nom;
        suisse += nom == plateforme::Utf8VersCp1252("Suisse");
    }
    for (int x = 0; x < 14; ++x)
        for (int y = 0; y < 8; ++y) EXPECT_FALSE(noms[x][y].empty() || noms[x][y] == "AUCUN") << x << "," << y;
    EXPECT_GT(suisse, 0);
}

}  // namespace
