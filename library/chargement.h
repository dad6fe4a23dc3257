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

// Background line n of list 4 (0 = background 4; 50 = title picture; 51 = travel map).
void ChargeFond(int n);
// Card back line n of list 7 (0 = card back 3).
void ChargeDos(int n);
// Head picture by name, shipped first, then the player's own.
void ChargeTete(const std::string& nom);
// Card-face set 1 (cards), 2 (cards2) or 3 (cards3).
void ChargeCartes(int jeu);
// Card faces, slot and interface pictures, the sound bank, then the title picture.
void ChargeInterface();

// Adds the game selected in list 2 to the favourites (list 3).
void AjouteFavori();
