// The main window and its event loop, with the three timers of the game on the same thread.
#pragma once
#include <cstdint>
#include <string>

namespace plateforme {

enum Modificateur : unsigned {
    ModShift = 1,
    ModAlt = 2,
    ModCtrl = 4,
    ModBoutonGauche = 8,
    ModBoutonDroit = 16,
    ModBoutonMilieu = 32,
};

struct Evenement {
    enum class Type {
        Aucun,
        Deplacement,   // x, y
        Appui,         // bouton: 0 left, 1 right, 2 middle
        Relache,       // bouton
        Touche,        // code (virtual-key: letters upper case, digits, 8, 13, 32), modificateurs
        Fermeture,
        Activation,
        Desactivation,
        Image,         // the 10 ms frame timer (only while the window is active)
        Seconde,       // the one-second timer (only while enabled)
        Clignotement,  // the 150 ms timer
    };
    Type type = Type::Aucun;
    int x = 0, y = 0;
    int bouton = 0;
    int code = 0;
    unsigned modificateurs = 0;
};

// Creates the window centred, not resizable, showing the surface. False when it cannot.
bool OuvreFenetre(const std::string& titre, int largeur, int hauteur);
void FermeFenetre();
bool FenetreOuverte();
// Blocks until the next event (input or timer).
Evenement AttendEvenement();
void ActiveMinuterieSeconde(bool active);
// Frames per second measured on the frame timer.
int ImagesParSeconde();
// Arrow (false) or hand (true).
void DefinirCurseurMain(bool main);
// Asks the event loop to close the main window: its next events are Fermeture until the
// window is closed.
void DemandeFermeture();
bool FermetureDemandee();
void MinimiseFenetre();
void RestaureFenetre();

}  // namespace plateforme
