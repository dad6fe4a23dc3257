// Turning up the cards a move leaves uncovered: the top card of the place left, and any other that
// no card of a higher place covers any more.
#include "model/decouvre.h"

#include "model/codes_niveau.h"
#include "model/jeu_horloge.h"
#include "model/regles.h"
#include "model/table.h"

namespace {

bool PlaceValide(int p) { return p >= 1 && p <= NbPlaces; }

}  // namespace

void DecouvreDessus(int place) {
    if (!PlaceValide(place) || JeuHorloge()) return;
    TEmplacement& e = Emplacements[place];
    for (int i = 51; i >= 1; --i) {
        if (e.Cartes[i] != 0) {
            e.DefinirVisibilite(i, true);
            break;
        }
    }
    DecouvreLesCartesDegagees();
}

void DecouvreLesCartesDegagees() {
    // Cards the player chooses face down keep their secret, and so do the piles of L'Horloge,
    // whose cards are turned one by one, each in its turn.
    if (FamilleAChoix(Niveau.Famille) || JeuHorloge()) return;
    for (int p = 1; p <= NbPlaces; ++p) {
        TEmplacement& e = Emplacements[p];
        const int n = e.Existe ? NombreCartes(e.Cartes) : 0;
        if (n > 0 && !e.Visibilite(n) && PlaceDegagee(p)) e.DefinirVisibilite(n, true);
    }
}
