// A Klondike-like level written for the tests, and the frame and pointer steps that drive it.
#pragma once
#include <string>

#include "app/boucle.h"
#include "app/pointeur.h"
#include "model/sens.h"
#include "model/table.h"
#include "platform/horloge.h"

namespace test {

// One stock (one card per turn, three passes), foundations 1..4 (one suit each, As up),
// columns 5..11 dealt 1..7 cards, the top one face up, alternate colours down, Roi first.
inline std::string NiveauClassique() {
    std::string t = "[LEVEL DATA]\nFamille=1\nCartesTypes=1\n";
    t += "[SABOT 1]\nExiste=1\nCarteretoune=1\nPositionX=10\nPositionY=10\nLargeur=71\nHauteur=101\n"
         "NombredeTour=3\nForme=0\n";
    for (int s = 2; s <= 5; ++s) t += "[SABOT " + std::to_string(s) + "]\nExiste=0\n";
    for (int p = 1; p <= 4; ++p)
        t += "[PLACE " + std::to_string(p) + "]\nExiste=1\nClickable=1\nPositionX=" + std::to_string(200 + 55 * (p - 1)) +
             "\nPositionY=10\nLargeur=71\nHauteur=101\nCartesCachees=0\nVisible=1\nCartesMax=13\nNbCartes=0\n"
             "Sens=0\nPreums=1\nRecois=" + std::to_string(p) + "\nMode=1\n";
    for (int p = 5; p <= 11; ++p)
        t += "[PLACE " + std::to_string(p) + "]\nExiste=1\nClickable=1\nPositionX=" + std::to_string(10 + 55 * (p - 5)) +
             "\nPositionY=140\nLargeur=71\nHauteur=101\nCartesCachees=1\nVisible=1\nCartesMax=20\nNbCartes=" +
             std::to_string(p - 4) + "\nSens=3\nPreums=13\nRecois=5\nMode=2\n";
    for (int p = 12; p <= 36; ++p) t += "[PLACE " + std::to_string(p) + "]\nExiste=0\n";
    return t;
}

// One tick of the frame timer, then 10 ms pass.
inline void Image() {
    DXTimer1Timer();
    plateforme::AvanceHorloge(10);
}

// Runs frames until the deal and its last flight are over; false if it never ends.
inline bool JoueDonne(int imagesMax = 2000) {
    for (int i = 0; i < imagesMax && (Jeu.DonneEnCours || VolCarte.EnVol); ++i) Image();
    return !Jeu.DonneEnCours && !VolCarte.EnVol;
}

// Runs frames until the flying card has landed, then one more that draws the table after it.
inline bool AttendAtterrissage(int imagesMax = 100) {
    for (int i = 0; i < imagesMax && VolCarte.EnVol; ++i) Image();
    if (VolCarte.EnVol) return false;
    Image();
    return true;
}

// The pointer arrives at (x, y) the way a real one does: a movement, a frame that finds the
// card under it, and one more movement that reads it.
inline void PointeSur(int x, int y) {
    DXMouseMove(x, y);
    Image();
    DXMouseMove(x, y);
}

// Press at (x0, y0), drag in a few steps with frames in between, release at (x1, y1).
inline void Glisse(int x0, int y0, int x1, int y1) {
    PointeSur(x0, y0);
    DXMouseDown(0);
    for (int i = 1; i <= 4; ++i) {
        DXMouseMove(x0 + (x1 - x0) * i / 4, y0 + (y1 - y0) * i / 4);
        Image();
    }
    DXMouseMove(x1, y1);
    DXMouseUp(0);
}

// A point inside card i (0 = bottom) of a column spread downwards, clear of the card above it.
inline int CarteX(int p) { return DessusPlace(p).x + 35; }
inline int CarteY(int p, int i) {
    const int n = NombreCartes(Emplacements[p].Cartes);
    return DessusPlace(p).y - EcartPlace(p) * (n - 1 - i) + 6;
}
// A point in the middle of the top card (or the empty slot) of place p.
inline int DessusX(int p) { return DessusPlace(p).x + 35; }
inline int DessusY(int p) { return DessusPlace(p).y + 50; }

}  // namespace test
