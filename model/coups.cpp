// Presses on the table, stock turning and recycling, and carrying out the moves flights stand for.
#include "model/coups.h"

#include <string>

#include "model/codes_niveau.h"
#include "model/conseil.h"
#include "model/decouvre.h"
#include "model/familles.h"
#include "model/historique.h"
#include "model/jeu_horloge.h"
#include "model/message.h"
#include "model/paquet.h"
#include "model/regles.h"
#include "model/regles_redonne.h"
#include "model/remplissage.h"
#include "model/retraits.h"
#include "model/son.h"
#include "model/table.h"
#include "model/talon_unique.h"
#include "model/talons.h"
#include "model/trace.h"
#include "model/verifie_coup.h"
#include "model/vol.h"

namespace {

bool PlaceValide(int p) { return p >= 1 && p <= NbPlaces; }
bool SabotValide(int s) { return s >= 1 && s <= NbSabots; }

// Cards a full destination could not take go back where the packet came from, so none is lost.
void RendReste() {
    if (NombreCartes(Paquet.Cartes) == 0) return;
    if (PlaceValide(Paquet.PlaceSource))
        TransfererCartes(Paquet.Cartes, Emplacements[Paquet.PlaceSource].Cartes, Paquet.Nombre);
    else if (SabotValide(Paquet.SabotSource))
        TransfererCartes(Paquet.Cartes, Sabots[Paquet.SabotSource].CartesRetournees, Paquet.Nombre);
}

// Puts the single card of an automatic flight down; a full destination sends it back home.
void PoseCarteVolante(int carteVolante, TPile* retour) {
    const TCarte carte = static_cast<TCarte>(carteVolante);
    if (carte < 1 || carte > CartesParPileMax) return;
    if (PlaceValide(Coup.Destination) && EmpilerCarte(Emplacements[Coup.Destination].Cartes, carte)) return;
    Trace("Place pleine, carte rendue : " + NomCarte(carte));
    if (retour != nullptr) EmpilerCarte(*retour, carte);
}

// A card gone home by itself is part of the move recorded before it; any other move is one of its
// own, after which the cards it leaves free may go home.
void Enregistre() {
    if (VolCarte.SuiteDuCoup) {
        VolCarte.SuiteDuCoup = false;
        RemplaceCoupCourant();
        return;
    }
    Jeu.CoupAArchiver = true;
    ArchiveCoup();
    Jeu.EnvoisAttendus = true;
}

}  // namespace

void ClicTable(int bouton) {
    const int famille = Niveau.Famille;
    if (JeuHorloge()) {
        if (!PlaceValide(Pointeur.Place) || bouton != 0) return;
        if (const int refus = RefusHorloge(Pointeur.Place)) {
            AfficheMessageJeu(Tx(refus));
            return;
        }
        RetourneHorloge(Pointeur.Place);
        return;
    }
    if (FamilleAPlaces(famille)) {
        const int s = SabotPresse(Pointeur.Sabot);
        if (SabotValide(s) && !AppuiTalonRegle(s)) {
            if (NombreCartes(Sabots[s].Cartes) >= 1)
                TourneSabot(s);
            else
                RecycleSabot(s);
        }
        if (bouton == 0) {
            Jeu.ModeClic = ModeClicGauche;
            const int w = SabotPresse(Pointeur.PileRetournee);
            if (SabotValide(w)) {
                PrendCartes(Sabots[w].CartesRetournees, 1, w, 0);
                RangeTalonUnique();
                // The lifted card comes from no place: the landing must neither record the move as
                // a drop back on its own place nor turn up a card of the previous move's source.
                if (Paquet.EnMain) Coup.Source = 0;
            }
            const int p = Pointeur.Place;
            if (PlaceValide(p) && ComptageValide() && Emplacements[p].Clickable &&
                PaquetSaisissable(Pointeur.NbPris, p) && NombreCartes(Emplacements[p].Cartes) >= 1) {
                Coup = TCoup{p, 0};
                PrendCartes(Emplacements[p].Cartes, Pointeur.NbPris, 0, p);
            }
        } else if (bouton == 1 && Jeu.BoutonDroitActif) {
            Jeu.ModeClic = ModeClicDroit;
            const int p = Pointeur.Place;
            if (PlaceValide(p) && NombreCartes(Emplacements[p].Cartes) >= 1 && !Jeuautomatique(p, 0))
                AfficheMessageJeu(Tx(TexteAucunePlace));
            const int w = SabotPresse(Pointeur.PileRetournee);
            if (SabotValide(w) && NombreCartes(Sabots[w].CartesRetournees) >= 1 && !Jeuautomatique(0, w))
                AfficheMessageJeu(Tx(TexteAucunePlace));
        }
    }
    if (FamilleAChoix(famille)) {
        if (Pointeur.Sabot >= 1) {
            AfficheMessageJeu(Tx(TexteChoixSansTalon));
            return;
        }
        ClicFamille();
    }
}

