// The safe rule: a card goes home when every card that could still be built on it is home.
#include "model/envoi_sur.h"

#include <algorithm>

#include "model/codes_niveau.h"
#include "model/coups.h"
#include "model/joue_coup.h"
#include "model/regles.h"
#include "model/table.h"
#include "model/talon_unique.h"
#include "model/verifie_coup.h"

namespace {

int Fondations() { return std::min(DernierePlaceFondation(), NbPlaces); }

bool DansPile(const TPile& pile, TCarte carte) {
    // A stock's record may hold gaps: every position is looked at.
    return std::find(pile.begin() + 1, pile.end(), carte) != pile.end();
}

// Every copy of `carte` has left the stocks, the turned piles and the places off the foundations.
bool ToutesALaMaison(TCarte carte) {
    for (int s = 1; s <= NbSabots; ++s)
        if (DansPile(Sabots[s].Cartes, carte) || DansPile(Sabots[s].CartesRetournees, carte)) return false;
    for (int p = Fondations() + 1; p <= NbPlaces; ++p)
        if (DansPile(Emplacements[p].Cartes, carte)) return false;
    return true;
}

TCarte Carte(int enseigne, int rang) { return static_cast<TCarte>((enseigne - 1) * 13 + rang); }

}  // namespace

bool FondationsDeLAsAuRoi() {
    if (!FamilleAPlaces(Niveau.Famille) || Niveau.CartesTypes != CartesJeuComplet ||
        ReglesNiveau.Victoire != VictoireFondations)
        return false;
    bool une = false;
    for (int f = 1; f <= Fondations(); ++f) {
        const TEmplacement& e = Emplacements[f];
        if (!e.Existe) continue;
        const TReglePlace& r = ReglesNiveau.Places[f];
        const bool enSuite = RecoisUneCouleur(e.Recois) || e.Recois == RecoisMemeCouleur;
        if (e.Mode != ModeMontant || e.Preums != PreumsAs || !enSuite || r.Boucle || r.SuiteComplete || r.Base ||
            r.Pas > 1)
            return false;
        une = true;
    }
    return une;
}

bool EnvoiSurDuJeu() {
    if (!FondationsDeLAsAuRoi()) return false;
    // A place that builds up, or both ways, or round the corner, may want any card back; one that
    // builds by more than one rank wants other cards than the one below.
    for (int p = Fondations() + 1; p <= NbPlaces; ++p) {
        const TEmplacement& e = Emplacements[p];
        if (!e.Existe) continue;
        const TReglePlace& r = ReglesNiveau.Places[p];
        if ((e.Mode != ModeDescendant && e.Mode != ModeIndifferent) || r.Boucle || r.Pas > 1) return false;
    }
    return true;
}

bool CarteSure(TCarte carte) {
    const int rang = ValeurCarte(carte);
    if (rang <= 2) return true;
    for (int p = Fondations() + 1; p <= NbPlaces; ++p) {
        const TEmplacement& e = Emplacements[p];
        if (!e.Existe || e.Mode != ModeDescendant) continue;
        for (int enseigne = 1; enseigne <= 4; ++enseigne) {
            const TCarte dessous = Carte(enseigne, rang - 1);
            if (CouleurConvient(e.Recois, carte, dessous) && !ToutesALaMaison(dessous)) return false;
        }
    }
    return true;
}

bool EnvoiAutomatiqueActif() { return Jeu.EnvoiAutomatique && EnvoiSurDuJeu(); }

bool ProchainEnvoi(bool seulementSures, TCoupJeu& coup) {
    int meilleur = 14;
    const auto essaie = [&](const TCoupJeu& candidat, TCarte carte) {
        const int rang = ValeurCarte(carte);
        if (carte == 0 || rang >= meilleur || (seulementSures && !CarteSure(carte)) || !CoupAutorise(candidat)) return;
        meilleur = rang;
        coup = candidat;
    };
    for (int s = 1; s <= NbSabots; ++s)
        if (Sabots[s].Existe && !SabotProlonge(s)) essaie(TCoupJeu::Fondation(s, 0), CarteDessus(Sabots[s].CartesRetournees));
    for (int p = Fondations() + 1; p <= NbPlaces; ++p)
        if (Emplacements[p].Existe) essaie(TCoupJeu::Fondation(0, p), CarteDessus(Emplacements[p].Cartes));
    return meilleur < 14;
}

int EnvoieCartesSures() {
    int n = 0;
    TCoupJeu coup;
    while (EnvoiAutomatiqueActif() && ProchainEnvoi(true, coup) && LanceEnvoi(coup, true)) {
        VolCarte.EnVol = false;
        AtterrissageVol();
        ++n;
    }
    Jeu.EnvoisAttendus = false;
    return n;
}
