// The check of a move: the press and the release a player would make, tried and put back.
#include "model/verifie_coup.h"

#include "model/codes_niveau.h"
#include "model/conseil.h"
#include "model/essai_coup.h"
#include "model/jeu_horloge.h"
#include "model/message.h"
#include "model/regles.h"
#include "model/table.h"
#include "model/talon_unique.h"
#include "model/talons.h"

namespace {

bool PlaceValide(int p) { return p >= 1 && p <= NbPlaces; }
bool SabotValide(int s) { return s >= 1 && s <= NbSabots; }

bool Refuse(int texte) {
    AfficheMessageJeu(Tx(texte));
    return false;
}

bool AppuiAutorise(int sabot) {
    if (FamilleAChoix(Niveau.Famille)) return Refuse(TexteChoixSansTalon);
    if (!SabotValide(sabot) || !Sabots[sabot].Existe || SabotInerte(sabot)) return false;
    const int s = SabotPresse(sabot);
    if (!SabotValide(s)) return false;
    const int refus = RefusAppui(s);
    return refus == 0 || Refuse(refus);
}

bool FondationAutorisee(const TCoupJeu& coup) {
    if (PlaceValide(coup.place)) {
        if (!Emplacements[coup.place].Existe || !PlaceDegagee(coup.place)) return false;
    } else if (!SabotValide(coup.sabot) || !Sabots[coup.sabot].Existe || !PileRetourneeUtilisee(coup.sabot)) {
        return false;
    }
    const TPointeur pointeur = Pointeur;
    const TCoup courant = Coup;
    Pointeur.NbPris = 1;
    const int f = FondationQuiPrend(coup.place, coup.sabot);
    Pointeur = pointeur;
    Coup = courant;
    return f != 0 || Refuse(TexteAucunePlace);
}

bool ChoixAutorise(int place) {
    return PlaceValide(place) && Emplacements[place].Existe && Emplacements[place].Cartes[1] != 0 &&
           PlaceDegagee(place) && !EnAttente.Actif;
}

bool HorlogeAutorise(int place) {
    const int refus = RefusHorloge(place);
    return refus == 0 || Refuse(refus);
}

bool Autorise(const TCoupJeu& coup) {
    if (!TableAuRepos()) return false;
    switch (coup.sorte) {
        case TCoupJeu::Sorte::Appui:
            return AppuiAutorise(coup.sabot);
        case TCoupJeu::Sorte::Deplace: {
            if (!FamilleAPlaces(Niveau.Famille)) return false;
            const EssaiLevee essai;
            // A place that a card lies over is out of the pointer's reach: no rule speaks for it.
            return LeveCoup(coup) && PlaceDegagee(coup.destination) && PoseAcceptee(coup.destination);
        }
        case TCoupJeu::Sorte::Fondation:
            return FamilleAPlaces(Niveau.Famille) && FondationAutorisee(coup);
        case TCoupJeu::Sorte::Choix:
            if (JeuHorloge()) return PlaceValide(coup.place) && HorlogeAutorise(coup.place);
            return FamilleAChoix(Niveau.Famille) && ChoixAutorise(coup.place);
    }
    return false;
}

}  // namespace

bool CoupAutorise(const TCoupJeu& coup, std::string* refus) {
    const RefusCapte capte;
    const bool autorise = Autorise(coup);
    if (refus != nullptr) *refus = autorise ? std::string() : capte.Texte();
    return autorise;
}
