// The in-game screens: the toolbar, the open screen drawn over the table, and their actions.
#pragma once
#include <functional>
#include <cstdint>

#include "model/table.h"

// The action codes of the toolbar and the screens' buttons. A screen's own number opens that
// screen, or closes the one open.
enum Action : int {
    ActionChoixJeu = EcranChoixJeu,
    ActionFavoris = EcranFavoris,
    ActionOptions = EcranOptions,
    ActionScores = EcranScores,
    ActionDescription = EcranDescription,
    ActionJoueur = EcranJoueur,
    ActionSauvegardes = EcranSauvegardes,
    ActionDonne = EcranDonne,
    ActionStatistiques = EcranStatistiques,
    ActionAide = EcranAide,
    ActionAjouteFavori = 13,
    ActionJoueJeuChoisi = 17,
    ActionRetireFavori = 23,
    ActionJoueFavori = 24,
    ActionFerme = 33,
    ActionQuitter = EcranQuitter,
    ActionOui = 101,
    ActionNon = 102,
};

// One screen pass, once per frame after the table: screen n (0 = none), then the toolbar; a
// press is consumed here, except one held on a scroll button.
void GereEcran(int n);
// Performs an action code of the toolbar and the screens' buttons.
void ActionEcran(Action code);
// Starts deal `numero` of the game last started, with its duration; false, with a message, when
// no game was started from its level file (none yet, a loaded game, a journey).
bool LanceDonneNumero(std::uint32_t numero);
// The deal on the table again from its start.
void RejoueDonne();
// The number typed on the deal screen: that deal, or a message when it is not a number.
void JoueDonneSaisie();

// Runs `action` at once, unless it would throw away a game the player has made moves in: then
// the confirmation screen asks Â« Abandonner la partie en cours ? Â» and a yes runs it.
void ApresConfirmation(std::function<void()> action);

// The window's close button: the program ends, after a yes to « Abandonner la partie en cours ? »
// when a game with moves would be lost.
void QuitteApresConfirmation();

// Toolbar buttons the keyboard presses by name, by their rank along the bar.
enum class RangBarre : int { ChoixJeu = 1, Annuler = 5, Refaire = 6, Conseil = 7, Donne = 11, Statistiques = 12, Aide = 13 };
// The middle of that toolbar button, in surface pixels.
void CentreBoutonBarre(RangBarre b, int& x, int& y);
// Whether the pointer lies on a toolbar button: a press there belongs to the screens.
bool SurBarreOutils();
