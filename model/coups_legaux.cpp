// Lists the legal moves: each source lifted once, then every release tried on it.
#include "model/coups_legaux.h"

#include "model/codes_niveau.h"
#include "model/essai_coup.h"
#include "model/jeu_horloge.h"
#include "model/regles.h"
#include "model/table.h"
#include "model/talon_unique.h"
#include "model/verifie_coup.h"

namespace {

// The releases the lifted packet of `levee` would be accepted on.
void Destinations(const TCoupJeu& levee, std::vector<TCoupJeu>& coups) {
    const EssaiLevee essai;
    if (!LeveCoup(levee)) return;
    for (int d = 1; d <= NbPlaces; ++d) {
        if (!PoseAcceptee(d)) continue;
        TCoupJeu coup = levee;
        coup.destination = d;
        coups.push_back(coup);
    }
}

// A press that leaves everything as it was is no move: an empty stock with an empty turned pile.
// A stock that closes up the places moves their cards even once it is empty.
bool AppuiUtile(int s) {
    const TSabot& sabot = Sabots[s];
    const int place = ReglesNiveau.Sabots[s].RetourneSur;
    return NombreCartes(sabot.Cartes) + NombreCartes(sabot.CartesRetournees) > 0 ||
           ReglesNiveau.Sabots[s].DonneRangee == DonneRangeeResserre ||
           (place >= 1 && place <= NbPlaces && NombreCartes(Emplacements[place].Cartes) > 0);
}

}  // namespace

void CoupsDepuis(int sabot, int place, std::vector<TCoupJeu>& coups) {
    if (!TableAuRepos() || !FamilleAPlaces(Niveau.Famille)) return;
    const RefusCapte silence;
    if (place == 0) {
        Destinations(TCoupJeu::DepuisPile(sabot, 0), coups);
        return;
    }
    if (place < 1 || place > NbPlaces) return;
    const int n = NombreCartes(Emplacements[place].Cartes);
    for (int k = 1; k <= n; ++k) {
        if (!ComptageValide(place, k)) continue;  // the bottom card of the packet lies face down
        // A packet that is no run is not one with a card more either, nor is one too long to carry.
        if (!PaquetSaisissable(k, place)) {
            if (k >= 2) break;
            continue;
        }
        Destinations(TCoupJeu::DepuisPlace(place, k, 0), coups);
    }
}

std::vector<TCoupJeu> CoupsLegaux() {
    std::vector<TCoupJeu> coups;
    if (FamilleAChoix(Niveau.Famille) || JeuHorloge()) {
        for (int p = 1; p <= NbPlaces; ++p)
            if (CoupAutorise(TCoupJeu::Choix(p))) coups.push_back(TCoupJeu::Choix(p));
        return coups;
    }
    // A stock that continues the single stock is pressed and taken from through that one.
    for (int s = 1; s <= NbSabots; ++s)
        if (!SabotProlonge(s) && AppuiUtile(s) && CoupAutorise(TCoupJeu::Appui(s))) coups.push_back(TCoupJeu::Appui(s));
    for (int s = 1; s <= NbSabots; ++s)
        if (!SabotProlonge(s)) CoupsDepuis(s, 0, coups);
    for (int p = 1; p <= NbPlaces; ++p) CoupsDepuis(0, p, coups);
    return coups;
}
