// L'Horloge: which pile is turned next, read off the table itself, and the card slid under its rank's pile.
#include "model/jeu_horloge.h"

#include "model/codes_niveau.h"
#include "model/message.h"
#include "model/sens.h"
#include "model/son.h"
#include "model/table.h"
#include "model/vol.h"

namespace {

int Cachees(const TEmplacement& e) {
    int n = 0;
    for (int i = 1; i <= NombreCartes(e.Cartes); ++i) n += e.Visibilite(i) ? 0 : 1;
    return n;
}

}  // namespace

bool JeuHorloge() { return ReglesNiveau.Horloge != 0 && FamilleAPlaces(Niveau.Famille); }

// No record says which pile is next, so undo, saved games and a position typed in need none: each
// card turned went under the pile of its rank, which was turned next. So every pile has given one
// card for each card it received, save the pile to turn, which received one more, and the pile
// turned first, which gave one more than it received until it is to be turned again.
int PileARetourner() {
    if (!JeuHorloge() || Jeu.DonneEnCours) return 0;
    for (int p = 1; p <= PilesHorloge; ++p) {
        const TEmplacement& e = Emplacements[p];
        if (!e.Existe) continue;
        const int cachees = Cachees(e);
        const int recues = NombreCartes(e.Cartes) - cachees;
        const int donnees = e.NbCartes - cachees;
        if (recues == donnees + (p == ReglesNiveau.Horloge ? 0 : 1)) return cachees > 0 ? p : 0;
    }
    return 0;
}

int RefusHorloge(int place) {
    const int pile = PileARetourner();
    if (pile == 0) return TexteHorlogePerdue;
    return place == pile ? 0 : TexteHorlogePileMarquee;
}

void RetourneHorloge(int place) {
    TEmplacement& e = Emplacements[place];
    const int n = NombreCartes(e.Cartes);
    const TCarte carte = e.Cartes[static_cast<std::size_t>(n)];
    const int rang = ValeurCarte(carte);
    if (n == 0 || rang < 1 || rang > PilesHorloge) return;
    const Decalage d = DecalageSens(e.Sens, EcartPlace(place), n - 1);
    // The card leaves its pile as it is turned: the pile is drawn without it during the flight.
    DepilerCarte(e.Cartes);
    Coup = TCoup{place, rang};
    JoueSon(SonDonne);
    const TEmplacement& arrivee = Emplacements[rang];
    LanceVol(e.PositionX + d.dx + LargeurCarte / 2, e.PositionY + d.dy + HauteurCarte / 2, arrivee.PositionX,
             arrivee.PositionY, VolSousLaPile, 1, carte);
}

void GlisseSous(int place, TCarte carte) {
    if (place < 1 || place > NbPlaces) return;
    TEmplacement& e = Emplacements[place];
    const int n = NombreCartes(e.Cartes);
    if (n >= CartesParPileMax) return;
    for (int i = n; i >= 1; --i) {
        e.Cartes[static_cast<std::size_t>(i + 1)] = e.Cartes[static_cast<std::size_t>(i)];
        e.DefinirVisibilite(i + 1, e.Visibilite(i));
    }
    e.Cartes[1] = carte;
    e.DefinirVisibilite(1, true);
    if (PileARetourner() == 0 && CartesCacheesHorloge() > 0) AfficheMessageJeu(Tx(TexteHorlogePerdue));
}

int CartesCacheesHorloge() {
    int n = 0;
    for (int p = 1; p <= NbPlaces; ++p)
        if (Emplacements[p].Existe) n += Cachees(Emplacements[p]);
    return n;
}
