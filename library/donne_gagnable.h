// Deals only deals the solver has won when the player asks for them: found by a child run of the program, or from the installed list.
#pragma once
#include <string>

// Called as a game starts with the option on and no deal number asked, before its level file
// (game path) is loaded: its deal waits (Etat.Donne.Differee) while a child run of the program
// searches, briefly when the level has a list of proven deals to fall back on.
void ChoisitDonneGagnable(const std::string& chemin);
// Each frame while a deal waits: once the search has ended, deals the number it found, else one
// of the level's list, else an ordinary deal with a message.
void SuiteDonneGagnable();
// Whether a search is still running (the tests wait for it).
bool RechercheDonneGagnableEnCours();
