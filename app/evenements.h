// Routes the events of the platform's event loop to the handlers of the main window.
#pragma once
#include "platform/fenetre.h"

// Hands one event to its handler, keeps the one-second timer running exactly while the game
// clock is on, and tells the platform when the next frame is needed (none while nothing moves).
// False when the event closed the main window.
bool TraiteEvenement(const plateforme::Evenement& e);
