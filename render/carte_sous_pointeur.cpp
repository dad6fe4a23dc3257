// Hit test of the spread cards, the same geometry the drawing of the places uses.
#include "render/carte_sous_pointeur.h"

#include "model/table.h"
#include "model/sens.h"

void TrouveCarteSousPointeur() {
    Pointeur.PlaceCarte = 0;
    Pointeur.PositionCarte = 0;
    const int x = Pointeur.X;
    const int y = Pointeur.Y;
    for (int n = 1; n <= NbPlaces; ++n) {
        const TEmplacement& e = Emplacements[n];
        if (!e.Existe) continue;
        const int c = NombreCartes(e.Cartes);
        const int ecart = EcartPlace(n);
        for (int i = 0; i < c; ++i) {
            const Decalage d = DecalageSens(e.Sens, ecart, i);
            const int cx = e.PositionX + d.dx;
            const int cy = e.PositionY + d.dy;
            if (x >= cx && x <= cx + e.Largeur && y >= cy && y <= cy + e.Hauteur) {
                Pointeur.PlaceCarte = n;
                Pointeur.PositionCarte = i;
            }
        }
    }
}
