// Pointer handlers of the main window: hover, press routing and drag-and-drop.
#include "app/pointeur.h"

#include "library/chargement.h"
#include "library/remises.h"
#include "library/voyage.h"
#include "model/codes_niveau.h"
#include "model/conseil.h"
#include "model/coups.h"
#include "model/decouvre.h"
#include "model/jeu_horloge.h"
#include "model/joue_coup.h"
#include "model/regles.h"
#include "model/score.h"
#include "model/sens.h"
#include "model/table.h"
#include "model/talons.h"
#include "model/vol.h"
#include "render/carte_sous_pointeur.h"
#include "render/widgets.h"
#include "platform/horloge.h"
#include "screens/ecrans.h"

namespace {

void ViderSurvol() {
    Pointeur.Sabot = 0;
    Pointeur.PileRetournee = 0;
    Pointeur.Place = 0;
    Pointeur.NbPris = 0;
}

// Stock bodies and their turned piles; the edges themselves are outside (strict comparisons).
bool SurvoleSabot(int x, int y) {
    for (int s = 1; s <= NbSabots; ++s) {
        const TSabot& sabot = Sabots[s];
        if (!sabot.Existe || SabotInerte(s)) continue;
        const bool hauteurOk = sabot.PositionY < y && y < sabot.PositionY + sabot.Hauteur;
        if (sabot.PositionX < x && x < sabot.PositionX + sabot.Largeur && hauteurOk) {
            Jeu.FormeCurseur = CurseurMain;
            Pointeur.Sabot = s;
            return true;
        }
        const int gauche = sabot.PositionX + sabot.Largeur + 10;
        if (PileRetourneeUtilisee(s) && gauche < x && x < sabot.PositionX + 2 * sabot.Largeur + 10 && hauteurOk) {
            Jeu.FormeCurseur = NombreCartes(sabot.CartesRetournees) > 0 ? CurseurMain : CurseurFleche;
            Pointeur.PileRetournee = s;
            return true;
        }
    }
    return false;
}

// Higher-numbered places lie on top, so they are tried first.
void SurvolePlace() {
    for (int p = NbPlaces; p >= 1; --p) {
        if (!Emplacements[p].Existe) continue;
        if (SurPlace(p) && PlaceDegagee(p)) {
            Pointeur.Place = p;
            const bool prenable = (NombreCartes(Emplacements[p].Cartes) > 0 && Emplacements[p].Clickable) ||
                                  p == PileARetourner();
            Jeu.FormeCurseur = prenable ? CurseurMain : CurseurFleche;
            return;
        }
    }
}

// What lies under the pointer at its current position, worked out from the table as it is now.
void Survole() {
    ViderSurvol();
    if (Jeu.PartieGagnee || Jeu.TempsDepasse) return;
    TrouveCarteSousPointeur();
    if (SurvoleSabot(Pointeur.X, Pointeur.Y)) return;
    SurvolePlace();
}

// A press after the end of a game acknowledges it; the table is emptied for the next one, or a
// journey goes on from its game. True when the press has been used up.
bool TermineFinDePartie() {
    if (Jeu.PartieGagnee && !Jeu.ScoreEnregistre) {
        Jeu.ScoreEnregistre = true;
        Etat.HorlogeActive = false;
        CalculeScore();
        Jeu.NomPartie.clear();
    }
    if (Jeu.TempsDepasse && !Etat.Voyage.PartieEnCours) {
        Jeu.NomPartie.clear();
        Jeu.PartieGagnee = false;
    }
    if (!Jeu.PartieGagnee && !Jeu.TempsDepasse) return false;
    if (Etat.Voyage.PartieEnCours) {
        FinEtape();
        return true;
    }
    RemiseAZero();
    return false;
}

// The base card of the packet: the one that would lie on the destination's top card.
TCarte CarteDeBase() {
    const int n = NombreCartes(Paquet.Cartes);
    return n > 0 ? Paquet.Cartes[static_cast<std::size_t>(n)] : TCarte{0};
}

// The press on the table as the hover state stands.
void AppuiSurSurvol(int bouton) {
    // A press while a packet is still held (its release went to another window, or a second
    // button) would lift new cards over it and lose it; the next release puts it down.
    if (VolCarte.EnVol || Paquet.EnMain) return;
    if (TermineFinDePartie()) return;
    Jeu.ModeClic = ModeClicAucun;
    if (!Jeu.DonneEnCours) ClicTable(bouton);
}

}  // namespace

