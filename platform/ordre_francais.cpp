// A French dictionary's order: names compared on their unaccented lower-case letters first.
#include "platform/ordre_francais.h"

#include <string>

#include "platform/encodage.h"

namespace plateforme {

namespace {

// The unaccented lower-case letter of a lower-case Windows-1252 byte (the byte itself when none).
char SansAccent(unsigned char o) {
    if (o >= 0xE0 && o <= 0xE5) return 'a';
    if (o >= 0xE8 && o <= 0xEB) return 'e';
    if (o >= 0xEC && o <= 0xEF) return 'i';
    if ((o >= 0xF2 && o <= 0xF6) || o == 0xF8) return 'o';
    if (o >= 0xF9 && o <= 0xFC) return 'u';
    switch (o) {
        case 0xE7: return 'c';
        case 0xF1: return 'n';
        case 0xFD: case 0xFF: return 'y';
        case 0x9A: return 's';
        case 0x9E: return 'z';
        default: return static_cast<char>(o);
    }
}

std::string CleTri(std::string_view texte) {
    std::string cle;
    cle.reserve(texte.size() + 2);
    for (char c : texte) {
        const auto o = static_cast<unsigned char>(MinusculeCp1252(c));
        if (o == 0x9C) cle += "oe";
        else if (o == 0xE6) cle += "ae";
        else if (o == 0xDF) cle += "ss";
        else cle.push_back(SansAccent(o));
    }
    return cle;
}

}  // namespace

bool AvantFrancais(std::string_view a, std::string_view b) {
    const std::string cleA = CleTri(a), cleB = CleTri(b);
    if (cleA != cleB) return cleA < cleB;  // compared as unsigned bytes
    return AvantSansCasse(a, b);
}

}  // namespace plateforme
