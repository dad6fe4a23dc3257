// Zooming a game's layout to the table's room.
#include "library/zoom_table.h"

#include <algorithm>
#include <cmath>

#include "model/table.h"
#include "model/talons.h"
#include "model/sens.h"

namespace {

// Cards a spread is given room for beyond those of the deal, so that the zoomed table seldom
// needs to tighten a column as the game goes on.
constexpr int CartesDeMarge = 3;
// Beyond this the cards are larger than a hand can take in at a glance.
constexpr double ZoomMax = 2.5;

struct Boite {
    double gauche = 1e9, haut = 1e9, droite = -1e9, bas = -1e9;
    void Ajoute(double x, double y, double l, double h) {
        gauche = std::min(gauche, x), haut = std::min(haut, y);
        droite = std::max(droite, x + l), bas = std::max(bas, y + h);
    }
};

int Zoome(int v, double origine, double zoom, double vers) {
    return static_cast<int>(std::lround(vers + (v - origine) * zoom));
}

}  // namespace

void ZoomeTable() {
    if (!Jeu.GrandesCartes) return;
    Boite b;
    for (int s = 1; s <= NbSabots; ++s) {
        const TSabot& sabot = Sabots[s];
        // A stock that only holds the deck for the deal is gone once it is dealt.
        if (!sabot.Existe || SabotDeDonneSeulement(s)) continue;
        // The stock and its turned pile beside it, fanned.
        const int eventail = 10 * std::max(sabot.Carteretoune - 1, 0);
        b.Ajoute(sabot.PositionX, sabot.PositionY - 6, 2 * sabot.Largeur + 10 + eventail + 6, sabot.Hauteur + 6);
    }
    for (int p = 1; p <= NbPlaces; ++p) {
        const TEmplacement& e = Emplacements[p];
        if (!e.Existe) continue;
        const int n = e.Sens >= 1 && e.Sens <= 8 ? e.NbCartes + CartesDeMarge : e.NbCartes;
        const Decalage d = DecalageSens(e.Sens, EcartDessin(std::min(n, 13)), std::max(n - 1, 0));
        b.Ajoute(e.PositionX, e.PositionY, e.Largeur, e.Hauteur);
        b.Ajoute(e.PositionX + d.dx, e.PositionY + d.dy, e.Largeur, e.Hauteur);
    }
    const double largeur = b.droite - b.gauche, hauteur = b.bas - b.haut;
    if (largeur <= 0 || hauteur <= 0) return;
    const double zoom = std::min({(DroiteTable - GaucheTable) / largeur, (BasTable - HautTable) / hauteur, ZoomMax});
    if (zoom <= 1) return;
    // The card size sets the zoom, so that a table saved enlarged finds it again from its cards.
    LargeurCarte = static_cast<int>(std::lround(71 * zoom));
    HauteurCarte = (LargeurCarte * 101 + 35) / 71;
    const auto largeurZoomee = [](int l) { return (l * LargeurCarte + 35) / 71; };
    const auto hauteurZoomee = [](int h) { return (h * HauteurCarte + 50) / 101; };
    // Centred across the room, from its top down.
    const double versX = GaucheTable + ((DroiteTable - GaucheTable) - largeur * zoom) / 2, versY = HautTable;
    for (int s = 1; s <= NbSabots; ++s) {
        TSabot& sabot = Sabots[s];
        sabot.PositionX = Zoome(sabot.PositionX, b.gauche, zoom, versX);
        sabot.PositionY = Zoome(sabot.PositionY - 6, b.haut, zoom, versY) + 6;
        sabot.Largeur = largeurZoomee(sabot.Largeur);
        sabot.Hauteur = hauteurZoomee(sabot.Hauteur);
    }
    for (int p = 1; p <= NbPlaces; ++p) {
        TEmplacement& e = Emplacements[p];
        e.PositionX = Zoome(e.PositionX, b.gauche, zoom, versX);
        e.PositionY = Zoome(e.PositionY, b.haut, zoom, versY);
        e.Largeur = largeurZoomee(e.Largeur);
        e.Hauteur = hauteurZoomee(e.Hauteur);
    }
    Etat.Zoom = (LargeurCarte * 1000 + 35) / 71;
    Etat.TableZoomee = true;
}