bool SurPlace(int p) {
    const TEmplacement& place = Emplacements[p];
    if (p == Pointeur.PlaceCarte) {
        const int n = NombreCartes(place.Cartes);
        Pointeur.NbPris = n - Pointeur.PositionCarte;
        if (Pointeur.NbPris >= 1 && PaquetSaisissable(Pointeur.NbPris, p)) return true;
        Pointeur.NbPris = 0;
        return false;
    }
    const int x = Pointeur.X;
    const int y = Pointeur.Y;
    return place.PositionX <= x && x < place.PositionX + place.Largeur && place.PositionY <= y &&
           y < place.PositionY + place.Hauteur;
}

void DXMouseMove(int x, int y) {
    Jeu.FormeCurseur = CurseurFleche;
    if (VolCarte.EnVol) return;
    Pointeur.X = x;
    Pointeur.Y = y;
    if (Jeu.EcranCourant != AucunEcran) return;
    Survole();
}

void DXMouseWheel(int crans) {
    if (Jeu.EcranCourant != AucunEcran) DefileListeSurvolee(crans);
}

void DXMouseDown(int bouton) {
    if (VolCarte.EnVol || Paquet.EnMain) return;
    if (Jeu.ImageDepart) {
        Jeu.ImageDepart = false;
        ChargeFond(Jeu.NumeroFond);
    }
    // The open screen or the toolbar acts on the press at its next pass (the widgets read the
    // click state). The toolbar is tested at the press itself, not as the last frame saw it.
    if (Jeu.EcranCourant != AucunEcran || SurBarreOutils()) {
        Jeu.ModeClic = ModeClicGauche;
        Etat.EtatClic = 1;
        Jeu.TickAppui = plateforme::MaintenantMs();
        return;
    }
    // The travel map takes the press as a request to move to the cell under the pointer.
    if (Etat.Voyage.CarteAffichee) {
        Etat.Voyage.DeplacementDemande = 1;
        return;
    }
    // The press acts on what lies under the pointer now: the table may have changed since the
    // last movement (a landing, an undo) and a tap may come with no movement at all.
    Survole();
    AppuiSurSurvol(bouton);
}

bool DXDoubleClic(int x, int y) {
    if (Jeu.EcranCourant != AucunEcran || Etat.Voyage.CarteAffichee || Jeu.DonneEnCours || !FamilleAPlaces(Niveau.Famille))
        return false;
    // The first click put its card back with a short flight, which may still be showing it.
    if (VolCarte.EnVol) {
        VolCarte.EnVol = false;
        AtterrissageVol();
    }
    DXMouseMove(x, y);
    if (SurBarreOutils() || Paquet.EnMain || Jeu.PartieGagnee || Jeu.TempsDepasse) return false;
    return EnvoieAuxFondations(Pointeur.Place, Pointeur.PileRetournee);
}

void DXMouseUp(int /*bouton*/) {
    if (Jeu.DonneEnCours || VolCarte.EnVol) return;
    // A held scroll button repeats until the release; any other press was one action.
    if (Jeu.EcranCourant != AucunEcran) {
        if (Etat.DefilementDemande) {
            Jeu.ModeClic = ModeClicAucun;
            Etat.EtatClic = 0;
        }
        return;
    }
    if (!Paquet.EnMain || NombreCartes(Paquet.Cartes) == 0) return;

    // The move is carried out at the release; the flight that follows only shows it.
    const int destination = Pointeur.Place;
    const int carteVolante = Paquet.Cartes[1];
    const int nombre = Paquet.Nombre;
    if (destination == 0 || !AccepteCarte(destination, CarteDeBase())) {
        const int place = Paquet.PlaceSource;
        const int sabot = Paquet.SabotSource;
        if (place > 0) {
            const Coin arrivee = DessusPlace(place);
            LanceVol(Pointeur.X, Pointeur.Y, arrivee.x, arrivee.y, VolRetourPlace, nombre, carteVolante);
            MontreVol(place, 0, NombreCartes(Emplacements[place].Cartes));
        } else if (sabot > 0) {
            LanceVol(Pointeur.X, Pointeur.Y, Sabots[sabot].PositionX, Sabots[sabot].PositionY, VolRetourPile, 1,
                     carteVolante);
            MontreVol(0, sabot, NombreCartes(Sabots[sabot].CartesRetournees));
        }
        RendPaquet();
        if (Coup.Source == Coup.Destination) Jeu.TexteStatut.clear();
        return;
    }
    const Coin arrivee = DessusPlace(destination);
    LanceVol(Pointeur.X, Pointeur.Y, arrivee.x, arrivee.y, VolDepose, nombre, carteVolante);
    MontreVol(destination, 0, NombreCartes(Emplacements[destination].Cartes));
    DeposePaquet(destination);
}
