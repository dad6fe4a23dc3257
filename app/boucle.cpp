// The frame loop of the main window, run by the 10 ms frame timer.
#include "app/boucle.h"

#include <cstdint>

#include "library/chargement.h"
#include "library/donne_gagnable.h"
#include "library/remises.h"
#include "library/statistiques.h"
#include "library/voyage.h"
#include "model/conseil.h"
#include "model/coups.h"
#include "model/donne.h"
#include "model/envois_auto.h"
#include "model/familles.h"
#include "model/score.h"
#include "model/table.h"
#include "model/vol.h"
#include "platform/fenetre.h"
#include "platform/horloge.h"
#include "platform/surface.h"
#include "render/affichage.h"
#include "render/carte_sous_pointeur.h"
#include "render/carte_voyage.h"
#include "render/cibles.h"
#include "render/widgets.h"
#include "screens/ecrans.h"

namespace {

constexpr std::uint64_t DureeImageDepart = 4000;
constexpr std::uint64_t DelaiApresTempsDepasse = 2000;

// Ticks are compared on 64 bits so that a start tick near the 32-bit limit cannot wrap the sum.
bool Depasse(std::uint64_t maintenant, std::uint32_t debut, std::uint64_t duree) {
    return maintenant > static_cast<std::uint64_t>(debut) + duree;
}

// Draws the table as the game stands, reading it only.
void DessineTable() {
    DessineFond();
    TrouveCarteSousPointeur();
    for (int s = 1; s <= NbSabots; ++s)
        if (Sabots[s].Existe) DessineSabot(s);
    for (int p = 1; p <= NbPlaces; ++p)
        if (Emplacements[p].Existe) DessinePlace(p);
    // While the packet flies, only the flying card stands for it.
    if (Paquet.EnMain && !VolCarte.EnVol) DessinePaquet();
}

// What moves on by itself between two frames: the deal, a choice to judge, the flying card, drawn
// where it is and landing when it has arrived.
void AvanceTable() {
    if (Etat.Donne.Differee)
        SuiteDonneGagnable();
    else if (Jeu.DonneEnCours)
        DistributionenCours();
    if (EnAttente.Actif) ResoudSelection();
    if (VolCarte.EnVol) {
        DessineVol();
        int x = 0;
        int y = 0;
        PositionVol(x, y);
        if (x == VolCarte.ArriveeX && y == VolCarte.ArriveeY) {
            VolCarte.EnVol = false;
            AtterrissageVol();
        }
    }
}

// One frame of the travel map: its picture, then what the traveller's landing or a pending press
// on a neighbour starts.
void CarteVoyage() {
    if (DessineCarteVoyage())
        ArriveeVoyageur();
    else
        DeplaceVoyageur();
}

// The frame may show the quit screen's picture or a result's: every screen counts, so that a
// screen given one of them later is covered too.
bool ImagesTardivesMontrees() {
    return Jeu.EcranCourant != AucunEcran || Jeu.PartieGagnee || Jeu.TempsDepasse || Etat.Voyage.Arrive ||
           Etat.Voyage.SansArgent;
}

}  // namespace

void DXTimer1Timer() {
    if (!plateforme::SurfacePrete()) return;
    ChargeInterfaceTardive(ImagesTardivesMontrees());
    const std::uint64_t maintenant = plateforme::MaintenantMs();

    if (Jeu.ImageDepart && Depasse(maintenant, Jeu.TickImageDepart, DureeImageDepart)) {
        Jeu.ImageDepart = false;
        ChargeFond(Jeu.NumeroFond);
    }
    if (Jeu.TempsDepasse && Depasse(maintenant, Jeu.TickTempsDepasse, DelaiApresTempsDepasse)) {
        // A journey game that is over ends its step, and this frame shows where that led: at rest
        // no other frame would come to show it.
        if (Etat.Voyage.PartieEnCours) {
            FinEtape();
        } else {
            Jeu.NomPartie.clear();
            RemiseAZero();
        }
    }
    if (Jeu.ImageDepart) {
        DessineFond();
        plateforme::Presente();
        return;
    }

    if (Etat.Voyage.CarteAffichee) {
        CarteVoyage();
        GereEcran(Jeu.EcranCourant);
        DessineFocus();
        plateforme::Presente();
        plateforme::DefinirCurseurMain(Jeu.FormeCurseur == CurseurMain);
        return;
    }
    // A move still shown by its flight ends the game only once the player has seen it land.
    if (!Jeu.NomPartie.empty() && !CoupEnVol()) VerifieVictoire();
    // A game won in this frame shows its result picture in this frame.
    if (ImagesTardivesMontrees()) ChargeInterfaceTardive(true);
    if (Jeu.PartieGagnee == Jeu.ScoreEnregistre) {
        DessineTable();
        AvanceTable();
    } else {
        PluieDeCartes();
    }
    // A landing in this frame may leave the next card free to go home.
    PoursuitEnvois();
    DessineImagesResultat();
    GereEcran(Jeu.EcranCourant);
    if (Etat.Message.Actif) DessineMessage();
    if (!Jeu.NomPartie.empty()) DessineLigneStatut();
    ExpireConseil();
    VerifieTemps(plateforme::MaintenantMs());
    SuitDonne();
    DessineFocus();
    if (Jeu.AfficheFPS) DessineFPS(plateforme::ImagesParSeconde());
    plateforme::Presente();
    plateforme::DefinirCurseurMain(Jeu.FormeCurseur == CurseurMain);
}
