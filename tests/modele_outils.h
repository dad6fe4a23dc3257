// Building small tables by hand and running the frame loop's game steps, for the rules engine tests.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "model/coups.h"
#include "model/donne.h"
#include "model/familles.h"
#include "model/table.h"
#include "model/vol.h"
#include "platform/horloge.h"

namespace test::modele {

// Card values by suit: Ca(7) Sept de Carreau, Co Coeur, Pi Pique, Tr Trèfle.
constexpr TCarte Ca(int rang) { return static_cast<TCarte>(rang); }
constexpr TCarte Co(int rang) { return static_cast<TCarte>(13 + rang); }
constexpr TCarte Pi(int rang) { return static_cast<TCarte>(26 + rang); }
constexpr TCarte Tr(int rang) { return static_cast<TCarte>(39 + rang); }

struct DefPlace {
    int Recois = 6;
    int Mode = 3;
    int Preums = 0;
    int CartesMax = 13;
    bool Visible = true;
    bool Clickable = true;
    int X = 0;
    int Y = 0;
};

// Place k exists with the given rules and cards (bottom first), all face up unless `caches`
// says how many bottom cards lie face down.
inline TEmplacement& Place(int k, std::initializer_list<TCarte> cartes = {}, DefPlace d = {}, int caches = 0) {
    ViderEmplacement(k);
    TEmplacement& e = Emplacements[k];
    e.Existe = 1;
    e.Recois = d.Recois;
    e.Mode = d.Mode;
    e.Preums = d.Preums;
    e.CartesMax = d.CartesMax;
    e.Visible = d.Visible ? 1 : 0;
    e.Clickable = d.Clickable ? 1 : 0;
    e.PositionX = d.X;
    e.PositionY = d.Y;
    int i = 1;
    for (TCarte c : cartes) e.Cartes[i++] = c;
    for (int j = 1; j <= 53; ++j) e.DefinirVisibilite(j, j > caches);
    return e;
}

// Stock k exists with face-down cards `cartes` and turned pile `retournees` (bottom first).
inline TSabot& Sabot(int k, std::initializer_list<TCarte> cartes, std::initializer_list<TCarte> retournees = {},
                     int carteretoune = 1, int tours = 1) {
    ViderSabot(k);
    TSabot& s = Sabots[k];
    s.Existe = 1;
    s.Carteretoune = carteretoune;
    s.NombredeTour = tours;
    int i = 1;
    for (TCarte c : cartes) s.Cartes[i++] = c;
    i = 1;
    for (TCarte c : retournees) s.CartesRetournees[i++] = c;
    return s;
}

// Cards of a pile, bottom first.
inline std::vector<int> Contenu(const TPile& pile) {
    std::vector<int> v;
    for (int i = 1; i <= CartesParPileMax; ++i)
        if (pile[i] != 0) v.push_back(pile[i]);
    return v;
}

inline std::vector<int> Contenu(int place) { return Contenu(Emplacements[place].Cartes); }

// Every text n of the table reads "texte n", so a shown message names its number.
inline void TextesNumerotes() {
    for (int n = 1; n < static_cast<int>(Jeu.Tx.size()); ++n)
        Jeu.Tx[static_cast<std::size_t>(n)] = "texte " + std::to_string(n);
}

// The game steps of one 10 ms frame: the deal, the memory/sums judgement and the flight.
inline void Image() {
    plateforme::AvanceHorloge(10);
    if (Jeu.DonneEnCours) DistributionenCours();
    if (EnAttente.Actif) ResoudSelection();
    if (VolCarte.EnVol) {
        int x = 0, y = 0;
        PositionVol(x, y);
        if (x == VolCarte.ArriveeX && y == VolCarte.ArriveeY) {
            VolCarte.EnVol = false;
            AtterrissageVol();
        }
    }
}

// Runs frames until the deal and any flight are over (bounded, so a stuck deal fails the test).
inline int ImagesJusquAuRepos(int maximum = 20000) {
    int n = 0;
    while ((Jeu.DonneEnCours || VolCarte.EnVol || EnAttente.Actif) && n < maximum) {
        Image();
        ++n;
    }
    return n;
}

// The hover state a pointer move would leave.
inline void Survole(int place, int pris = 1, int sabot = 0, int retournee = 0) {
    Pointeur.Place = place;
    Pointeur.NbPris = pris;
    Pointeur.Sabot = sabot;
    Pointeur.PileRetournee = retournee;
}

}  // namespace test::modele
