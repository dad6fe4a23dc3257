// What a place accepts and what may be lifted from it, read from the place's own fields.
#pragma once
#include "model/carte.h"

bool AccepteCarte(int destination, TCarte carte);
bool PaquetSaisissable(int k, int place);
bool SuiteOrdonnee(int place, int debut, int fin, int mode);
bool ComptageValide();
bool PlaceDegagee(int place);
// Shows text n as the timed message at (2, 550), unless automatic play or a hint is running.
void MessageRegle(int n);
