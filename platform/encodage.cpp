// Conversion between Windows-1252 and UTF-8, and case folding of Windows-1252 letters.
#include "platform/encodage.h"

#include <array>
#include <cstdint>

namespace plateforme {
namespace {

// Code points of bytes 0x80..0x9F; the five holes of the code page map to the C1 control of the
// same value so that every byte survives a round trip.
constexpr std::array<char32_t, 32> PlageC1 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t PointDeCode(unsigned char octet) {
    if (octet >= 0x80 && octet <= 0x9F) return PlageC1[octet - 0x80];
    return octet;
}

// Windows-1252 byte for a code point, or -1 when the code page has none.
int OctetCp1252(char32_t point) {
    if (point < 0x80 || (point >= 0xA0 && point <= 0xFF)) return static_cast<int>(point);
    for (std::size_t i = 0; i < PlageC1.size(); ++i)
        if (PlageC1[i] == point) return static_cast<int>(0x80 + i);
    return -1;
}

void AjouteUtf8(std::string& sortie, char32_t point) {
    if (point < 0x80) {
        sortie.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
        sortie.push_back(static_cast<char>(0xC0 | (point >> 6)));
        sortie.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
        sortie.push_back(static_cast<char>(0xE0 | (point >> 12)));
        sortie.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        sortie.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
}

// Decodes one well-formed UTF-8 sequence at `i`; returns its length, or 0 when the bytes there
// are not valid UTF-8.
std::size_t LitSequence(std::string_view texte, std::size_t i, char32_t& point) {
    const auto o = [&](std::size_t k) { return static_cast<unsigned char>(texte[k]); };
    const unsigned char tete = o(i);
    std::size_t longueur = 0;
    char32_t minimum = 0;
    if (tete >= 0xC2 && tete <= 0xDF) {
        longueur = 2, point = tete & 0x1F, minimum = 0x80;
    } else if (tete >= 0xE0 && tete <= 0xEF) {
        longueur = 3, point = tete & 0x0F, minimum = 0x800;
    } else if (tete >= 0xF0 && tete <= 0xF4) {
        longueur = 4, point = tete & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (i + longueur > texte.size()) return 0;
    for (std::size_t k = 1; k < longueur; ++k) {
        if ((o(i + k) & 0xC0) != 0x80) return 0;
        point = (point << 6) | (o(i + k) & 0x3F);
    }
    if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
    return longueur;
}

}  // namespace

std::string Utf8VersCp1252(std::string_view utf8) {
    std::string sortie;
    sortie.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto octet = static_cast<unsigned char>(utf8[i]);
        char32_t point = 0;
        const std::size_t longueur = octet < 0x80 ? 0 : LitSequence(utf8, i, point);
        if (longueur == 0) {
            sortie.push_back(utf8[i]);
            ++i;
            continue;
        }
        const int cp = OctetCp1252(point);
        sortie.push_back(cp < 0 ? '?' : static_cast<char>(cp));
        i += longueur;
    }
    return sortie;
}

std::string Cp1252VersUtf8(std::string_view cp1252) {
    std::string sortie;
    sortie.reserve(cp1252.size() + cp1252.size() / 4);
    for (char c : cp1252) AjouteUtf8(sortie, PointDeCode(static_cast<unsigned char>(c)));
    return sortie;
}

char MinusculeCp1252(char c) {
    const auto o = static_cast<unsigned char>(c);
    if (o >= 'A' && o <= 'Z') return static_cast<char>(o + 32);
    if (o >= 0xC0 && o <= 0xDE && o != 0xD7) return static_cast<char>(o + 32);
    switch (o) {
        case 0x8A: return static_cast<char>(0x9A);  // Š
        case 0x8C: return static_cast<char>(0x9C);  // Œ
        case 0x8E: return static_cast<char>(0x9E);  // Ž
        case 0x9F: return static_cast<char>(0xFF);  // Ÿ
        default: return c;
    }
}

char MajusculeCp1252(char c) {
    const auto o = static_cast<unsigned char>(c);
    if (o >= 'a' && o <= 'z') return static_cast<char>(o - 32);
    if (o >= 0xE0 && o <= 0xFE && o != 0xF7) return static_cast<char>(o - 32);
    switch (o) {
        case 0x9A: return static_cast<char>(0x8A);
        case 0x9C: return static_cast<char>(0x8C);
        case 0x9E: return static_cast<char>(0x8E);
        case 0xFF: return static_cast<char>(0x9F);
        default: return c;
    }
}

std::string MajusculesCp1252(std::string_view texte) {
    std::string sortie(texte);
    for (char& c : sortie) c = MajusculeCp1252(c);
    return sortie;
}

bool EgalSansCasse(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (MinusculeCp1252(a[i]) != MinusculeCp1252(b[i])) return false;
    return true;
}

bool AvantSansCasse(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(MinusculeCp1252(a[i]));
        const auto y = static_cast<unsigned char>(MinusculeCp1252(b[i]));
        if (x != y) return x < y;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;  // names equal but for case keep a stable order
}

}  // namespace plateforme
