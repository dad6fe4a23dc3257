// Whole-table snapshots for undo and redo, in one array reserved at start-up so play never allocates.
#include "model/historique.h"

#include <algorithm>
#include <array>
#include <string>

#include "model/trace.h"
#include "platform/encodage.h"

namespace {
std::array<TTableau, HistoriqueMax> instantanes;
}

TTableau& Historique(int n) {
    return instantanes[static_cast<std::size_t>(std::clamp(n, 1, HistoriqueMax) - 1)];
}

void ArchiveCoup() {
    if (Jeu.NbCoups > HistoriqueMax - 1 || Jeu.CoupCourant > HistoriqueMax - 1) return;
    if (!Jeu.CoupAArchiver) {
        Trace("Rien a archiver");
        return;
    }
    Jeu.CoupAArchiver = false;
    if (Jeu.CoupCourant != Jeu.NbCoups) Jeu.NbCoups = Jeu.CoupCourant;
    ++Jeu.NbCoups;
    Jeu.CoupCourant = Jeu.NbCoups;
    Historique(Jeu.NbCoups) = Etat.Table;
    Trace("Coup : " + std::to_string(Jeu.NbCoups) + plateforme::Utf8VersCp1252(" / Archivé"));
}

void AvantArriere(int sens) {
    if (sens == 1) {
        if (Jeu.CoupCourant < HistoriqueMax - 1 && Jeu.CoupCourant <= Jeu.NbCoups - 1) {
            ++Jeu.CoupCourant;
            Etat.Table = Historique(Jeu.CoupCourant);
        }
    } else {
        ++Jeu.NbRetours;
        if (Jeu.CoupCourant > 1) {
            --Jeu.CoupCourant;
            Etat.Table = Historique(Jeu.CoupCourant);
        }
    }
    Trace("Retour sur Coup : " + std::to_string(Jeu.CoupCourant) + " / " + std::to_string(Jeu.NbCoups));
}