void TourneSabot(int sabot) {
    if (!SabotValide(sabot)) return;
    if (sabot == SabotDuTalonUnique()) {
        // Card by card: the next one may lie in the record below.
        for (int i = 0; i < Sabots[sabot].Carteretoune; ++i) {
            TransfererCartes(Sabots[sabot].Cartes, Sabots[sabot].CartesRetournees, 1);
            RangeTalonUnique();
        }
    } else {
        TransfererCartes(Sabots[sabot].Cartes, Sabots[sabot].CartesRetournees, Sabots[sabot].Carteretoune);
    }
    JoueSon(SonPose);
    Jeu.CoupAArchiver = true;
    ArchiveCoup();
    Jeu.EnvoisAttendus = true;
}

bool RecycleSabot(int sabot) {
    if (!SabotValide(sabot)) return false;
    TSabot& s = Sabots[sabot];
    if (const int refus = RefusAppui(sabot)) {
        Trace("Nombre maximum de rotations du Sabot atteints");
        AfficheMessageJeu(Tx(refus));
        return false;
    }
    if (ReglesNiveau.Sabots[sabot].Redonne) return Redonne(sabot);
    if (sabot == SabotDuTalonUnique()) {
        RecycleTalonUnique();
    } else {
        for (int c = CartesParPileMax; c >= 1; --c) {
            s.Cartes[53 - c] = s.CartesRetournees[c];
            s.CartesRetournees[c] = 0;
        }
    }
    --s.NombredeTour;
    return true;
}

int SonDePose(int type) {
    switch (type) {
        case VolRetourPlace:
        case VolRetourPile: return SonRefus;
        case VolDonne: return SonDonne;
        case VolDepose:
        case VolEnvoi:
        case VolEnvoiPile:
        case VolSousLaPile: return SonPose;
        default: return -1;
    }
}

void AtterrissageVol() {
    if (!VolCarte.Joue) {
        PoseCartes(VolCarte.TypeVol, VolCarte.Nombre, VolCarte.Carte);
        return;
    }
    VolCarte.Joue = false;
    if (const int son = SonDePose(VolCarte.TypeVol); son >= 0) JoueSon(son);
}

void PoseCartes(int type, int nombre, int carte) {
    if (const int son = SonDePose(type); son >= 0) JoueSon(son);
    PoseSansSon(type, nombre, carte);
}

void PoseSansSon(int type, int nombre, int carte) {
    // The turned card lies under its pile: no card is left uncovered, none goes home.
    if (type == VolSousLaPile) {
        GlisseSous(Coup.Destination, static_cast<TCarte>(carte));
        Enregistre();
        return;
    }
    switch (type) {
        case VolRetourPlace:
            if (PlaceValide(Paquet.PlaceSource))
                TransfererCartes(Paquet.Cartes, Emplacements[Paquet.PlaceSource].Cartes, Paquet.Nombre);
            break;
        case VolRetourPile:
            if (SabotValide(Paquet.SabotSource))
                TransfererCartes(Paquet.Cartes, Sabots[Paquet.SabotSource].CartesRetournees, Paquet.Nombre);
            break;
        case VolDepose:
            if (PlaceValide(Coup.Destination))
                TransfererCartes(Paquet.Cartes, Emplacements[Coup.Destination].Cartes, Paquet.Nombre);
            RendReste();
            break;
        case VolDonne:
            if (SabotValide(CurseurDonne.Sabot) && PlaceValide(CurseurDonne.Place))
                TransfererCartes(Sabots[CurseurDonne.Sabot].Cartes, Emplacements[CurseurDonne.Place].Cartes, 1);
            // A card brought in during play lands after the press that asked for it was recorded.
            if (!Jeu.DonneEnCours) RemplaceCoupCourant();
            break;
        case VolEnvoi:
            if (nombre == 1) {
                PoseCarteVolante(carte, PlaceValide(Coup.Source) ? &Emplacements[Coup.Source].Cartes : nullptr);
            } else {
                if (PlaceValide(Coup.Destination))
                    TransfererCartes(Paquet.Cartes, Emplacements[Coup.Destination].Cartes, Paquet.Nombre);
                RendReste();
            }
            break;
        case VolEnvoiPile:
            PoseCarteVolante(carte, SabotValide(Coup.Source) ? &Sabots[Coup.Source].CartesRetournees : nullptr);
            break;
        default:
            break;
    }
    // A card put back on the turned pile may have come from the record below it; the deal takes
    // the records one after the other and is spread once it ends.
    if (!Jeu.DonneEnCours) RangeTalonUnique();
    if (type != VolEnvoiPile) DecouvreDessus(Coup.Source);
    if (type == VolDepose || type == VolEnvoi || type == VolEnvoiPile) {
        RetirePaire(Coup.Destination);
        RangeSuitesCompletes();
        RemplitLesPlacesVides();
    }
    if (((type == VolDepose || type == VolEnvoi) && Coup.Source != Coup.Destination) || type == VolEnvoiPile) Enregistre();
    const int source = Paquet.PlaceSource;
    ViderPaquet();
    if (source >= 1) DecouvreDessus(source);
}
