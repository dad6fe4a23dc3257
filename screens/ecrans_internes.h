// What the screens' files share: one drawing routine per screen, the toolbar and the window frame.
#pragma once
#include <string>

void DessineEcranChoixJeu();
void DessineEcranFavoris();
void DessineEcranOptions();
void DessineEcranScores();
void DessineEcranDescription();
void DessineEcranJoueur();
void DessineEcranSauvegardes();
void DessineEcranQuitter();
void DessineEcranDonne();
void DessineEcranStatistiques();
void DessineEcranAide();
void DessineBarreOutils();

// The window of screens 1..7: its frame and its centred title.
void CadreEcran(const std::string& titre);
// The selected item of list a, or an empty text when it has none.
const std::string& ElementChoisi(int a);
// Whether the confirmation screen asks to abandon the game in progress rather than to quit.
bool QuestionAbandon();
// Travel mode ends: neither the map nor a journey game is shown any more.
void QuitteModeVoyage();
