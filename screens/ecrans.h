// The in-game screens: the toolbar, the open screen drawn over the table, and their actions.
#pragma once

enum Ecran : int {
    AucunEcran = 0,
    EcranChoixJeu = 1,
    EcranFavoris = 2,
    EcranOptions = 3,
    EcranScores = 4,
    EcranDescription = 5,
    EcranJoueur = 6,
    EcranSauvegardes = 7,
    EcranQuitter = 100,
};

// One screen pass, once per frame after the table: screen n (0 = none), then the toolbar; a
// press is consumed here, except one held on a scroll button.
void GereEcran(int n);
// Performs an action code of the toolbar and the screens' buttons.
void ActionEcran(int code);
// Toolbar buttons the keyboard presses by name, by their rank along the bar.
enum class RangBarre : int { ChoixJeu = 1, Annuler = 5, Refaire = 6, Conseil = 7 };
// The middle of that toolbar button, in surface pixels.
void CentreBoutonBarre(RangBarre b, int& x, int& y);
// Whether the pointer lies on a toolbar button: a press there belongs to the screens.
bool SurBarreOutils();
