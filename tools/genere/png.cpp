// A minimal PNG writer: signature, IHDR, one IDAT of stored deflate blocks, IEND.
#include "tools/genere/png.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace genere {
namespace {

std::uint32_t Crc(const std::uint8_t* octets, std::size_t n, std::uint32_t crc = 0xFFFFFFFFu) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    for (std::size_t i = 0; i < n; ++i) crc = table[(crc ^ octets[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

void Ajoute32(std::vector<std::uint8_t>& o, std::uint32_t v) {
    for (int decalage = 24; decalage >= 0; decalage -= 8) o.push_back(static_cast<std::uint8_t>(v >> decalage));
}

void Bloc(std::vector<std::uint8_t>& fichier, const char* type, const std::vector<std::uint8_t>& donnees) {
    Ajoute32(fichier, static_cast<std::uint32_t>(donnees.size()));
    std::vector<std::uint8_t> corps(type, type + 4);
    corps.insert(corps.end(), donnees.begin(), donnees.end());
    fichier.insert(fichier.end(), corps.begin(), corps.end());
    Ajoute32(fichier, Crc(corps.data(), corps.size()) ^ 0xFFFFFFFFu);
}

// zlib stream of stored (uncompressed) deflate blocks, at most 65535 bytes each.
std::vector<std::uint8_t> ZlibStocke(const std::vector<std::uint8_t>& brut) {
    std::vector<std::uint8_t> z{0x78, 0x01};
    std::size_t pos = 0;
    do {
        const std::size_t n = std::min<std::size_t>(65535, brut.size() - pos);
        const bool dernier = pos + n == brut.size();
        z.push_back(dernier ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(n));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        z.push_back(static_cast<std::uint8_t>(~n));
        z.push_back(static_cast<std::uint8_t>(~n >> 8));
        z.insert(z.end(), brut.begin() + static_cast<std::ptrdiff_t>(pos),
                 brut.begin() + static_cast<std::ptrdiff_t>(pos + n));
        pos += n;
    } while (pos < brut.size());
    std::uint32_t a = 1, b = 0;
    for (const std::uint8_t o : brut) {
        a = (a + o) % 65521;
        b = (b + a) % 65521;
    }
    Ajoute32(z, (b << 16) | a);
    return z;
}

}  // namespace

bool EcritPng(const std::string& chemin, int largeur, int hauteur, const std::vector<std::uint8_t>& rgba) {
    if (largeur <= 0 || hauteur <= 0 || rgba.size() != static_cast<std::size_t>(largeur) * hauteur * 4) return false;
    std::vector<std::uint8_t> fichier{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> entete;
    Ajoute32(entete, static_cast<std::uint32_t>(largeur));
    Ajoute32(entete, static_cast<std::uint32_t>(hauteur));
    entete.insert(entete.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter choice, no interlace
    Bloc(fichier, "IHDR", entete);
    std::vector<std::uint8_t> lignes;
    lignes.reserve(rgba.size() + static_cast<std::size_t>(hauteur));
    const std::size_t pas = static_cast<std::size_t>(largeur) * 4;
    for (int y = 0; y < hauteur; ++y) {
        lignes.push_back(0);  // filter "none"
        const auto debut = rgba.begin() + static_cast<std::ptrdiff_t>(pas * static_cast<std::size_t>(y));
        lignes.insert(lignes.end(), debut, debut + static_cast<std::ptrdiff_t>(pas));
    }
    Bloc(fichier, "IDAT", ZlibStocke(lignes));
    Bloc(fichier, "IEND", {});
    std::ofstream sortie(chemin, std::ios::binary | std::ios::trunc);
    sortie.write(reinterpret_cast<const char*>(fichier.data()), static_cast<std::streamsize>(fichier.size()));
    return static_cast<bool>(sortie.flush());
}

}  // namespace genere
