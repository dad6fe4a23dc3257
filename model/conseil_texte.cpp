// The words of a hinted move: cards named as a player names them, places by what they are for.
#include "model/conseil_texte.h"

#include "model/regles.h"
#include "model/table.h"

namespace {

constexpr const char* Valeurs[] = {"As", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Valet", "Dame", "Roi"};
constexpr const char* Couleurs[] = {"Carreau", "C\x9C" "ur", "Pique", "Tr\xE8" "fle"};

// « le 7 de Pique », « l'As de Cœur », « la Dame de Trèfle ».
std::string AvecArticle(TCarte carte, bool majuscule) {
    const int v = ValeurCarte(carte);
    std::string nom = v == 1 ? "l'" : v == 12 ? "la " : "le ";
    if (majuscule) nom[0] = 'L';
    return nom + Valeurs[v - 1] + " de " + Couleurs[CouleurCarte(carte) - 1];
}

}  // namespace

std::string PhraseCoup(TCarte carte, int destination) {
    if (ValeurCarte(carte) == 0 || destination < 1 || destination > NbPlaces) return {};
    const std::string phrase = AvecArticle(carte, true);
    // In the game of pairs making 13, the first place is where a King goes alone.
    if (ReglesNiveau.PairesDeTreize && destination == PlaceDefausse) return phrase + " sur la d\xE9" "fausse";
    const TEmplacement& d = Emplacements[destination];
    if (const TCarte dessus = CarteDessus(d.Cartes); ValeurCarte(dessus) != 0) return phrase + " sur " + AvecArticle(dessus, false);
    if (destination <= DernierePlaceFondation()) return phrase + " sur une fondation vide";
    if (d.CartesMax == 1) return phrase + " dans une cellule libre";
    return phrase + " sur une colonne vide";
}
