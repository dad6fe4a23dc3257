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
        Appui,         // bouton: 0 left, 1 right, 2 middle; clics: 2 for the second press of a double click
        Relache,       // bouton
        Molette,       // code: notches turned, positive towards the player (down a list)
        Touche,        // code (virtual-key: letters upper case, digits, 8, 13, 32), modificateurs
        Fermeture,       // the program must end (its own request, or the session's)
        BoutonFermeture, // the window's close button: the game may ask before it quits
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
    int clics = 1;
};

// Size of the main window and whether it fills the screen, as the player left it.
struct TailleFenetre {
    int largeur = 0, hauteur = 0;  // 0: the surface's own size
    bool pleinEcran = false;
};

// Creates the window centred and resizable, the surface drawn scaled into it with its proportions
// kept. The size asked for (the surface's own when none) is shrunk to fit the screen. Pointer
// positions are handed to the game in surface pixels. False when the window cannot be created.
bool OuvreFenetre(const std::string& titre, int largeurSurface, int hauteurSurface, TailleFenetre taille = {});
// The window's size outside full screen, and whether it is in full screen now.
TailleFenetre TailleFenetreActuelle();
void BasculePleinEcran();
void FermeFenetre();
bool FenetreOuverte();
// Blocks until the next event (input or timer).
Evenement AttendEvenement();
void ActiveMinuterieSeconde(bool active);
// The frame timer ticks every 10 ms while `continu` (a timer that was off ticks at once);
// otherwise a single frame comes `delaiMs` from now, or none until the next event when 0.
void PlanifieImages(bool continu, std::uint32_t delaiMs);
// The 150 ms timer ticks only while something on screen blinks.
void ActiveClignotement(bool actif);
// An Aucun event comes at the latest `delaiMs` from now (a run limited in time ends on time).
void ReveilDans(std::uint32_t delaiMs);
// Frames per second measured on the frame timer.
int ImagesParSeconde();
// Arrow (false) or hand (true).
void DefinirCurseurMain(bool main);
// Asks the event loop to close the main window: its next events are Fermeture until the
// window is closed.
void DemandeFermeture();
bool FermetureDemandee();
void MinimiseFenetre();
// Stretches the whole surface again and says whether the window showed exactly that, bars
// included, and on an X display whether the server shows it too (for tests: a frame computes and
// sends only the window pixels its change reaches).
bool FenetreMontreLaSurfaceEntiere();
// Zones sent to the X server without waiting for its reply since the window opened (for tests).
std::uint64_t EnvoisSansAttente();
void RestaureFenetre();

}  // namespace plateforme
