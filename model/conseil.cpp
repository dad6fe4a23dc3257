// Automatic play on a right press and the hint series that walks through the legal moves.
#include "model/conseil.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "model/codes_niveau.h"
#include "model/conseil_texte.h"
#include "model/grille.h"
#include "model/jeu_horloge.h"
#include "model/message.h"
#include "model/paquet.h"
#include "model/regles.h"
#include "model/sens.h"
#include "model/son.h"
#include "model/table.h"
#include "model/talon_unique.h"
#include "model/talons.h"
#include "model/trace.h"
#include "model/vol.h"
#include "platform/horloge.h"

namespace {

constexpr int TexteDonnePerdue = 264;
constexpr int TexteAucunCoup = 52;

bool (*jugeDonnePerdue)() = nullptr;

// Each search resumes right after the last hint: only the source of that hint skips the
// destinations already shown; every later source is tried against every destination.
bool IndiceSabot() {
    TEtatConseil& c = EtatConseil;
    for (int s = std::max(c.SabotSource, 1); s <= NbSabots; ++s) {
        const int premiereDestination = s == c.SabotSource ? std::max(c.Destination, 1) : 1;
        for (int j = premiereDestination; j <= NbPlaces; ++j) {
            if (!Emplacements[j].Existe || !Sabots[s].Existe || SabotProlonge(s)) continue;
            const TPile& retournees = Sabots[s].CartesRetournees;
            if (NombreCartes(retournees) == 0) continue;
            Coup.Source = 0;  // the card comes from no place
            if (!AccepteCarte(j, CarteDessus(retournees)) || !PlaceDegagee(j)) continue;
            c.Destination = j;
            c.SabotSource = s;
            c.PlaceSource = 0;
            JoueSon(SonConseil);
            c.Tick = plateforme::MaintenantMs();
            return true;
        }
    }
    return false;
}

// The place a stock turns its cards onto: its top card plays as the turned pile's would.
bool PileDUnTalon(int place) {
    for (int s = 1; s <= NbSabots; ++s)
        if (Sabots[s].Existe && ReglesNiveau.Sabots[s].RetourneSur == place) return true;
    return false;
}

// Cards already on a foundation are never suggested as sources, save the top of a pile a stock
// turns onto, which holds the foundations' first slots in some games.
bool IndicePlace() {
    TEtatConseil& c = EtatConseil;
    for (int i = std::max(c.PlaceSource, 1); i <= NbPlaces; ++i) {
        if (i <= DernierePlaceFondation() && !PileDUnTalon(i)) continue;
        const int premiereDestination = i == c.PlaceSource ? std::max(c.Destination, 1) : 1;
        for (int j = premiereDestination; j <= NbPlaces; ++j) {
            if (i == j) continue;
            const TEmplacement& source = Emplacements[i];
            if (!source.Existe || !Emplacements[j].Existe) continue;
            if (!PlaceDegagee(i)) continue;
            const int n = NombreCartes(source.Cartes);
            if (n == 0 || !source.Clickable) continue;
            Coup.Source = i;
            if (!AccepteCarte(j, CarteDessus(source.Cartes)) || !PlaceDegagee(j)) continue;
            c.Destination = j;
            c.PlaceSource = i;
            c.PositionCarte = n - 1;
            JoueSon(SonConseil);
            c.Tick = plateforme::MaintenantMs();
            return true;
        }
    }
    return false;
}

// Turned piles first, then places; each search covers every source left in its phase, so a
// phase that finds nothing is over.
bool ChercheIndice() {
    TEtatConseil& c = EtatConseil;
    if (c.Phase == 1) {
        if (IndiceSabot()) return true;
        Trace("mode Sabot");
        c.SabotSource = 0;
        c.Destination = 0;
        c.Phase = 2;
    }
    if (c.Phase == 2) {
        if (IndicePlace()) return true;
        Trace("mode Places");
        c.PlaceSource = 0;
        c.Phase = 0;
    }
    return false;
}

// The single top card of place `place`, or of the turned pile of `sabot`, flies to place d; its
// landing carries the move out and records it.
void VoleCarteSeule(int place, int sabot, int d) {
    const Coin arrivee = DessusPlace(d);
    if (place >= 1) {
        Coup = TCoup{place, d};
        const Coin depart = DessusPlace(place);
        LanceVol(depart.x + 30, depart.y + 40, arrivee.x, arrivee.y, VolEnvoi, 1, CarteDessus(Emplacements[place].Cartes));
        return;
    }
    Coup = TCoup{sabot, d};
    LanceVol(Sabots[sabot].PositionX, Sabots[sabot].PositionY, arrivee.x, arrivee.y, VolEnvoiPile, 1,
             CarteDessus(Sabots[sabot].CartesRetournees));
}

}  // namespace

