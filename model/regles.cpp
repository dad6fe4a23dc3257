// The acceptance and lifting rules, read from the place fields of the level.
#include "model/regles.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "model/codes_niveau.h"
#include "model/grille.h"
#include "model/message.h"
#include "model/regles_remplissage.h"
#include "model/table.h"
#include "model/trace.h"

namespace {

bool PlaceValide(int p) { return p >= 1 && p <= NbPlaces; }

// Card j (1 = the top one) of the packet about to move: the held packet, or during automatic
// play, where nothing is held yet, the top cards of the place the move starts from.
TCarte CartePaquet(int j) {
    if (NombreCartes(Paquet.Cartes) > 0) return j <= CartesParPileMax ? Paquet.Cartes[j] : TCarte{0};
    if (!PlaceValide(Coup.Source)) return 0;
    const TPile& source = Emplacements[Coup.Source].Cartes;
    const int position = NombreCartes(source) - j + 1;
    return position >= 1 ? source[position] : TCarte{0};
}

// One rule of a place: whether it applies, whether the card passes it, and its refusal text.
struct Regle {
    bool applique;
    bool passe;
    int texte;
};

// Only the top card of a pair moves; the release decides with the card it lands on.
bool AccepteCartePaire(int destination, TCarte carte, int n) {
    const TCarte T = CarteDessus(Emplacements[destination].Cartes);
    bool accepte;
    int texte;
    if (destination == PlaceDefausse) {
        accepte = n == 1 && ValeurCarte(carte) == PreumsRoi;
        texte = TexteRoiSeul;
    } else {
        // The card in hand has left its place: the card it covered is not free for it, whether it
        // lay on another place or on its own pile, where dropping it only puts it back.
        const bool couvrait = PlaceValide(Coup.Source) && (Coup.Source == destination ||
                                                           (Coup.Source > destination && Couvre(Coup.Source, destination)));
        accepte = n == 1 && T != 0 && !couvrait && ValeurCarte(carte) + ValeurCarte(T) == PreumsRoi;
        texte = TextePasTreize;
    }
    if (!accepte && Coup.Source != destination) MessageRegle(texte);
    return accepte;
}

// A single card dropped on a card of its rank that touches it in the grid: both leave.
bool AccepteCartePaireVoisine(int destination, TCarte carte, int n) {
    const TCarte T = CarteDessus(Emplacements[destination].Cartes);
    const bool accepte = n == 1 && T != 0 && ValeurCarte(carte) == ValeurCarte(T) &&
                         PlacesVoisines(Coup.Source, destination, DernierePlaceFondation() + 1);
    if (!accepte && Coup.Source != destination) MessageRegle(TextePaireVoisine);
    return accepte;
}

// Another place after the foundations shows a higher card of the same suit, the As highest.
bool PlusHauteVisible(TCarte carte) {
    const auto force = [](TCarte c) { return ValeurCarte(c) == 1 ? PreumsRoi + 1 : ValeurCarte(c); };
    for (int q = DernierePlaceFondation() + 1; q <= NbPlaces; ++q) {
        if (!Emplacements[q].Existe || q == Coup.Source) continue;
        const TCarte dessus = CarteDessus(Emplacements[q].Cartes);
        if (dessus != 0 && CouleurCarte(dessus) == CouleurCarte(carte) && force(dessus) > force(carte)) return true;
    }
    return false;
}

// The packet is one suit's whole run, its base the Roi.
bool SuiteCompleteEnMain(int n) {
    if (n != CartesParSuite) return false;
    for (int j = 1; j <= CartesParSuite; ++j) {
        const TCarte c = CartePaquet(j);
        if (ValeurCarte(c) != j || CouleurCarte(c) != CouleurCarte(CartePaquet(1))) return false;
    }
    return true;
}

}  // namespace

bool RangSuivant(TCarte dessous, TCarte dessus, bool boucle) { return RangSuivant(dessous, dessus, boucle, 1); }

