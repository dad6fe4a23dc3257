// The numbered text table and the help text, both read once at start-up.
#pragma once

// Reads txt\Commentaires.dta into texts 1..496, up to the first missing key.
void ChargeCommentaires();
// Puts the lines of aide\aide.txt (UTF-8) into the help list (list 11), which only the next load changes.
void ChargeAide();

// Texts that several rooms show or compare.
constexpr int TexteTousLesJeux = 35;  // also the folder of the default category, which holds every game
constexpr int TexteVoyage = 60;
constexpr int TexteDonneNumero = 242;
constexpr int TexteAucuneDonneARejouer = 246;
constexpr int TexteStatistiquesEndommagees = 248;
