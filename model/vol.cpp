// The single card flight: where it starts and ends, how long it lasts, where it is now, and what
// the table shows while it flies.
#include "model/vol.h"

#include <algorithm>
#include <cstdint>

#include "model/table.h"
#include "model/talon_unique.h"
#include "platform/horloge.h"

void LanceVol(int centreX, int centreY, int x, int y, int typeVol, int nombre, int carte) {
    VolCarte.DepartX = centreX - LargeurCarte / 2;
    VolCarte.DepartY = centreY - HauteurCarte / 2;
    VolCarte.ArriveeX = x;
    VolCarte.ArriveeY = y;
    VolCarte.Debut = plateforme::MaintenantMs();
    VolCarte.Duree = 130;
    if (Etat.Voyage.CarteAffichee) VolCarte.Duree = 2000;
    if (Jeu.DonneEnCours) VolCarte.Duree = 50;

    // Automatic play takes the card off its pile as it leaves, so the pile is drawn without it.
    if (typeVol == VolEnvoi) {
        if (Pointeur.NbPris == 1 && Coup.Source >= 1 && Coup.Source <= NbPlaces)
            DepilerCarte(Emplacements[Coup.Source].Cartes);
    } else if (typeVol == VolEnvoiPile) {
        if (Coup.Source >= 1 && Coup.Source <= NbSabots) {
            DepilerCarte(Sabots[Coup.Source].CartesRetournees);
            RangeTalonUnique();
        }
        VolCarte.DepartX += LargeurCarte + 10;
    } else if (typeVol == VolRetourPile) {
        VolCarte.ArriveeX += LargeurCarte + 10;
    }

    VolCarte.TypeVol = static_cast<std::uint8_t>(typeVol);
    VolCarte.Nombre = nombre;
    VolCarte.Carte = carte;
    VolCarte.EnVol = true;
    VolCarte.SuiteDuCoup = false;
    VolCarte.Joue = false;
    VolCarte.PlaceMontree = 0;
    VolCarte.SabotMontre = 0;
    Pointeur.NbPris = 1;
}

void MontreVol(int place, int sabot, int montrees) {
    VolCarte.Joue = true;
    VolCarte.PlaceMontree = place;
    VolCarte.SabotMontre = sabot;
    VolCarte.Montrees = montrees;
}

bool CoupEnVol() { return VolCarte.EnVol && VolCarte.Joue; }

int CartesMontrees(int place) {
    const int n = NombreCartes(Emplacements[place].Cartes);
    return CoupEnVol() && VolCarte.PlaceMontree == place ? std::min(n, +VolCarte.Montrees) : n;
}

int RetourneesMontrees(int sabot) {
    const int n = NombreCartes(Sabots[sabot].CartesRetournees);
    return CoupEnVol() && VolCarte.SabotMontre == sabot ? std::min(n, +VolCarte.Montrees) : n;
}

void PositionVol(int& x, int& y) {
    // Unsigned difference: a tick counter that wrapped around still gives the true elapsed time.
    const std::int64_t ecoule = static_cast<std::uint32_t>(plateforme::MaintenantMs() - VolCarte.Debut);
    const std::int64_t duree = VolCarte.Duree;
    if (duree <= 0 || ecoule > duree) {
        x = VolCarte.ArriveeX;
        y = VolCarte.ArriveeY;
        return;
    }
    const std::int64_t dx = static_cast<std::int64_t>(VolCarte.ArriveeX) - VolCarte.DepartX;
    const std::int64_t dy = static_cast<std::int64_t>(VolCarte.ArriveeY) - VolCarte.DepartY;
    x = static_cast<int>(VolCarte.DepartX + dx * ecoule / duree);
    y = static_cast<int>(VolCarte.DepartY + dy * ecoule / duree);
}
