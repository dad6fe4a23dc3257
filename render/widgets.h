// Widgets drawn on the surface and hit-tested in the same pass: texts, buttons, check boxes,
// list boxes, pictures, status line and travel-map grid.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "platform/images.h"
#include "render/cibles.h"

// "System" text with a black shadow; "AAAVOYAGE" shows as text 34, white then becomes purple.
void EcritTexte(int x, int y, plateforme::Couleur c, const std::string& texte);
// Bold "Georgia" text over a one-pixel black shadow.
void EcritTitre(int x, int y, plateforme::Couleur c, const std::string& texte, int taille);
void EcritTitreCentre(int y, const std::string& texte);
// The timed message while it lasts; when it expires it also clears the status text.
void DessineMessage();

// Interface picture `image` (image + 1 when hovered) of the current skin.
void AfficheBouton(int x, int y, int image, bool survol);
// The pointer is strictly inside the 48 x 48 button at (x, y) and no packet is held.
bool SurBouton(int x, int y);
// The pointer is strictly inside the 20 x 20 check box at (x, y).
bool SurCase(int x, int y);
// Check box n (1 sound, 2 music, 3 right button) with its label.
void AfficheCase(int n, const std::string& texte);

// The click protocol of the screens: a widget acts when it is under the pointer while the click
// state is 1; the screen pass ends the click unless a scroll button keeps it alive.
// Button `image` at (x, y) with its hovered face and its tooltip `bulle` (name, and key in
// brackets; a text that outlives the frame); true when it is clicked in this pass.
bool Bouton(int x, int y, int image, std::string_view bulle);
// Check box n placed at (x, y), hand pointer over it; a click flips its switch.
void CaseACocher(int n, int x, int y, const std::string& texte);

// List box a (1..10) with its rows, thumb and scroll strip (a click on the strip jumps there).
void DessineListe(int a);
// Row 1..Lignes under the pointer holding a non-empty item, else 0.
int LigneSousPointeur(int a);
// Scrolls list a one row up (sens < 0) or down (sens > 0), at most once every 50 ms.
void DefileListe(int a, int sens);
// The list the last screen pass drew under the pointer scrolls `crans` notches (positive: down),
// a few rows each, within its items.
void DefileListeSurvolee(int crans);
// At the start of a screen pass: no list lies under the pointer until one is drawn there.
void OublieListeSurvolee();
// List a placed at (x, y), counted and drawn; a click on a row selects its item and ends the
// press. True on that click.
bool ListeChoix(int a, int x, int y);
// The up (image 11) and down (image 9) buttons of list a; a held press goes on scrolling.
void BoutonsDefilement(int a, int xHaut, int yHaut, int xBas, int yBas);

void AfficheFenetre();
// Picture `image` of the first interface collection, whatever the skin.
void AfficheImageInterface(int x, int y, int image);
// The player's head stretched to h pixels high and h * 8 / 9 wide, without colour key.
void AfficheTete(int x, int y, int h);
// Game name, clock, duration option, move number and head, while a game is running.
void DessineLigneStatut();
void DessineFPS(int fps);
// The travel map's cells: neighbours of the traveller, start and destination, the hovered target.
void DessineGrilleVoyage();
// The cells the traveller can move to from where it stands, for the keyboard; their count.
int CasesVoisinesVoyage(std::array<CibleEcran, 4>& cases);
