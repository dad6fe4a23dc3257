// Builds a deck per stock, or one shoe of all of them, shuffles with the game's own generator and
// deals card by card.
#include "model/donne.h"

#include <algorithm>
#include <array>
#include <string>

#include "model/codes_niveau.h"
#include "model/hasard.h"
#include "model/historique.h"
#include "model/regles_donne.h"
#include "model/sens.h"
#include "model/table.h"
#include "model/talon_unique.h"
#include "model/trace.h"
#include "model/vol.h"
#include "platform/encodage.h"

namespace {

// Suits of the two halves of the deck for the two-suit compositions, from FormeDeuxCouleursPremiere.
struct DeuxCouleurs {
    int premiere;  // quarters 1 and 2
    int seconde;   // quarters 3 and 4
};
constexpr DeuxCouleurs FormesDeuxCouleurs[] = {{2, 3}, {4, 1}, {3, 1}, {4, 2}, {1, 2}, {3, 4}};

int PremierSabotExistant(int apres) {
    for (int k = apres + 1; k <= NbSabots; ++k)
        if (Sabots[k].Existe) return k;
    return 0;
}

// The decks of all the stocks in one shoe, shuffled together, then 52 cards to each stock in order.
void RemplitLesSabotsDUnMelange() {
    std::array<TCarte, NbSabots * CartesParPileMax> sabot{};
    int n = 0;
    for (int k = 1; k <= NbSabots; ++k) {
        if (!Sabots[k].Existe) continue;
        ConstruireJeu(Sabots[k].Forme);
        for (int i = 1; i <= CartesParPileMax; ++i)
            if (Melange[i] != 0) sabot[static_cast<std::size_t>(n++)] = Melange[i];
    }
    MelangeCartes(sabot.data(), n);
    int suivante = 0;
    for (int k = 1; k <= NbSabots; ++k) {
        if (!Sabots[k].Existe) continue;
        Trace("Replissage de Sabot " + std::to_string(k));
        for (int i = 1; i <= CartesParPileMax; ++i)
            Sabots[k].Cartes[i] = suivante < n ? sabot[static_cast<std::size_t>(suivante++)] : 0;
    }
}

}  // namespace

void ConstruireJeu(int forme) {
    Melange.fill(0);
    for (int q = 1; q <= 4; ++q) {
        int couleur = 0;
        if (forme == FormeJeuNormal) {
            couleur = q;
        } else if (forme >= FormeUneCouleurPremiere && forme <= FormeUneCouleurDerniere) {
            couleur = forme;
        } else if (forme >= FormeDeuxCouleursPremiere && forme <= FormeDerniere) {
            const DeuxCouleurs& d = FormesDeuxCouleurs[forme - FormeDeuxCouleursPremiere];
            couleur = q <= 2 ? d.premiere : d.seconde;
        } else {
            return;
        }
        for (int r = 1; r <= 13; ++r) Melange[13 * (q - 1) + r] = static_cast<TCarte>(13 * (couleur - 1) + r);
    }
}

void MelangeCartes(TCarte* cartes, int n) {
    // Fisher and Yates: every order of the n cards is equally likely.
    for (int i = n - 1; i >= 1; --i) std::swap(cartes[i], cartes[Hasard(i + 1)]);
}

void MelangerJeu() { MelangeCartes(&Melange[1], CartesParPileMax); }

void Creationdepartie() {
    // The seed is the deal's number: taken back as it is, the same shuffle follows.
    if (Etat.Donne.Demande) {
        FixeEtatHasard(Etat.Donne.NumeroDemande);
        Etat.Donne.Demande = false;
    } else {
        ReinitialiseHasard();
    }
    Etat.Donne.Numero = EtatHasard();
    Etat.Donne.Connu = true;
    Trace("Donne n\xB0" + std::to_string(Etat.Donne.Numero));
    if (ReglesNiveau.MelangeCommun)
        RemplitLesSabotsDUnMelange();
    else
        for (int k = 1; k <= NbSabots; ++k) {
            if (!Sabots[k].Existe) continue;
            ConstruireJeu(Sabots[k].Forme);
            MelangerJeu();
            Trace("Replissage de Sabot " + std::to_string(k));
            for (int i = 1; i <= CartesParPileMax; ++i) Sabots[k].Cartes[i] = Melange[i];
        }
    for (int k = 1; k <= NbPlaces; ++k) {
        TEmplacement& e = Emplacements[k];
        if (!e.Existe) continue;
        if (e.CartesCachees) {
            if (e.NbCartes > 0 && e.NbCartes <= 53)
                for (int i = e.NbCartes; i <= 53; ++i) e.DefinirVisibilite(i, true);
        } else {
            for (int i = 1; i <= 53; ++i) e.DefinirVisibilite(i, true);
        }
    }
    ReglesAvantDonne();
    const int premier = PremierSabotExistant(0);
    if (premier == 0) return;
    CurseurDonne = TCurseurDonne{premier, 1, 0};
    Jeu.DonneEnCours = true;
}

void DistributionenCours() {
    if (VolCarte.EnVol) return;
    const int s = CurseurDonne.Sabot;
    const int p = CurseurDonne.Place;
    const bool sabotValide = s >= 1 && s <= NbSabots;
    if (sabotValide && p >= 1 && p <= NbPlaces && NombreCartes(Sabots[s].Cartes) > 0) {
        const TEmplacement& e = Emplacements[p];
        const int voulues = std::min(+e.NbCartes, CartesParPileMax);  // a copy: the field is packed
        if (CurseurDonne.Donnees < voulues && e.Existe && NombreCartes(e.Cartes) < voulues) {
            ++CurseurDonne.Donnees;
            const int n = NombreCartes(Sabots[s].Cartes);
            const Coin arrivee = DessusPlace(p);
            LanceVol(Sabots[s].PositionX + LargeurCarte / 2 + n / 5, Sabots[s].PositionY + HauteurCarte / 2 - n / 5,
                     arrivee.x, arrivee.y, VolDonne, 1, 0);
            return;
        }
        ++CurseurDonne.Place;
        CurseurDonne.Donnees = 0;
        return;
    }
    Jeu.DonneEnCours = false;
    Trace(plateforme::Utf8VersCp1252("Distribution achevée.."));
    Etat.HorlogeActive = true;
    Jeu.CoupAArchiver = true;
    const int suivant = sabotValide ? PremierSabotExistant(s) : 0;
    if (suivant != 0) {
        CurseurDonne = TCurseurDonne{suivant, 1, 0};
        Jeu.DonneEnCours = true;
    } else {
        ReglesApresDonne();
        RangeTalonUnique();
        ArchiveCoup();
    }
}

void RemplitPlace() {
    int s = 0;
    for (int k = 1; k <= NbSabots && s == 0; ++k)
        if (Sabots[k].Existe && NombreCartes(Sabots[k].Cartes) > 0) s = k;
    if (s == 0) return;
    int p = 0;
    for (int k = 1; k <= NbPlaces && p == 0; ++k)
        if (Emplacements[k].Existe && Emplacements[k].Cartes[1] == 0) p = k;
    if (p == 0) return;
    CurseurDonne.Sabot = s;
    CurseurDonne.Place = p;
    const Coin arrivee = DessusPlace(p);
    LanceVol(Sabots[s].PositionX + LargeurCarte / 2, Sabots[s].PositionY + HauteurCarte / 2, arrivee.x, arrivee.y,
             VolDonne, 1, 0);
    Emplacements[p].DefinirVisibilite(1, false);
}
