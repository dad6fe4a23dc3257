// A move carried out at once through the same steps as the press, the release and the landing.
#include "model/joue_coup.h"

#include "model/codes_niveau.h"
#include "model/conseil.h"
#include "model/coups.h"
#include "model/decouvre.h"
#include "model/essai_coup.h"
#include "model/familles.h"
#include "model/historique.h"
#include "model/jeu_horloge.h"
#include "model/regles.h"
#include "model/son.h"
#include "model/table.h"
#include "model/talon_unique.h"
#include "model/talons.h"
#include "model/verifie_coup.h"
#include "model/vol.h"

namespace {

// A flight the move started (a card sent home, a card brought in) ends where it was going now.
void Atterrit() {
    if (!VolCarte.EnVol) return;
    VolCarte.EnVol = false;
    AtterrissageVol();
}

void Appuie(int sabot) {
    const int s = SabotPresse(sabot);
    if (AppuiTalonRegle(s)) return;
    if (NombreCartes(Sabots[s].Cartes) >= 1)
        TourneSabot(s);
    else
        RecycleSabot(s);
}

// The cards are lifted once: the check of the release is made with them in the hand, and a
// refused move puts them back.
bool Deplace(const TCoupJeu& coup) {
    if (!TableAuRepos() || !FamilleAPlaces(Niveau.Famille)) return false;
    {
        EssaiLevee essai;
        const RefusCapte silence;
        if (!LeveCoup(coup) || !PoseAcceptee(coup.destination)) return false;
        essai.Garde();
    }
    const int n = NombreCartes(Paquet.Cartes);
    AccepteCarte(coup.destination, Paquet.Cartes[static_cast<std::size_t>(n)]);  // names the destination
    JoueSon(SonDePose(VolDepose));
    DeposePaquet(coup.destination);
    return true;
}

// A card sent home or a card chosen: the press names its place and a pick of one card; the
// pointer itself stays where it is.
void Presse(const TCoupJeu& coup) {
    const TPointeur pointeur = Pointeur;
    Pointeur.Place = coup.place;
    Pointeur.NbPris = 1;
    if (coup.sorte == TCoupJeu::Sorte::Fondation)
        EnvoieAuxFondations(coup.place, coup.sabot);
    else if (JeuHorloge())
        RetourneHorloge(coup.place);
    else
        ClicFamille();
    Pointeur = pointeur;
}

}  // namespace

void DeposePaquet(int destination) {
    if (Paquet.PlaceSource > 0 && Paquet.PlaceSource != destination) DecouvreDessus(Paquet.PlaceSource);
    PoseSansSon(VolDepose, Paquet.Nombre, Paquet.Cartes[1]);
}

void RendPaquet() {
    if (Paquet.PlaceSource > 0)
        PoseSansSon(VolRetourPlace, Paquet.Nombre, Paquet.Cartes[1]);
    else if (Paquet.SabotSource > 0)
        PoseSansSon(VolRetourPile, Paquet.Nombre, Paquet.Cartes[1]);
}

bool JoueCoup(const TCoupJeu& coup) {
    if (coup.sorte == TCoupJeu::Sorte::Deplace) return Deplace(coup);
    if (!CoupAutorise(coup)) return false;
    switch (coup.sorte) {
        case TCoupJeu::Sorte::Appui:
            Appuie(coup.sabot);
            break;
        case TCoupJeu::Sorte::Deplace:
            break;
        case TCoupJeu::Sorte::Fondation:
        case TCoupJeu::Sorte::Choix:
            Presse(coup);
            break;
    }
    Atterrit();
    if (coup.sorte == TCoupJeu::Sorte::Choix && EnAttente.Actif) JugeSelection();
    return true;
}

bool LanceEnvoi(const TCoupJeu& coup, bool suite) {
    if (coup.sorte != TCoupJeu::Sorte::Fondation || !CoupAutorise(coup)) return false;
    Presse(coup);
    VolCarte.SuiteDuCoup = suite && VolCarte.EnVol;
    return VolCarte.EnVol;
}

bool AnnuleCoup() {
    if (Jeu.CoupCourant <= 1 || !TableAuRepos()) return false;
    AvantArriere(HistoriqueArriere);
    return true;
}

bool RefaitCoup() {
    if (Jeu.CoupCourant >= Jeu.NbCoups || !TableAuRepos()) return false;
    AvantArriere(HistoriqueAvant);
    return true;
}
