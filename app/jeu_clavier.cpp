// Keyboard play through the pointer handlers: the focus gives a point on the surface, a key presses there.
#include "app/jeu_clavier.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/pointeur.h"
#include "model/jeu_horloge.h"
#include "model/table.h"
#include "model/talon_unique.h"
#include "model/terminer.h"
#include "model/trace.h"
#include "platform/fenetre.h"
#include "render/cibles.h"
#include "model/sens.h"
#include "render/widgets.h"
#include "screens/ecrans.h"

namespace {

constexpr int Tab = 0x09, Entree = 0x0D, Echap = 0x1B, Espace = 0x20;
constexpr int F1 = 0x70;
constexpr int Gauche = 0x25, Haut = 0x26, Droite = 0x27, Bas = 0x28;
constexpr int ToucheA = 'A', ToucheD = 'D', ToucheH = 'H', ToucheN = 'N', ToucheQ = 'Q', ToucheS = 'S', ToucheT = 'T', ToucheY = 'Y',
              ToucheZ = 'Z';
constexpr int SorteSabot = 1, SortePile = 2, SortePlace = 3, SorteWidget = 4;
constexpr int BoutonGauche = 0, BoutonDroit = 1;
// Places whose tops lie within this many pixels of each other are one row for the keyboard.
constexpr int HauteurRangee = 50;

struct Element {
    int sorte = 0, numero = 0;
    CibleEcran cible;
};

// Stocks with their turned piles, places, and the widgets of the last screen pass.
std::array<Element, 2 * NbSabots + NbPlaces + 160> anneau;
int tailleAnneau = 0;
bool relacheEnAttente = false;

void Ajoute(const Element& e) {
    if (tailleAnneau < static_cast<int>(anneau.size())) anneau[static_cast<std::size_t>(tailleAnneau++)] = e;
}

int Cartes(int p) { return NombreCartes(Emplacements[p].Cartes); }

// An emptied place that the level hides is no longer a place to go to.
void ConstruitAnneau() {
    tailleAnneau = 0;
    if (Jeu.EcranCourant == AucunEcran && !Etat.Voyage.CarteAffichee) {
        for (int s = 1; s <= NbSabots; ++s)
            if (Sabots[s].Existe && !SabotProlonge(s)) Ajoute({SorteSabot, s, {}}), Ajoute({SortePile, s, {}});
        const int debut = tailleAnneau;
        for (int p = 1; p <= NbPlaces; ++p)
            if (Emplacements[p].Existe && (Emplacements[p].Visible || Cartes(p) > 0)) Ajoute({SortePlace, p, {}});
        // Row by row, left to right, as the eye reads the table.
        std::stable_sort(anneau.begin() + debut, anneau.begin() + tailleAnneau, [](const Element& a, const Element& b) {
            const TEmplacement& ea = Emplacements[a.numero];
            const TEmplacement& eb = Emplacements[b.numero];
            if (ea.PositionY / HauteurRangee != eb.PositionY / HauteurRangee)
                return ea.PositionY / HauteurRangee < eb.PositionY / HauteurRangee;
            return ea.PositionX < eb.PositionX;
        });
    }
    // On the travel map the cells the traveller can fly to come first; a press there is the move.
    if (Jeu.EcranCourant == AucunEcran && Etat.Voyage.CarteAffichee && !VolCarte.EnVol) {
        std::array<CibleEcran, 4> cases;
        const int n = CasesVoisinesVoyage(cases);
        for (int i = 0; i < n; ++i) Ajoute({SorteWidget, 0, cases[static_cast<std::size_t>(i)]});
    }
    for (int i = 0; i < NombreCiblesEcran(); ++i) Ajoute({SorteWidget, 0, CibleEcranNumero(i)});
}

int IndiceFocus() {
    const TFocus& f = Etat.Focus;
    for (int i = 0; i < tailleAnneau; ++i) {
        const Element& e = anneau[static_cast<std::size_t>(i)];
        if (e.sorte != f.Sorte) continue;
        if (e.sorte != SorteWidget ? e.numero == f.Numero : e.cible.x == f.X && e.cible.y == f.Y) return i;
    }
    return -1;
}

void Focalise(const Element& e) {
    TFocus& f = Etat.Focus;
    f.Visible = true;
    f.Sorte = e.sorte;
    f.Numero = e.numero;
    f.Nombre = 1;
    f.X = e.cible.x;
    f.Y = e.cible.y;
    f.Largeur = e.cible.largeur;
    f.Hauteur = e.cible.hauteur;
    // The log says where the focus went, for whoever plays without seeing the screen.
    const std::string ou = e.sorte == SorteSabot   ? "sabot " + std::to_string(e.numero)
                           : e.sorte == SortePile  ? "pile retourn\xE9" "e " + std::to_string(e.numero)
                           : e.sorte == SortePlace ? "place " + std::to_string(e.numero)
                           : e.cible.liste != 0    ? "liste " + std::to_string(e.cible.liste) + " : " +
                                                      Listes[e.cible.liste].Items[static_cast<std::size_t>(e.cible.indice)]
                                                   : "bouton " + std::to_string(e.cible.x) + "," + std::to_string(e.cible.y);
    Trace("Focus " + ou);
}

// A point where the pointer handlers find place p with k cards to lift (any point on the place
// when k is 0), found by the handlers themselves.
bool PointPlace(int p, int k, int& x, int& y) {
    const TEmplacement& e = Emplacements[p];
    const int n = Cartes(p);
    const int i = std::max(n - std::max(k, 1), 0);
    const Decalage d = i > 0 ? DecalageSens(e.Sens, EcartPlace(p), i) : Decalage{};
    const int gauche = e.PositionX + d.dx, haut = e.PositionY + d.dy;
    for (int yy = haut + 1; yy < haut + e.Hauteur; yy += 2)
        for (int xx = gauche + 1; xx < gauche + e.Largeur; xx += 2) {
            DXMouseMove(xx, yy);
            if (Pointeur.Place == p && (k == 0 || n == 0 || Pointeur.NbPris == k)) {
                x = xx;
                y = yy;
                return true;
            }
        }
    return false;
}

// The point a press on the focus goes to; false when nothing there takes a press now.
bool PointFocus(int& x, int& y, bool depot) {
    const TFocus& f = Etat.Focus;
    switch (f.Sorte) {
        case SorteSabot:
        case SortePile: {
            const TSabot& s = Sabots[f.Numero];
            x = s.PositionX + s.Largeur / 2 + (f.Sorte == SortePile ? s.Largeur + 10 : 0);
            y = s.PositionY + s.Hauteur / 2;
            return true;
        }
        case SortePlace: return PointPlace(f.Numero, depot ? 0 : f.Nombre, x, y) || PointPlace(f.Numero, 0, x, y);
        case SorteWidget:
            x = f.X + f.Largeur / 2;
            y = f.Y + f.Hauteur / 2;
            return true;
        default: return false;
    }
}

// A held packet follows the focus, as it would follow the pointer.
void PaquetSuitFocus() {
    int x = 0, y = 0;
    if (Paquet.EnMain && Etat.Focus.Sorte != SorteWidget && PointFocus(x, y, true)) DXMouseMove(x, y);
}

void Deplace(int sens) {
    ConstruitAnneau();
    if (tailleAnneau == 0) return;
    const int i = IndiceFocus();
    if (i < 0 || !Etat.Focus.Visible)
        Focalise(anneau[static_cast<std::size_t>(sens > 0 || i < 0 ? std::max(i, 0) : i)]);
    else
        Focalise(anneau[static_cast<std::size_t>((i + sens + tailleAnneau) % tailleAnneau)]);
    PaquetSuitFocus();
}

// Up and down: deeper into a place's spread, through a list's rows (scrolling at its ends), or
// along the focus order.
void Vertical(int sens) {
    TFocus& f = Etat.Focus;
    ConstruitAnneau();
    const int i = IndiceFocus();
    if (f.Visible && i >= 0 && f.Sorte == SortePlace && !Paquet.EnMain) {
        f.Nombre = std::clamp(f.Nombre + (sens < 0 ? 1 : -1), 1, std::max(Cartes(f.Numero), 1));
        return;
    }
    if (f.Visible && i >= 0 && f.Sorte == SorteWidget) {
        const int a = anneau[static_cast<std::size_t>(i)].cible.liste;
        const int j = i + sens;
        const bool memeListe = j >= 0 && j < tailleAnneau && anneau[static_cast<std::size_t>(j)].cible.liste == a;
        if (a != 0 && !memeListe) {
            TListe& l = Listes[a];
            if (sens < 0 && l.Decalage > 0) --l.Decalage;
            if (sens > 0 && l.Decalage + l.Lignes < l.Nombre) ++l.Decalage;
            return;
        }
    }
    Deplace(sens);
}

// Space or Enter: the press and release a click would make there; a packet lifted stays held
// until the next press drops it.
void Appuie() {
    TFocus& f = Etat.Focus;
    ConstruitAnneau();
    // L'Horloge has one move: Space turns the marked pile, wherever the focus stood.
    if (const int pile = PileARetourner(); pile != 0 && f.Sorte != SorteWidget && !VolCarte.EnVol)
        Focalise({SortePlace, pile, {}});
    if (!f.Visible || IndiceFocus() < 0) {
        Deplace(1);
        return;
    }
    if (VolCarte.EnVol) return;
    int x = 0, y = 0;
    if (!PointFocus(x, y, Paquet.EnMain)) return;
    DXMouseMove(x, y);
    if (f.Sorte == SorteWidget) {
        DXMouseDown(BoutonGauche);
        relacheEnAttente = true;
        return;
    }
    if (Paquet.EnMain) {
        DXMouseUp(BoutonGauche);
        return;
    }
    DXMouseDown(BoutonGauche);
    if (!Paquet.EnMain) DXMouseUp(BoutonGauche);
}

void JeuAutomatique() {
    const TFocus& f = Etat.Focus;
    int x = 0, y = 0;
    if (!f.Visible || Paquet.EnMain || VolCarte.EnVol || (f.Sorte != SortePlace && f.Sorte != SortePile)) return;
    if (!PointFocus(x, y, false)) return;
    DXMouseMove(x, y);
    DXMouseDown(BoutonDroit);
    DXMouseUp(BoutonDroit);
}

void BoutonDeLaBarre(RangBarre b) {
    int x = 0, y = 0;
    CentreBoutonBarre(b, x, y);
    DXMouseMove(x, y);
    DXMouseDown(BoutonGauche);
    relacheEnAttente = true;
}

// Escape puts a held packet back, closes the open screen, or hides the focus.
void Echappe() {
    if (Paquet.EnMain) {
        if (VolCarte.EnVol) return;
        int x = 0, y = 0;
        bool trouve = false;
        if (Paquet.PlaceSource > 0) trouve = PointPlace(Paquet.PlaceSource, 0, x, y);
        if (Paquet.SabotSource > 0) {
            const TSabot& s = Sabots[Paquet.SabotSource];
            x = s.PositionX + s.Largeur + 10 + s.Largeur / 2;
            y = s.PositionY + s.Hauteur / 2;
            trouve = true;
        }
        if (trouve) DXMouseMove(x, y);
        DXMouseUp(BoutonGauche);
        return;
    }
    if (Jeu.EcranCourant != AucunEcran) {
        Jeu.EcranCourant = AucunEcran;
        return;
    }
    Etat.Focus.Visible = false;
}

}  // namespace

