// Card values and the 53-entry card stacks that every pile of the table is made of.
#pragma once
#include <array>
#include <cstdint>
#include <string>

using TCarte = std::uint8_t;

// Position 0 is never used; cards sit in 1..n bottom to top, at most 52 of them.
using TPile = std::array<TCarte, 53>;

constexpr int CartesParPileMax = 52;
constexpr TCarte Joker = 53;

// Suit 1 Carreau, 2 Coeur, 3 Pique, 4 Trèfle; 0 for no card and for 53 and above.
int CouleurCarte(int carte);
// Rank 1 (As) .. 13 (Roi); 0 for no card and for 53 and above.
int ValeurCarte(int carte);
bool EstRouge(int carte);
// Debug-log name of a card, in Windows-1252 like every text of the game.
std::string NomCarte(int carte);

int NombreCartes(const TPile& pile);
// Pushes onto the first free position above the top card. A full stack refuses the card
// (returns false) so that two decks dealt onto one place can never overflow it.
bool EmpilerCarte(TPile& pile, TCarte valeur);
void DepilerCarte(TPile& pile);
// Top card, 0 when empty.
TCarte CarteDessus(const TPile& pile);
// Moves the top card of `de` n times onto the lowest free position of `vers`; the order of
// the moved cards is reversed, and moving them back restores it. Stops early when `de` runs
// out or `vers` is full.
void TransfererCartes(TPile& de, TPile& vers, int n);
