// A frame's drawing as recorded: the commands, their texts and the surface area each one covered.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace plateforme::interne {

enum class Sorte : std::int32_t { Image, ImageEtiree, ImageTaille, Texte, Rectangle, Ellipse, Aplat };

// Plain 32-bit fields only: no padding, so two frames compare with memcmp.
struct Commande {
    Sorte sorte;
    std::int32_t x, y;
    std::int32_t largeur, hauteur;  // size; second corner for outlines; text offset and length
    std::int32_t a, b, c, d;        // image: collection, slot, version; text: font, size, bold, colour
};
static_assert(sizeof(Commande) == 9 * sizeof(std::int32_t));

// Reserved once: a frame of the game fits, so recording allocates nothing after the first frames.
constexpr std::size_t CommandesReservees = 8192;
constexpr std::size_t TexteReserve = 256 * 1024;

struct Liste {
    std::vector<Commande> commandes;
    std::vector<char> texte;
    // The surface area each command covers, clipped to the surface; a text's also takes in what it
    // covers in the window, drawn there at its own size.
    std::vector<SDL_Rect> etendues;
    void Reserve() {
        commandes.reserve(CommandesReservees);
        texte.reserve(TexteReserve);
        etendues.reserve(CommandesReservees);
    }
    void Vide() {
        commandes.clear();
        texte.clear();
        etendues.clear();
    }
    std::string_view Texte(const Commande& c) const {
        return {texte.data() + c.largeur, static_cast<std::size_t>(c.hauteur)};
    }
    bool operator==(const Liste& autre) const {
        return commandes.size() == autre.commandes.size() && texte.size() == autre.texte.size() &&
               (commandes.empty() ||
                std::memcmp(commandes.data(), autre.commandes.data(), commandes.size() * sizeof(Commande)) == 0) &&
               (texte.empty() || std::memcmp(texte.data(), autre.texte.data(), texte.size()) == 0);
    }
};

// The last frame presented, with its extents (empty before the first).
const Liste& DerniereImage();

}  // namespace plateforme::interne