void ToucheDeJeu(int code, unsigned modificateurs, bool saisie) {
    const bool ctrl = (modificateurs & plateforme::ModCtrl) != 0;
    const bool shift = (modificateurs & plateforme::ModShift) != 0;
    const bool seule = (modificateurs & (plateforme::ModCtrl | plateforme::ModAlt | plateforme::ModShift)) == 0;
    switch (code) {
        case Tab: Deplace(shift ? -1 : 1); return;
        case Gauche: Deplace(-1); return;
        case Droite: Deplace(1); return;
        case Haut: Vertical(-1); return;
        case Bas: Vertical(1); return;
        case Echap: Echappe(); return;
        case Entree:
            // On the name screen Enter also takes the name typed.
            if (!saisie || Etat.Focus.Sorte == SorteWidget) Appuie();
            return;
        default: break;
    }
    if (ctrl && code == ToucheZ) return BoutonDeLaBarre(RangBarre::Annuler);
    if (ctrl && code == ToucheY) return BoutonDeLaBarre(RangBarre::Refaire);
    if (ctrl && code == ToucheQ) return ActionEcran(ActionQuitter);
    if (code == F1) return ActionEcran(ActionAide);
    if (saisie || !seule) return;
    switch (code) {
        case Espace: Appuie(); break;
        case ToucheA: JeuAutomatique(); break;
        case ToucheH: BoutonDeLaBarre(RangBarre::Conseil); break;
        case ToucheN: BoutonDeLaBarre(RangBarre::ChoixJeu); break;
        case ToucheD: BoutonDeLaBarre(RangBarre::Donne); break;
        case ToucheS: BoutonDeLaBarre(RangBarre::Statistiques); break;
        case ToucheT: DemandeFin(); break;
        default: break;
    }
}

void ApresImageClavier() {
    if (!relacheEnAttente) return;
    relacheEnAttente = false;
    DXMouseUp(BoutonGauche);
}
