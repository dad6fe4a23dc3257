// Start-up of the program in its fixed order, activation and closing of the main window.
#pragma once

// Title of the application and of its main window.
inline constexpr const char* TitreApplication = "Valmorette";

// Takes the single-instance lock. When another copy already runs, writes the refusal on
// standard error, shows it in a message box when `avecBoite` and a display allow, and returns
// false; nothing else has been shown then.
bool VerifieInstanceUnique(bool avecBoite);
// Creation of the main window: records the program folder.
void FormCreate();
// The drawing surface has been set up: false (after the message box) when it cannot be drawn on.
bool DXInitialize();
// Every activation of the main window; the first one loads the pictures and starts the title picture.
void FormActivate();
// The main window closes: the settings, favourites and scores are written.
void FormClose();

// Everything from the application's initialisation to the first activation, once the lock is
// held: window, program folder, start-up initialisation, sound, surface. False when the program
// cannot go on (the reason has been shown). Without `titre` the title picture is neither loaded
// nor shown: a game from the command line comes first.
bool Demarre(bool titre);
