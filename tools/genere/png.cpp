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

// Bits written least significant first, as deflate packs them.
class Bits {
public:
    explicit Bits(std::vector<std::uint8_t>& sortie) : o(sortie) {}
    void Ecrit(std::uint32_t valeur, int n) {
        for (int i = 0; i < n; ++i) {
            courant |= static_cast<std::uint8_t>(((valeur >> i) & 1u) << remplis);
            if (++remplis == 8) Vide();
        }
    }
    // Huffman codes go most significant bit first.
    void EcritCode(std::uint32_t code, int n) {
        for (int i = n - 1; i >= 0; --i) Ecrit((code >> i) & 1u, 1);
    }
    void Termine() {
        if (remplis > 0) Vide();
    }

private:
    void Vide() {
        o.push_back(courant);
        courant = 0;
        remplis = 0;
    }
    std::vector<std::uint8_t>& o;
    std::uint8_t courant = 0;
    int remplis = 0;
};

// The fixed Huffman code of a literal or length symbol (0..287).
void EcritSymbole(Bits& b, int s) {
    if (s < 144) b.EcritCode(static_cast<std::uint32_t>(0x30 + s), 8);
    else if (s < 256) b.EcritCode(static_cast<std::uint32_t>(0x190 + s - 144), 9);
    else if (s < 280) b.EcritCode(static_cast<std::uint32_t>(s - 256), 7);
    else b.EcritCode(static_cast<std::uint32_t>(0xC0 + s - 280), 8);
}

constexpr int BaseLongueur[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int BitsLongueur[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int BaseDistance[] = {1,   2,   3,   4,   5,    7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int BitsDistance[] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

void EcritCopie(Bits& b, int longueur, int distance) {
    int i = 28;
    while (BaseLongueur[i] > longueur) --i;
    EcritSymbole(b, 257 + i);
    b.Ecrit(static_cast<std::uint32_t>(longueur - BaseLongueur[i]), BitsLongueur[i]);
    int j = 29;
    while (BaseDistance[j] > distance) --j;
    b.EcritCode(static_cast<std::uint32_t>(j), 5);
    b.Ecrit(static_cast<std::uint32_t>(distance - BaseDistance[j]), BitsDistance[j]);
}

// zlib stream of one fixed-Huffman deflate block, with greedy matches found through a hash of
// the next three bytes: enough for pictures made of large flat areas.
std::vector<std::uint8_t> Zlib(const std::vector<std::uint8_t>& brut) {
    std::vector<std::uint8_t> z{0x78, 0x01};
    Bits b(z);
    b.Ecrit(1, 1);  // last block
    b.Ecrit(1, 2);  // fixed Huffman codes
    constexpr int Fenetre = 32768, TailleHache = 1 << 15, Essais = 32;
    std::vector<int> tete(TailleHache, -1), precedent(brut.size(), -1);
    const auto hache = [&](std::size_t i) {
        return ((brut[i] << 10) ^ (brut[i + 1] << 5) ^ brut[i + 2]) & (TailleHache - 1);
    };
    std::size_t i = 0;
    const std::size_t n = brut.size();
    const auto insere = [&](std::size_t k) {
        if (k + 2 >= n) return;
        const int h = hache(k);
        precedent[k] = tete[static_cast<std::size_t>(h)];
        tete[static_cast<std::size_t>(h)] = static_cast<int>(k);
    };
    while (i < n) {
        int meilleure = 0, distance = 0;
        if (i + 2 < n) {
            int candidat = tete[static_cast<std::size_t>(hache(i))];
            for (int essai = 0; candidat >= 0 && essai < Essais; ++essai) {
                const std::size_t c = static_cast<std::size_t>(candidat);
                if (i - c > Fenetre) break;
                int l = 0;
                while (l < 258 && i + static_cast<std::size_t>(l) < n && brut[c + static_cast<std::size_t>(l)] == brut[i + static_cast<std::size_t>(l)]) ++l;
                if (l > meilleure) {
                    meilleure = l;
                    distance = static_cast<int>(i - c);
                }
                candidat = precedent[c];
            }
        }
        if (meilleure >= 3) {
            EcritCopie(b, meilleure, distance);
            for (int k = 0; k < meilleure; ++k) insere(i + static_cast<std::size_t>(k));
            i += static_cast<std::size_t>(meilleure);
        } else {
            EcritSymbole(b, brut[i]);
            insere(i);
            ++i;
        }
    }
    EcritSymbole(b, 256);
    b.Termine();
    std::uint32_t a = 1, s = 0;
    for (const std::uint8_t o : brut) {
        a = (a + o) % 65521;
        s = (s + a) % 65521;
    }
    Ajoute32(z, (s << 16) | a);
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
    Bloc(fichier, "IDAT", Zlib(lignes));
    Bloc(fichier, "IEND", {});
    std::ofstream sortie(chemin, std::ios::binary | std::ios::trunc);
    sortie.write(reinterpret_cast<const char*>(fichier.data()), static_cast<std::streamsize>(fichier.size()));
    return static_cast<bool>(sortie.flush());
}

}  // namespace genere
