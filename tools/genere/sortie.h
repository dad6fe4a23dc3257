// Writing the generated layers into the installation tree as BMP, JPEG and WAV files.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/images.h"
#include "tools/genere/raster.h"

namespace genere {

// The installation tree being written; counts the files that could not be written.
class Sortie {
public:
    explicit Sortie(std::string racine) : racine_(std::move(racine)) {}
    // Colour-keyed picture: pixels less than half covered become pure blue; the others are laid
    // over `bord` (the colour their anti-aliased edges fade into) and never equal the key.
    void BmpCle(const std::string& relatif, const Toile& t, Rgb bord);
    void BmpOpaque(const std::string& relatif, const Toile& t);
    void Jpeg(const std::string& relatif, const Toile& t, int qualite);
    void JpegImage(const std::string& relatif, const plateforme::ImageRGB& image, int qualite);
    void Wav(const std::string& relatif, const std::vector<std::int16_t>& pcm, int frequence);
    // With its alpha channel (desktop icons).
    void Png(const std::string& relatif, const Toile& t);
    void Echec(const std::string& raison);
    std::string Chemin(const std::string& relatif) const;  // UTF-8 path on disk
    int Echecs() const { return echecs_; }

private:
    std::string Prepare(const std::string& relatif);  // creates the folder, gives the platform's path
    std::string racine_;
    int echecs_ = 0;
};

plateforme::ImageRGB VersImage(const Toile& t, Rgb fond);
plateforme::ImageRGB VersImageCle(const Toile& t, Rgb bord);

}  // namespace genere
