// Start-up initialisation, the lists of games and pictures, and the picture and sound loaders.
#pragma once
#include <string>

// Runs once at start-up: texts, user folders, settings, the ten lists, the table reset.
void InitialiseVariables();

// List 2: the games of the current category (text 35 when none), and list 10's durations.
void ChargeListeJeux();
// Lists 4, 7, 8 and 9: backgrounds, card backs, heads and saved games.
void ListeFonds();
void ListeDos();
void ListeTetes();
void ListeSauvegardes();

constexpr int FondTitre = 50;
constexpr int FondCarteVoyage = 51;
// Background line n of list 4 (0 = background 4; 50 = title picture; 51 = travel map).
void ChargeFond(int n);
// The installed file of that background, as ChargeFond looks for it first (empty when unlisted).
std::string CheminFondInstalle(int n);
// Card back line n of list 7 (0 = card back 3).
void ChargeDos(int n);
// Head picture by name, shipped first, then the player's own.
void ChargeTete(const std::string& nom);
// Card-face set 1 (cards), 2 (cards2) or 3 (cards3): the marker 0, the faces 1..52, the joker 53.
constexpr int DerniereCarte = 53;
void ChargeCartes(int jeu);
// Card faces, slot and interface pictures and the sound bank: what a first frame may show.
void ChargeInterface();
// Called by every frame: the skin's large pictures that no first frame shows (the quit screen's,
// the results') are decoded on the workers from the second frame after ChargeInterface, and
// loaded by the first frame that finds them decoded, or that may show one (`montrees`).
void ChargeInterfaceTardive(bool montrees);
// Start-up hands the files of its first picture to the preloading worker: the title's picture
// when it shows the title, and what ChargeInterface loads; then, once the settings are read, the
// background of a game started from the command line.
void PrechargeDepart(bool titre);
void PrechargeFondPartie();

// Adds the game selected in list 2 to the favourites (list 3).
void AjouteFavori();
