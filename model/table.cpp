// The single game state and the record resets of the table model.
#include "model/table.h"

#include <cstring>
#include <new>

#include "model/codes_niveau.h"

EtatJeu Etat;

void ReinitialiseEtat() {
    Etat.~EtatJeu();
    new (&Etat) EtatJeu();
}

const std::string& Tx(int n) {
    static const std::string vide;
    if (n < 1 || n >= static_cast<int>(Jeu.Tx.size())) return vide;
    return Jeu.Tx[static_cast<std::size_t>(n)];
}

void ViderEmplacement(int k) {
    TEmplacement& e = Emplacements[k];
    std::memset(&e, 0, sizeof e);
    e.Existe = 0;
    e.Clickable = 1;
    e.PositionX = 0;
    e.PositionY = 0;
    e.Largeur = LargeurCarte;
    e.Hauteur = HauteurCarte;
    e.Preums = 0;
    e.Sens = SensDroite;
    e.Ecart = 15;
    e.CartesMax = 13;
    e.NbCartes = 4;
    e.Visible = 1;
    e.CartesCachees = 0;
    e.Recois = 6;
    e.PeuSaisirPaquet = 0;
    e.LastCartePX = 0;
    e.LastCartePY = 0;
    e.Mode = 3;
}

void ViderSabot(int k) {
    TSabot& s = Sabots[k];
    std::memset(&s, 0, sizeof s);
    s.Carteretoune = 1;
    s.Forme = 0;
    s.Largeur = LargeurCarte;
    s.Hauteur = HauteurCarte;
    s.NombredeTour = 1;
}

void ViderPaquet() {
    Paquet.EnMain = false;
    Paquet.Nombre = 1;
    Paquet.Cartes.fill(0);
    Paquet.PlaceSource = 0;
    Paquet.SabotSource = 0;
}
