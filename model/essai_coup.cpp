// Lifts tried and put back, and rule texts caught, for checking and listing moves.
#include "model/essai_coup.h"

#include "model/paquet.h"
#include "model/regles.h"
#include "model/talon_unique.h"
#include "model/talons.h"

namespace {

bool PlaceValide(int p) { return p >= 1 && p <= NbPlaces; }
bool SabotValide(int s) { return s >= 1 && s <= NbSabots; }

}  // namespace

bool TableAuRepos() {
    return !Jeu.DonneEnCours && !VolCarte.EnVol && !Paquet.EnMain && !Jeu.PartieGagnee && !Jeu.TempsDepasse;
}

EssaiLevee::EssaiLevee() : table_(Etat.Table), paquet_(Paquet), coup_(Coup) {}

EssaiLevee::~EssaiLevee() {
    if (garde_) return;
    Etat.Table = table_;
    Paquet = paquet_;
    Coup = coup_;
}

RefusCapte::RefusCapte()
    : message_(Etat.Message), modeClic_(Jeu.ModeClic), conseilVisible_(EtatConseil.ConseilVisible) {
    // A rule speaks only to a player's own press, never during automatic play or a hint.
    Jeu.ModeClic = ModeClicAucun;
    EtatConseil.ConseilVisible = false;
    Etat.Message.Texte.clear();
}

RefusCapte::~RefusCapte() {
    Etat.Message = message_;
    Jeu.ModeClic = modeClic_;
    EtatConseil.ConseilVisible = conseilVisible_;
}

std::string RefusCapte::Texte() const { return Etat.Message.Texte; }

bool LeveCoup(const TCoupJeu& coup) {
    if (coup.sorte != TCoupJeu::Sorte::Deplace) return false;
    if (coup.place == 0) {
        // The pointer finds a turned pile only beside a stock that turns its cards there.
        const int s = coup.sabot;
        if (!SabotValide(s) || !Sabots[s].Existe || SabotInerte(s) || !PileRetourneeUtilisee(s) || coup.nombre != 1)
            return false;
        const int w = SabotPresse(s);
        if (!SabotValide(w)) return false;
        PrendCartes(Sabots[w].CartesRetournees, 1, w, 0);
        RangeTalonUnique();
        // The lifted card comes from no place.
        if (Paquet.EnMain) Coup.Source = 0;
        return Paquet.EnMain;
    }
    const int p = coup.place;
    if (!PlaceValide(p) || !Emplacements[p].Existe || !PlaceDegagee(p)) return false;
    if (!ComptageValide(p, coup.nombre) || !Emplacements[p].Clickable || !PaquetSaisissable(coup.nombre, p)) return false;
    Coup = TCoup{p, 0};
    PrendCartes(Emplacements[p].Cartes, coup.nombre, 0, p);
    return Paquet.EnMain;
}

bool PoseAcceptee(int destination) {
    if (!PlaceValide(destination) || !Emplacements[destination].Existe || destination == Paquet.PlaceSource) return false;
    const int n = NombreCartes(Paquet.Cartes);
    // The release finds only a place that no card lies over, with the packet off the table; the
    // rules of the place are the quicker to ask.
    return n > 0 && AccepteCarte(destination, Paquet.Cartes[static_cast<std::size_t>(n)]) && PlaceDegagee(destination);
}
