// Stocks, places, the dragged packet and the flying card, drawn from the model every frame.
#include "library/collections.h"
#include "model/codes_niveau.h"
#include "model/jeu_horloge.h"
#include "model/table.h"
#include "model/talons.h"
#include "model/vol.h"
#include "platform/surface.h"
#include "render/affichage.h"
#include "model/sens.h"

namespace {

constexpr int ImageMarqueur = 0;     // face slot 0: hint marker and drop shadow
constexpr int ImageSlotSabot = 15;   // slot picture under both piles of a stock

bool SabotValide(int n) { return n >= 1 && n <= NbSabots; }
bool PlaceValide(int n) { return n >= 1 && n <= NbPlaces; }

// A heap fanned over an earlier one along a row or a column, as completed suits laid in a corner
// are: while empty it shows no slot, so that the fan shows one slot, its first, and the suits
// spread from it instead of lying under the outlines of the places still to fill.
bool SlotCacheParEventail(int n) {
    const TEmplacement& e = Emplacements[n];
    if (e.Sens != SensAucun) return false;
    for (int k = 1; k < n; ++k) {
        const TEmplacement& a = Emplacements[k];
        if (!a.Existe || a.Sens != SensAucun || (a.PositionX == e.PositionX) == (a.PositionY == e.PositionY)) continue;
        if (a.PositionX < e.PositionX + LargeurCarte && e.PositionX < a.PositionX + LargeurCarte &&
            a.PositionY < e.PositionY + HauteurCarte && e.PositionY < a.PositionY + HauteurCarte)
            return true;
    }
    return false;
}

}  // namespace

void DessineSabot(int n) {
    if (!plateforme::SurfacePrete() || !SabotValide(n) || SabotInerte(n)) return;
    const TSabot& s = Sabots[n];
    const int xRetournees = s.PositionX + s.Largeur + 10;
    // A stock that only holds the deck for the deal shows that deck, never slots to turn.
    const bool tournable = !SabotDeDonneSeulement(n);
    if (tournable && PileRetourneeUtilisee(n)) AfficheEmplacement(xRetournees, s.PositionY, ImageSlotSabot);
    if (tournable) AfficheEmplacement(s.PositionX, s.PositionY, ImageSlotSabot);

    // One layer per ten cards, each one pixel right and up, so a thick stock looks thick.
    const int c = NombreCartes(s.Cartes);
    if (c >= 1)
        for (int b = 1; b <= c / 10 + 1; ++b) AfficheDos(s.PositionX + b, s.PositionY - b);

    // The last Carteretoune turned cards fan out to the right in 10-pixel strips, top card leftmost.
    const int w = RetourneesMontrees(n);
    for (int b = 1; b <= w / 10 + 1; ++b)
        for (int k = s.Carteretoune - 1; k >= 0; --k) {
            const int position = w - k;
            if (position < 1 || position > CartesParPileMax) continue;
            AfficheCarte(xRetournees + b + 10 * k, s.PositionY - b, s.CartesRetournees[static_cast<std::size_t>(position)]);
        }

    if (EtatConseil.ConseilVisible && EtatConseil.SabotSource == n)
        AfficheCarte(s.PositionX + s.Largeur + 12 + w / 10, s.PositionY - 2 - w / 10, ImageMarqueur);
}

void DessinePlace(int n) {
    if (!plateforme::SurfacePrete() || !PlaceValide(n)) return;
    const TEmplacement& e = Emplacements[n];
    const int c = CartesMontrees(n);

    if (e.Visible && !SlotCacheParEventail(n)) AfficheEmplacement(e.PositionX, e.PositionY, e.Preums);
    const bool destination = EtatConseil.ConseilVisible && EtatConseil.Destination == n;
    const bool source = EtatConseil.ConseilVisible && EtatConseil.PlaceSource == n;
    if (destination && c == 0) AfficheCarte(e.PositionX, e.PositionY, ImageMarqueur);
    // In L'Horloge the pile to press is always marked: the player has no other move to find.
    const int marquee = source ? EtatConseil.PositionCarte : (!VolCarte.EnVol && n == PileARetourner() ? c - 1 : -1);

    if (!e.Existe) return;
    const int ecart = EcartPlace(n, c);
    for (int i = 0; i < c; ++i) {
        const Decalage d = DecalageSens(e.Sens, ecart, i);
        const int x = e.PositionX + d.dx;
        const int y = e.PositionY + d.dy;
        const int position = i + 1;
        if (e.Visibilite(position))
            AfficheCarte(x, y, e.Cartes[static_cast<std::size_t>(position)]);
        else
            AfficheDos(x, y);

        if (i == marquee || (destination && i == c - 1))
            AfficheCarte(x, y, ImageMarqueur);
    }
}

void DessinePaquet() {
    if (!plateforme::SurfacePrete() || VolCarte.EnVol) return;
    int s = 0;
    int sens = SensAucun;
    if (PlaceValide(Paquet.PlaceSource)) {
        s = EcartPlace(Paquet.PlaceSource);
        sens = Emplacements[Paquet.PlaceSource].Sens;
    }
    if (Paquet.SabotSource > 0) {
        // A packet from a turned pile fans like the pile itself.
        sens = SensDroite;
        s = 10;
    }

    const int x0 = Pointeur.X - LargeurCarte / 2 - s;
    const int y0 = Pointeur.Y - HauteurCarte / 2;
    const int nombre = Paquet.Nombre < 0 ? 0 : (Paquet.Nombre > CartesParPileMax ? CartesParPileMax : Paquet.Nombre);

    // A packet lifted from a heap is carried as a single pile, without the heap's drift.
    const auto pas = [&](int j) { return sens == SensAucun ? Decalage{} : DecalageSens(sens, s, j); };
    // Every shadow first, so that no shadow falls on a card of the packet.
    for (int j = 0; j < nombre; ++j) {
        const Decalage d = pas(j);
        AfficheOmbre(x0 + d.dx + s, y0 + d.dy + s);
    }
    for (int j = 0; j < nombre; ++j) {
        const Decalage d = pas(j);
        const TCarte carte = Paquet.Cartes[static_cast<std::size_t>(nombre - j)];
        if (carte != 0) AfficheCarte(x0 + d.dx, y0 + d.dy, carte);
    }
}

void DessineVol() {
    if (!plateforme::SurfacePrete()) return;
    int x = 0;
    int y = 0;
    PositionVol(x, y);
    if (VolCarte.Carte >= 1)
        AfficheCarte(x, y, VolCarte.Carte);
    else
        AfficheDos(x, y);
}
