// Names for the numbers a level file stores for families, acceptance and stacking order.
#pragma once

// Niveau.Famille
constexpr int FamilleClassique = 1;
constexpr int FamillePyramides = 2;
constexpr int FamilleFreeCells = 3;
constexpr int FamilleMemoires = 4;
constexpr int FamilleSommes = 5;

// Families whose cards move between places by the place rules (the others choose cards).
constexpr bool FamilleAPlaces(int famille) { return famille >= FamilleClassique && famille <= FamilleFreeCells; }
constexpr bool FamilleAChoix(int famille) { return famille == FamilleMemoires || famille == FamilleSommes; }

// TEmplacement.Recois: 1..4 a single suit (the suit's own number), then three colour rules.
constexpr int RecoisCarreau = 1;
constexpr int RecoisTrefle = 4;
constexpr int RecoisAlterne = 5;
constexpr int RecoisIndifferent = 6;
constexpr int RecoisMemeCouleur = 7;

constexpr bool RecoisUneCouleur(int recois) { return recois >= RecoisCarreau && recois <= RecoisTrefle; }

// TEmplacement.Mode
constexpr int ModeMontant = 1;
constexpr int ModeDescendant = 2;
constexpr int ModeIndifferent = 3;
