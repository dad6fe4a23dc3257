// The main window's size and full-screen choice, kept between runs in CFG\fenetre.ini of the user folder.
#pragma once
#include "platform/fenetre.h"

// What the last run left; the surface's own size, windowed, when there is no file or a value
// is out of range.
plateforme::TailleFenetre LitReglagesFenetre();
// Written whole beside the old file and renamed over it; nothing without user folders.
bool EcritReglagesFenetre(const plateforme::TailleFenetre& taille);
