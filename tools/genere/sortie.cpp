// Writing the generated layers into the installation tree as BMP, JPEG and WAV files.
#include "tools/genere/sortie.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>

#include "platform/encodage.h"
#include "platform/sons.h"
#include "tools/genere/png.h"

namespace genere {

namespace {

// Rounds to the nearest integer after clamping to 0..255, so out-of-range channel values saturate
// instead of wrapping.
std::uint8_t Octet(float v) { return static_cast<std::uint8_t>(std::lround(std::min(255.f, std::max(0.f, v)))); }

}  // namespace

plateforme::ImageRGB VersImage(const Toile& t, Rgb fond) {
    plateforme::ImageRGB im;
    im.largeur = t.Largeur();
    im.hauteur = t.Hauteur();
    // Pixels are stored row by row, with three bytes each in R, G, B order.
    im.rgb.resize(static_cast<size_t>(im.largeur * im.hauteur * 3));
    for (int y = 0; y < im.hauteur; ++y)
        for (int x = 0; x < im.largeur; ++x) {
            // The pixel colour is mixed over `fond` by its coverage, and any coverage above 1 is
            // capped at 1.
            const Rgb c = Melange(fond, t.Couleur(x, y), std::min(1.f, t.Alpha(x, y)));
            std::uint8_t* p = &im.rgb[static_cast<size_t>((y * im.largeur + x) * 3)];
            p[0] = Octet(c.r), p[1] = Octet(c.g), p[2] = Octet(c.b);
        }
    return im;
}

plateforme::ImageRGB VersImageCle(const Toile& t, Rgb bord) {
    plateforme::ImageRGB im = VersImage(t, bord);
    for (int y = 0; y < im.hauteur; ++y)
        for (int x = 0; x < im.largeur; ++x) {
            std::uint8_t* p = &im.rgb[static_cast<size_t>((y * im.largeur + x) * 3)];
            // Below half coverage the pixel becomes the key colour (0, 0, 255).
            if (t.Alpha(x, y) < 0.5f) {
                p[0] = 0, p[1] = 0, p[2] = 255;
            } else if (p[0] == 0 && p[1] == 0 && p[2] == 255) {
                // A covered pixel that happened to composite to exactly the key colour is nudged
                // to blue 254, so it is not treated as transparent.
                p[2] = 254;
            }
        }
    return im;
}

void Sortie::Echec(const std::string& raison) {
    std::cerr << "valmorette_genere: " << raison << "\n";
    // Writing goes on after a failure; the count is read back through Echecs().
    ++echecs_;
}

std::string Sortie::Chemin(const std::string& relatif) const { return racine_ + "/" + relatif; }

std::string Sortie::Prepare(const std::string& relatif) {
    const std::filesystem::path chemin(Chemin(relatif));
    std::error_code erreur;
    // Any error from creating the folders is ignored here; if the folder is missing, the write
    // that follows fails and is reported through Echec.
    std::filesystem::create_directories(chemin.parent_path(), erreur);
    // The platform writers take the path in CP1252, converted from the UTF-8 path.
    return plateforme::Utf8VersCp1252(chemin.string());
}

void Sortie::BmpCle(const std::string& relatif, const Toile& t, Rgb bord) {
    if (!plateforme::EcritBmp(Prepare(relatif), VersImageCle(t, bord))) {
        Echec("cannot write " + relatif);
    }
}

void Sortie::BmpOpaque(const std::string& relatif, const Toile& t) {
    if (!plateforme::EcritBmp(Prepare(relatif), VersImage(t, {0, 0, 0}))) {
        Echec("cannot write " + relatif);
    }
}

void Sortie::Png(const std::string& relatif, const Toile& t) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(t.Largeur() * t.Hauteur() * 4));
    for (int y = 0; y < t.Hauteur(); ++y)
        for (int x = 0; x < t.Largeur(); ++x) {
            const Rgb c = t.Couleur(x, y);
            // The colour is stored as is, not composited over a background, and the alpha is
            // capped at 1 and then scaled to 0..255.
            rgba.insert(rgba.end(), {Octet(c.r), Octet(c.g), Octet(c.b), Octet(255.f * std::min(1.f, t.Alpha(x, y)))});
        }
    // The desktop reads icons by their UTF-8 path, not through the game's path rules.
    const std::filesystem::path chemin(Chemin(relatif));
    std::error_code erreur;
    // The folders are created here directly because Prepare would also convert the path to CP1252.
    std::filesystem::create_directories(chemin.parent_path(), erreur);
    if (!EcritPng(chemin.string(), t.Largeur(), t.Hauteur(), rgba)) Echec("cannot write " + relatif);
}

void Sortie::Jpeg(const std::string& relatif, const Toile& t, int qualite) {
    // The canvas is composited over black before encoding.
    JpegImage(relatif, VersImage(t, {0, 0, 0}), qualite);
}

void Sortie::JpegImage(const std::string& relatif, const plateforme::ImageRGB& image, int qualite) {
    if (!plateforme::EcritJpeg(Prepare(relatif), image, qualite)) {
        Echec("cannot write " + relatif);
    }
}

void Sortie::Wav(const std::string& relatif, const std::vector<std::int16_t>& pcm, int frequence) {
    if (!plateforme::EcritWav(Prepare(relatif), pcm, frequence)) {
        Echec("cannot write " + relatif);
    }
}

}  // namespace genere
