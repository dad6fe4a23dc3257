// The named colours of the drawn interface.
#pragma once
#include "platform/images.h"

namespace couleurs {

constexpr plateforme::Couleur Jaune{255, 255, 0};     // captions, messages, help list
constexpr plateforme::Couleur Blanc{255, 255, 255};   // list rows
constexpr plateforme::Couleur Rouge{255, 0, 0};       // hovered or selected row, hovered travel cell
constexpr plateforme::Couleur Violet{128, 0, 128};    // the travel category in a list
constexpr plateforme::Couleur Noir{0, 0, 0};          // text shadows
constexpr plateforme::Couleur Argent{192, 192, 192};  // travel grid
constexpr plateforme::Couleur Vert{0, 128, 0};        // travel cells next to the traveller

}  // namespace couleurs