int PlaceCarte(int exclue, TCarte carte) {
    // As a player chooses: home first, then a card to build on, then an empty column, and a free
    // cell last, where the card blocks the most.
    const auto rang = [](int p) {
        const TEmplacement& e = Emplacements[p];
        if (p <= DernierePlaceFondation()) return 0;
        if (NombreCartes(e.Cartes) > 0) return 1;
        return e.CartesMax > 1 ? 2 : 3;
    };
    int choisie = 0;
    for (int i = 1; i <= NbPlaces; ++i) {
        if (i == exclue || !Emplacements[i].Existe || (choisie != 0 && rang(i) >= rang(choisie))) continue;
        if (AccepteCarte(i, carte) && PlaceDegagee(i)) choisie = i;
    }
    if (choisie != 0) Trace("Ya des places " + std::to_string(choisie));
    return choisie;
}

bool Jeuautomatique(int place, int sabot) {
    const int k = Pointeur.NbPris;
    Coup = TCoup{place, 0};
    if (place > NbPlaces || sabot > NbSabots) return false;
    if (place >= 1 && (!Emplacements[place].Clickable || NombreCartes(Emplacements[place].Cartes) == 0))
        return false;
    // A right press moves exactly what a drag could lift: face-up cards forming a run of the place.
    if (place >= 1 && (!PaquetVisible(place, k) || !PaquetSaisissable(k, place))) return false;
    if (sabot >= 1 && NombreCartes(Sabots[sabot].CartesRetournees) == 0) return false;

    int d = 0;
    if (place >= 1 && k == 1) d = PlaceCarte(place, CarteDessus(Emplacements[place].Cartes));
    if (sabot >= 1) d = PlaceCarte(0, CarteDessus(Sabots[sabot].CartesRetournees));
    if (place >= 1 && k > 1) {
        const int n = NombreCartes(Emplacements[place].Cartes);
        d = PlaceCarte(place, Emplacements[place].Cartes[n - k + 1]);
    }

    Coup = TCoup{0, 0};
    if (d == 0) JoueSon(SonRefus);

    if (place >= 1 && d >= 1 && k > 1) {
        Coup = TCoup{place, d};
        if (d != place) {
            Trace("depart plusieurs");
            // The flight leaves from the top card as the place showed it before the lift.
            const Coin depart = DessusPlace(place);
            ViderPaquet();
            PrendCartes(Emplacements[place].Cartes, k, 0, place);
            const Coin arrivee = DessusPlace(d);
            LanceVol(depart.x + 30, depart.y + 40, arrivee.x, arrivee.y, VolEnvoi, k, Paquet.Cartes[1]);
            return true;
        }
    }
    Trace("carteencours " + std::to_string(place) + " " + std::to_string(d));
    if (place >= 1 && d >= 1 && k == 1) {
        Coup = TCoup{place, d};
        if (d == place) return false;
        VoleCarteSeule(place, 0, d);
        return true;
    }
    if (sabot >= 1 && d >= 1) {
        VoleCarteSeule(0, sabot, d);
        return true;
    }
    return false;
}

