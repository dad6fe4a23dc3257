// The acceptance and lifting rules, read from the place fields of the level.
#include "model/regles.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "model/message.h"
#include "model/table.h"
#include "model/trace.h"

namespace {

bool PlaceValide(int p) { return p >= 1 && p <= NbPlaces; }

// One rule of a place: whether it applies, whether the card passes it, and its refusal text.
struct Regle {
    bool applique;
    bool passe;
    int texte;
};

}  // namespace

void MessageRegle(int n) {
    if (Jeu.ModeClic == 2 || EtatConseil.ConseilVisible) return;
    AfficheMessage(2, 550, Tx(n));
}

bool AccepteCarte(int destination, TCarte carte) {
    Coup.Destination = destination;
    if (!PlaceValide(destination)) return false;
    const TEmplacement& d = Emplacements[destination];
    const int R = d.Recois;
    const int M = d.Mode;
    const int P = d.Preums;
    const TCarte T = CarteDessus(d.Cartes);

    int n = NombreCartes(Paquet.Cartes);
    if (n == 0) n = Pointeur.NbPris;

    if (R == 5 && n > 1) {
        for (int j = 1; j < std::min(n, CartesParPileMax); ++j) {
            if (Paquet.Cartes[j + 1] != 0 && EstRouge(Paquet.Cartes[j]) == EstRouge(Paquet.Cartes[j + 1])) {
                MessageRegle(5);
                return false;
            }
        }
    }

    if (n > 1) {
        const bool sourceValide = PlaceValide(Coup.Source);
        const int modeSource = sourceValide ? Emplacements[Coup.Source].Mode : 0;
        Trace("origine: " + std::to_string(Coup.Source) + " Mode " + std::to_string(modeSource) +
              "destination :" + std::to_string(destination) + " Mode " + std::to_string(M));
        if (!sourceValide || modeSource != M || Emplacements[Coup.Source].Recois != R) return false;
    }

    // No pile ever holds more than 52 cards, whatever its capacity says.
    const int capacite = std::min(+d.CartesMax, CartesParPileMax);
    const int m = NombreCartes(d.Cartes);
    if ((n <= 0 && m >= capacite) || (n >= 1 && m + n > capacite)) {
        MessageRegle(22);
        return false;
    }

    if (m == 0 && !d.Visible) return false;

    const int textePreums = (Niveau.CartesTypes == 3 && P > 10) ? P + 163 : P + 7;
    const Regle regles[] = {
        {R < 5, R >= 1 && R <= 4 && CouleurCarte(carte) == R, R},
        {R == 5, T == 0 || EstRouge(carte) != EstRouge(T), 5},
        {M == 1, T == 0 || ValeurCarte(carte) == ValeurCarte(T) + 1, 6},
        {M == 2, T == 0 || ValeurCarte(T) == ValeurCarte(carte) + 1, 7},
        {P > 0, T != 0 || ValeurCarte(carte) == P, textePreums},
        {R == 7, T == 0 || CouleurCarte(carte) == CouleurCarte(T), 21},
    };
    bool accepte = true;
    for (const Regle& r : regles)
        if (r.applique && !r.passe) accepte = false;
    if (!accepte && Coup.Source != destination)
        for (const Regle& r : regles)
            if (r.applique && !r.passe) MessageRegle(r.texte);
    return accepte;
}

bool SuiteOrdonnee(int place, int debut, int fin, int mode) {
    if (!PlaceValide(place) || debut < 1 || fin > CartesParPileMax || debut > fin) return false;
    if (mode != 1 && mode != 2) return false;
    const TPile& cartes = Emplacements[place].Cartes;
    const int r0 = ValeurCarte(cartes[debut]);
    int c = 0;
    for (int i = debut; i <= fin; ++i) {
        const int attendu = mode == 1 ? r0 + c : r0 - c;
        if (ValeurCarte(cartes[i]) == attendu) ++c;
    }
    const bool suite = c == fin - debut + 1;
    if (suite && mode == 1) Trace("suite ascendante");
    return suite;
}

bool PaquetSaisissable(int k, int place) {
    if (!PlaceValide(place)) return false;
    const TEmplacement& e = Emplacements[place];
    const int n = NombreCartes(e.Cartes);
    // Nothing can be lifted from below the bottom card or above the top one.
    if (k < 1 || k > n) return false;
    if (k == 1) return true;
    int libres = 0;
    for (int q = 5; q <= NbPlaces; ++q)
        if (Emplacements[q].Existe && NombreCartes(Emplacements[q].Cartes) == 0) ++libres;
    const bool suite = SuiteOrdonnee(place, n - k + 1, n, e.Mode);
    if (Niveau.Famille == 3) return suite && k <= libres + 1;
    return suite;
}

bool ComptageValide() {
    const int p = Pointeur.Place;
    if (!PlaceValide(p)) return false;
    const TEmplacement& e = Emplacements[p];
    const int n = NombreCartes(e.Cartes);
    if (n == 0) return false;
    const int d = n - Pointeur.NbPris;
    if (d < 0 || d > 52) {
        Trace("probleme dans le comptage avant transfert");
        MessageRegle(21);
        return false;
    }
    if (e.Visibilite(d + 1)) return true;
    MessageRegle(21);
    return false;
}

bool PlaceDegagee(int place) {
    if (!PlaceValide(place)) return false;
    const TEmplacement& e = Emplacements[place];
    const std::int64_t gauche = e.PositionX, haut = e.PositionY;
    const std::int64_t droite = gauche + LargeurCarte, bas = haut + HauteurCarte;
    const auto dedans = [&](std::int64_t x, std::int64_t y) {
        return gauche <= x && x <= droite && haut <= y && y <= bas;
    };
    for (int q = place + 1; q <= NbPlaces; ++q) {
        const TEmplacement& o = Emplacements[q];
        if (!o.Existe || NombreCartes(o.Cartes) == 0) continue;
        const std::int64_t x = o.PositionX, y = o.PositionY;
        if (dedans(x, y) || dedans(x + LargeurCarte, y) || dedans(x, y + HauteurCarte) ||
            dedans(x + LargeurCarte, y + HauteurCarte))
            return false;
    }
    return true;
}
