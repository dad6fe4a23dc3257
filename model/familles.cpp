// Memory and sums games: choosing cards one press at a time, judging the choice, removing groups.
#include "model/familles.h"

#include <array>
#include <cstdint>
#include <string>

#include "model/codes_niveau.h"
#include "model/donne.h"
#include "model/historique.h"
#include "model/son.h"
#include "model/table.h"
#include "model/trace.h"
#include "platform/horloge.h"

namespace {

bool TableVide() {
    for (int p = 1; p <= NbPlaces; ++p)
        if (Emplacements[p].Existe && Emplacements[p].Cartes[1] != 0) return false;
    return true;
}

// A chosen card lies face up in position 1 of an existing place.
bool Choisie(int p) {
    const TEmplacement& e = Emplacements[p];
    return e.Existe && e.Cartes[1] != 0 && e.Visibilite(1);
}

int Partenaire(int couleur) {
    switch (couleur) {
        case 1: return 2;
        case 2: return 1;
        case 3: return 4;
        case 4: return 3;
        default: return 0;
    }
}

void ChoixFamilleMemoire(TEmplacement& e) {
    if (Niveau.Compteur <= Niveau.TailleGroupe && !e.Visibilite(1)) {
        ++Niveau.Compteur;
        e.DefinirVisibilite(1, true);
        JoueSon(SonDonne);
        Jeu.CoupAArchiver = true;
        ArchiveCoup();
        if (GroupeComplet(Niveau.Memoiretype) || Niveau.Compteur == Niveau.TailleGroupe)
            EnAttente = TEnAttente{true, plateforme::MaintenantMs()};
    }
}

void ChoixFamilleSommes(TEmplacement& e) {
    const int avant = SommeSelection(Niveau.Memoiretype);
    if (avant < Niveau.SommeValue && !e.Visibilite(1)) {
        Trace("somme " + std::to_string(avant));
        e.DefinirVisibilite(1, true);
        JoueSon(SonDonne);
        const int apres = SommeSelection(Niveau.Memoiretype);
        if (apres != Niveau.SommeValue) Jeu.CoupAArchiver = true;
        ArchiveCoup();
        if (apres >= Niveau.SommeValue) EnAttente = TEnAttente{true, plateforme::MaintenantMs()};
    }
}

}  // namespace

void PreparationFamille() {
    if (FamilleAChoix(Niveau.Famille)) CacheTout();
    if (Niveau.Famille == FamilleClassique && Niveau.Alterne == 1)
        for (int p = 5; p <= 12; ++p)
            for (int i = 1; i <= 33; i += 2) Emplacements[p].DefinirVisibilite(i, true);
}

void CacheTout() {
    for (int p = 1; p <= NbPlaces; ++p)
        if (Emplacements[p].Existe) Emplacements[p].DefinirVisibilite(1, false);
}

void ClicFamille() {
    const int p = Pointeur.Place;
    if (p < 1 || p > NbPlaces || EnAttente.Actif || Emplacements[p].Cartes[1] == 0) return;
    RemplitPlace();
    if (Niveau.Famille == FamilleMemoires)
        ChoixFamilleMemoire(Emplacements[p]);
    else if (Niveau.Famille == FamilleSommes)
        ChoixFamilleSommes(Emplacements[p]);
}

void ResoudSelection() {
    if (static_cast<std::uint32_t>(plateforme::MaintenantMs() - EnAttente.Tick) <= 500) return;
    JugeSelection();
}

void JugeSelection() {
    bool retenu = false;
    if (Niveau.Famille == FamilleMemoires) retenu = GroupeComplet(Niveau.Memoiretype);
    if (Niveau.Famille == FamilleSommes) retenu = SommeSelection(Niveau.Memoiretype) == Niveau.SommeValue;
    if (FamilleAChoix(Niveau.Famille)) {
        Niveau.Compteur = 0;
        if (retenu) {
            RetireSelection();
            JoueSon(SonPose);
            // A press needs a card on the table to bring the next one in; when the last ones
            // have just gone while the stock still holds cards, deal one so play can go on.
            if (TableVide()) RemplitPlace();
        } else {
            CacheTout();
            JoueSon(SonRefus);
            // Turning the cards back is no move, but the snapshot of the choice must show it:
            // otherwise undo then redo would bring back a judged choice face up.
            RemplaceCoupCourant();
        }
    }
    EnAttente.Actif = false;
}

bool GroupeComplet(int type) {
    std::array<int, 5> restantes{};  // cards of each suit still in play, index 1..4
    for (int p = 1; p <= NbPlaces; ++p)
        if (Emplacements[p].Existe) ++restantes[static_cast<std::size_t>(CouleurCarte(Emplacements[p].Cartes[1]))];
    for (int s = 1; s <= NbSabots; ++s)
        if (Sabots[s].Existe)
            for (int i = 1; i <= CartesParPileMax; ++i)
                ++restantes[static_cast<std::size_t>(CouleurCarte(Sabots[s].Cartes[i]))];

    int choisies = 0;
    int reference = 0;
    for (int p = 1; p <= NbPlaces; ++p) {
        if (!Choisie(p)) continue;
        ++choisies;
        if (reference == 0) reference = p;
    }
    if (reference == 0 || Niveau.Famille != FamilleMemoires) return false;

    const int carteRef = Emplacements[reference].Cartes[1];
    const int couleurRef = CouleurCarte(carteRef);
    const int rangRef = ValeurCarte(carteRef);
    int semblables = 0;
    for (int p = reference + 1; p <= NbPlaces; ++p) {
        if (!Choisie(p)) continue;
        const int c = Emplacements[p].Cartes[1];
        if (type >= 4 && type <= 15)
            semblables += CouleurCarte(c) == couleurRef;
        else if (type == 0 || type == 3)
            semblables += ValeurCarte(c) == rangRef;
        else if (type == 1 || type == 2)
            semblables += ValeurCarte(c) == rangRef && CouleurCarte(c) == Partenaire(couleurRef);
    }

    int groupe = Niveau.TailleGroupe;
    const int resteRef = restantes[static_cast<std::size_t>(couleurRef)];
    if (type >= 4 && type <= 15 && resteRef <= groupe && resteRef == choisies) groupe = resteRef;
    return semblables == groupe - 1;
}

int SommeSelection(int type) {
    if (type < 16 || type > 19) return 0;
    int somme = 0;
    for (int p = 1; p <= NbPlaces; ++p)
        if (Choisie(p)) somme += ValeurCarte(Emplacements[p].Cartes[1]);
    return somme;
}

void RetablitSelection() {
    if (!FamilleAChoix(Niveau.Famille)) return;
    int choisies = 0;
    for (int p = 1; p <= NbPlaces; ++p) choisies += Choisie(p) ? 1 : 0;
    Niveau.Compteur = Niveau.Famille == FamilleMemoires ? choisies : 0;
    const bool complete = Niveau.Famille == FamilleMemoires
                              ? choisies > 0 && (GroupeComplet(Niveau.Memoiretype) || choisies >= Niveau.TailleGroupe)
                              : choisies > 0 && SommeSelection(Niveau.Memoiretype) >= Niveau.SommeValue;
    EnAttente = TEnAttente{complete, complete ? plateforme::MaintenantMs() : 0};
}

void RetireSelection() {
    int retirees = 0;
    for (int p = 1; p <= NbPlaces; ++p) {
        if (!Choisie(p)) continue;
        Emplacements[p].Cartes[1] = 0;
        JoueSon(SonRefus);
        ++retirees;
    }
    if (retirees > 0) {
        Jeu.CoupAArchiver = true;
        ArchiveCoup();
    }
}