bool RangSuivant(TCarte dessous, TCarte dessus, bool boucle, int pas) {
    const int a = ValeurCarte(dessous), b = ValeurCarte(dessus);
    const int k = std::max(pas, 1);
    return (a >= 1 && b == a + k) || (boucle && a >= 1 && a + k > PreumsRoi && b == a + k - PreumsRoi);
}

bool CouleurConvient(int recois, TCarte dessous, TCarte dessus) {
    if (recois == RecoisAlterne) return EstRouge(dessous) != EstRouge(dessus);
    if (recois == RecoisMemeCouleur) return CouleurCarte(dessous) == CouleurCarte(dessus);
    if (recois == RecoisMemeTeinte) return EstRouge(dessous) == EstRouge(dessus);
    if (recois == RecoisAutreCouleur) return CouleurCarte(dessous) != CouleurCarte(dessus);
    if (RecoisUneCouleur(recois)) return CouleurCarte(dessus) == recois;
    return true;
}

void MessageRegle(int n) {
    if (Jeu.ModeClic == ModeClicDroit || EtatConseil.ConseilVisible) return;
    AfficheMessageJeu(Tx(n));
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
    if (ReglesNiveau.PairesDeTreize) return AccepteCartePaire(destination, carte, n);
    if (ReglesNiveau.PairesVoisines) return AccepteCartePaireVoisine(destination, carte, n);
    const bool suiteComplete = ReglesNiveau.Places[destination].SuiteComplete != 0;
    const bool boucle = ReglesNiveau.Places[destination].Boucle != 0;
    const bool defausseBasse = ReglesNiveau.Places[destination].DefausseBasse != 0;
    const bool remplie = ReglesNiveau.Places[destination].RempliePar != 0;
    const int pas = ReglesNiveau.Places[destination].Pas;
    const bool duTalon = ReglesNiveau.Places[destination].DuTalon != 0;
    // A packet lifted whatever its order keeps that order where it lands.
    const bool saisieLibre = PlaceValide(Coup.Source) && ReglesNiveau.Places[Coup.Source].Saisie == SaisieLibre;

    if (R == RecoisAlterne && n > 1 && !saisieLibre) {
        for (int j = 1; j < std::min(n, CartesParPileMax); ++j) {
            const TCarte dessus = CartePaquet(j), dessous = CartePaquet(j + 1);
            if (dessous != 0 && EstRouge(dessus) == EstRouge(dessous)) {
                MessageRegle(TexteAlterne);
                return false;
            }
        }
    }

    if (n > 1) {
        const bool sourceValide = PlaceValide(Coup.Source);
        const int modeSource = sourceValide ? Emplacements[Coup.Source].Mode : 0;
        Trace("origine: " + std::to_string(Coup.Source) + " Mode " + std::to_string(modeSource) +
              "destination :" + std::to_string(destination) + " Mode " + std::to_string(M));
        if (!sourceValide) return false;
        if (!suiteComplete && (modeSource != M || Emplacements[Coup.Source].Recois != R)) return false;
        // The place the packet lands on cannot hold cards for the move, nor can the one it leaves.
        if (Niveau.Famille == FamilleFreeCells && !SuiteDeplacable(n, Coup.Source, destination)) {
            MessageRegle(TexteTropDeCartes);
            return false;
        }
    }

    // No pile ever holds more than 52 cards, whatever its capacity says.
    const int capacite = std::min(+d.CartesMax, CartesParPileMax);
    const int m = NombreCartes(d.Cartes);
    if ((n <= 0 && m >= capacite) || (n >= 1 && m + n > capacite)) {
        MessageRegle(TextePlacePleine);
        return false;
    }

    if (m == 0 && !d.Visible) return false;

    const int textePreums =
        (Niveau.CartesTypes == CartesJeu1a13 && P > 10) ? TexteRefusPremiereChiffre + P : TexteRefusPremiere + P;
    const Regle regles[] = {
        {R < RecoisAlterne, RecoisUneCouleur(R) && CouleurCarte(carte) == R, TexteSeuleCouleur + R},
        {R == RecoisAlterne, T == 0 || EstRouge(carte) != EstRouge(T), TexteAlterne},
        {M == ModeMontant, T == 0 || RangSuivant(T, carte, boucle, pas), TexteMonte},
        {M == ModeDescendant, T == 0 || RangSuivant(carte, T, boucle, pas), TexteDescend},
        {M == ModeVoisin, T == 0 || RangSuivant(T, carte, boucle) || RangSuivant(carte, T, boucle), TexteVoisine},
        {suiteComplete, SuiteCompleteEnMain(n), TexteSuiteComplete},
        {defausseBasse, n == 1 && PlusHauteVisible(carte), TexteDefausseBasse},
        {remplie && m == 0, RemplissageAccepte(destination), TexteRempliePar},
        {duTalon, !PlaceValide(Coup.Source), TexteDuTalon},
        {P > 0, T != 0 || ValeurCarte(carte) == P, textePreums},
        {R == RecoisMemeCouleur, T == 0 || CouleurCarte(carte) == CouleurCarte(T), TexteCacheeOuCouleur},
        {R == RecoisMemeTeinte, T == 0 || CouleurConvient(R, T, carte), TexteMemeTeinte},
        {R == RecoisAutreCouleur, T == 0 || CouleurConvient(R, T, carte), TexteAutreCouleur},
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
    if (mode != ModeMontant && mode != ModeDescendant) return false;
    const TPile& cartes = Emplacements[place].Cartes;
    const bool boucle = ReglesNiveau.Places[place].Boucle != 0;
    const int r0 = ValeurCarte(cartes[debut]);
    int c = 0;
    for (int i = debut; i <= fin; ++i) {
        int attendu = mode == ModeMontant ? r0 + c : r0 - c;
        if (boucle) attendu = ((attendu - 1) % PreumsRoi + PreumsRoi) % PreumsRoi + 1;
        if (ValeurCarte(cartes[i]) == attendu) ++c;
    }
    const bool suite = c == fin - debut + 1;
    if (suite && mode == ModeMontant) Trace("suite ascendante");
    return suite;
}

bool SuiteAssortie(int place, int debut, int fin) {
    if (!PlaceValide(place) || debut < 1 || fin > CartesParPileMax || debut > fin) return false;
    const TEmplacement& e = Emplacements[place];
    for (int i = debut; i < fin; ++i) {
        const TCarte dessous = e.Cartes[i], dessus = e.Cartes[i + 1];
        if (e.Recois == RecoisAlterne && EstRouge(dessous) == EstRouge(dessus)) return false;
        if ((e.Recois == RecoisMemeCouleur || RecoisUneCouleur(e.Recois)) &&
            CouleurCarte(dessous) != CouleurCarte(dessus))
            return false;
        if ((e.Recois == RecoisMemeTeinte || e.Recois == RecoisAutreCouleur) &&
            !CouleurConvient(e.Recois, dessous, dessus))
            return false;
    }
    return true;
}

bool PaquetVisible(int place, int k) {
    if (!PlaceValide(place)) return false;
    const TEmplacement& e = Emplacements[place];
    const int n = NombreCartes(e.Cartes);
    if (k < 1 || k > n) return false;
    for (int i = n - k + 1; i <= n; ++i)
        if (!e.Visibilite(i)) return false;
    return true;
}

int DernierePlaceFondation() {
    int sabots = 0;
    for (int s = 1; s <= NbSabots; ++s) sabots += Sabots[s].Existe ? 1 : 0;
    return 4 * std::max(sabots, 1);
}

bool SuiteDeplacable(int k, int source, int destination) {
    // A run moves as single moves through the free places: each empty column holds a run that the
    // cells alone could carry, so every such column doubles the length. A cell holds one card; a
    // column that takes only one rank first cannot hold the bottom card of a run.
    int cellules = 0, colonnes = 0;
    for (int q = DernierePlaceFondation() + 1; q <= NbPlaces; ++q) {
        const TEmplacement& e = Emplacements[q];
        if (q == source || q == destination || !e.Existe || NombreCartes(e.Cartes) != 0) continue;
        if (e.CartesMax == 1)
            ++cellules;
        else if (e.CartesMax > 1 && e.Preums == PreumsIndifferent)
            ++colonnes;
    }
    return k <= (cellules + 1) << std::min(colonnes, 5);
}

bool PaquetSaisissable(int k, int place) {
    if (!PlaceValide(place)) return false;
    const TEmplacement& e = Emplacements[place];
    const int n = NombreCartes(e.Cartes);
    // Nothing can be lifted from below the bottom card or above the top one.
    if (k < 1 || k > n) return false;
    if (k == 1) return true;
    const int saisie = ReglesNiveau.Places[place].Saisie;
    if (saisie == SaisieUneCarte || (saisie == SaisieDessusOuTout && k < n)) return false;
    if (saisie == SaisieLibre) return true;
    // A run moves as a unit only if it could have been built on this place card by card.
    bool suite = SuiteOrdonnee(place, n - k + 1, n, e.Mode) && SuiteAssortie(place, n - k + 1, n);
    for (int i = n - k + 1; saisie == SaisieMemeCouleur && i < n; ++i)
        suite = suite && CouleurCarte(e.Cartes[i]) == CouleurCarte(e.Cartes[i + 1]);
    if (Niveau.Famille == FamilleFreeCells) return suite && SuiteDeplacable(k, place, 0);
    return suite;
}

bool ComptageValide() { return ComptageValide(Pointeur.Place, Pointeur.NbPris); }

bool ComptageValide(int p, int nbPris) {
    if (!PlaceValide(p)) return false;
    const TEmplacement& e = Emplacements[p];
    const int n = NombreCartes(e.Cartes);
    if (n == 0) return false;
    const int d = n - nbPris;
    if (d < 0 || d > 52) {
        Trace("probleme dans le comptage avant transfert");
        MessageRegle(TexteCacheeOuCouleur);
        return false;
    }
    // Every lifted card must be face up, not only the touched one: alternate deals leave face-down
    // cards inside ordered runs.
    if (PaquetVisible(p, nbPris) || (nbPris == 0 && e.Visibilite(d + 1))) return true;
    MessageRegle(TexteCacheeOuCouleur);
    return false;
}

bool Couvre(int dessus, int dessous) {
    if (!PlaceValide(dessus) || !PlaceValide(dessous)) return false;
    const TEmplacement& e = Emplacements[dessous];
    const std::int64_t gauche = e.PositionX, haut = e.PositionY;
    const std::int64_t droite = gauche + LargeurCarte, bas = haut + HauteurCarte;
    const auto dedans = [&](std::int64_t x, std::int64_t y) {
        return gauche <= x && x <= droite && haut <= y && y <= bas;
    };
    const TEmplacement& o = Emplacements[dessus];
    const std::int64_t x = o.PositionX, y = o.PositionY;
    return dedans(x, y) || dedans(x + LargeurCarte, y) || dedans(x, y + HauteurCarte) ||
           dedans(x + LargeurCarte, y + HauteurCarte);
}

bool PlaceDegagee(int place) {
    if (!PlaceValide(place)) return false;
    for (int q = place + 1; q <= NbPlaces; ++q) {
        const TEmplacement& o = Emplacements[q];
        if (o.Existe && NombreCartes(o.Cartes) > 0 && Couvre(q, place)) return false;
    }
    return true;
}

bool SuiteCompleteAuDessus(int place) {
    if (!PlaceValide(place)) return false;
    const TEmplacement& e = Emplacements[place];
    const int n = NombreCartes(e.Cartes);
    if (n < CartesParSuite) return false;
    for (int j = 0; j < CartesParSuite; ++j) {
        const int i = n - j;
        if (!e.Visibilite(i) || ValeurCarte(e.Cartes[i]) != j + 1 ||
            CouleurCarte(e.Cartes[i]) != CouleurCarte(e.Cartes[n]))
            return false;
    }
    return true;
}
