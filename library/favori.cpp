// Adding the game chosen in the category screen to the player's favourites.
#include <string>

#include "library/chargement.h"
#include "library/listes.h"
#include "library/outils_chargement.h"
#include "model/message.h"
#include "model/table.h"

constexpr int TexteFavorisEnVoyage = 166;
constexpr int TexteAucunJeuChoisi = 89;
constexpr int TexteDejaFavori = 25;
constexpr int TexteFavoriAjoute = 24;

void AjouteFavori() {
    if (Etat.Voyage.CarteAffichee) {
        AfficheMessageJeu(Tx(TexteFavorisEnVoyage));
        return;
    }
    const std::string& jeu = LigneListe(2, Listes[2].Selection);
    if (Listes[2].Selection <= 0 || jeu.empty()) {
        AfficheMessageJeu(Tx(TexteAucunJeuChoisi));
        return;
    }
    for (int i = 0; i <= LignesListeMax; ++i) {
        if (LigneListe(3, i) == jeu) {
            AfficheMessageJeu(Tx(TexteDejaFavori));
            return;
        }
    }
    AjouteLigne(3, jeu);
    AfficheMessageJeu(Tx(TexteFavoriAjoute));
}
