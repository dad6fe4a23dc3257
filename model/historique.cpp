// Whole-table snapshots for undo and redo, in one array reserved at start-up so play never allocates.
#include "model/historique.h"

#include <array>
#include <string>

#include "model/familles.h"
#include "model/trace.h"
#include "platform/encodage.h"

namespace {

// A ring: when all 400 are taken, a new move drops the oldest snapshot by moving the start.
std::array<TTableau, HistoriqueMax> instantanes;
int premier = 0;  // slot of snapshot 1

void Restaure(int n) {
    Etat.Table = Historique(n);
    // The chosen cards of a memory or sums game are part of the table; what the next press
    // depends on besides them follows from them.
    RetablitSelection();
}

}  // namespace

TTableau& Historique(int n) {
    if (n < 1) n = 1;
    if (n > HistoriqueMax) n = HistoriqueMax;
    return instantanes[static_cast<std::size_t>((premier + n - 1) % HistoriqueMax)];
}

void ArchiveCoup() {
    if (!Jeu.CoupAArchiver) {
        Trace("Rien a archiver");
        return;
    }
    Jeu.CoupAArchiver = false;
    if (Jeu.NbCoups <= 0) premier = 0;
    // A move after going back abandons the snapshots after the current one.
    if (Jeu.CoupCourant != Jeu.NbCoups) Jeu.NbCoups = Jeu.CoupCourant;
    if (Jeu.NbCoups >= HistoriqueMax) {
        premier = (premier + 1) % HistoriqueMax;
        Jeu.NbCoups = HistoriqueMax - 1;
    }
    ++Jeu.NbCoups;
    Jeu.CoupCourant = Jeu.NbCoups;
    Historique(Jeu.NbCoups) = Etat.Table;
    Trace("Coup : " + std::to_string(Jeu.NbCoups) + plateforme::Utf8VersCp1252(" / Archivé"));
}

int CoupsJoues() { return Jeu.CoupCourant > 1 ? Jeu.CoupCourant - 1 : 0; }

void RemplaceCoupCourant() {
    if (Jeu.CoupCourant >= 1) Historique(Jeu.CoupCourant) = Etat.Table;
}

void AvantArriere(int sens) {
    // A card in the air or in the hand has left the table; restoring under it would duplicate it.
    if (VolCarte.EnVol || Paquet.EnMain) return;
    // Going back or forth ends what was following the last move: the table shown stays as it was.
    Jeu.EnvoisAttendus = false;
    Jeu.FinEnCours = false;
    if (sens == HistoriqueAvant) {
        if (Jeu.CoupCourant < Jeu.NbCoups) {
            ++Jeu.CoupCourant;
            Restaure(Jeu.CoupCourant);
        }
    } else {
        ++Jeu.NbRetours;
        if (Jeu.CoupCourant > 1) {
            --Jeu.CoupCourant;
            Restaure(Jeu.CoupCourant);
        }
    }
    Trace("Retour sur Coup : " + std::to_string(Jeu.CoupCourant) + " / " + std::to_string(Jeu.NbCoups));
}