int FondationQuiPrend(int place, int sabot) {
    TCarte carte = 0;
    if (place >= 1 && place <= NbPlaces) {
        // Only the top card, face up, of a place the player may take from.
        if (!Emplacements[place].Clickable || Pointeur.NbPris != 1 || !PaquetVisible(place, 1)) return 0;
        carte = CarteDessus(Emplacements[place].Cartes);
        sabot = 0;
    } else if (sabot >= 1 && sabot <= NbSabots) {
        carte = CarteDessus(Sabots[sabot].CartesRetournees);
        place = 0;
    }
    if (carte == 0) return 0;
    Pointeur.NbPris = 1;
    Coup = TCoup{place, 0};
    for (int f = 1; f <= std::min(DernierePlaceFondation(), NbPlaces); ++f)
        if (f != place && Emplacements[f].Existe && PlaceDegagee(f) && AccepteCarte(f, carte)) return f;
    Coup = TCoup{0, 0};
    return 0;
}

bool EnvoieAuxFondations(int place, int sabot) {
    const int f = FondationQuiPrend(place, sabot);
    if (f == 0) return false;
    if (place >= 1 && place <= NbPlaces) sabot = 0;
    VoleCarteSeule(place >= 1 && place <= NbPlaces ? place : 0, sabot, f);
    return true;
}

void DefinitJugeDonnePerdue(bool (*juge)()) { jugeDonnePerdue = juge; }

void Conseil() {
    AfficheMessageJeu("");
    TEtatConseil& c = EtatConseil;
    // Asked at the first press only: the presses that follow walk through the moves as before.
    if (!c.ConseilVisible && jugeDonnePerdue && !Jeu.NomPartie.empty() && !Jeu.PartieGagnee && jugeDonnePerdue()) {
        AfficheMessageJeu(Tx(TexteDonnePerdue));
        return;
    }
    // L'Horloge has a single move: the hint points at the pile to turn and says so; the next press
    // ends the series, as after the last move of any game.
    if (JeuHorloge()) {
        const int pile = PileARetourner();
        if (pile != 0 && !c.ConseilVisible) {
            c = TEtatConseil{.ConseilVisible = true, .Tick = plateforme::MaintenantMs(), .PlaceSource = pile,
                             .PositionCarte = NombreCartes(Emplacements[pile].Cartes) - 1};
            JoueSon(SonConseil);
            AfficheMessageJeu(Tx(TexteHorlogePileMarquee));
            return;
        }
        c.ConseilVisible = false;
        AfficheMessageJeu(Tx(TexteAucunCoup));
        return;
    }
    if (c.ConseilVisible) {
        ++c.Destination;
    } else {
        c.PositionCarte = 0;
        c.ConseilVisible = true;
        c.PlaceSource = 0;
        c.Destination = 0;
        c.SabotSource = 0;
        c.Phase = 1;
    }
    // Hints move single top cards, whatever the pointer would lift where it stands.
    const int prisSousPointeur = Pointeur.NbPris;
    Pointeur.NbPris = 1;
    const bool trouve = ChercheIndice();
    Pointeur.NbPris = prisSousPointeur;
    if (trouve) {
        // Said in words as well, for whoever does not see at once what the markers point at.
        const TCarte carte = c.PlaceSource > 0 ? CarteDessus(Emplacements[c.PlaceSource].Cartes)
                                               : CarteDessus(Sabots[c.SabotSource].CartesRetournees);
        AfficheMessageJeu(PhraseCoup(carte, c.Destination));
        return;
    }
    c.ConseilVisible = false;
    // No card to move: closing up the places may bring cards together.
    for (int s = 1; s <= NbSabots; ++s)
        if (Sabots[s].Existe && ReglesNiveau.Sabots[s].DonneRangee == DonneRangeeResserre && RefusAppui(s) == 0) {
            AfficheMessageJeu(Tx(TexteResserre));
            return;
        }
    AfficheMessageJeu(Tx(TexteAucunCoup));
}

void ExpireConseil() {
    if (EtatConseil.ConseilVisible &&
        static_cast<std::uint32_t>(plateforme::MaintenantMs() - EtatConseil.Tick) > 1500)
        EtatConseil.ConseilVisible = false;
}
