// The player's results, per game and over all games, and how a finished deal changes them.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct TStatJeu {
    std::int32_t Jouees = 0;
    std::int32_t Gagnees = 0;
    std::int32_t MeilleurTemps = -1;  // seconds of the fastest win; -1 before the first win
    std::int32_t MeilleurScore = -1;  // points of the best win; -1 before the first win
    std::int32_t SerieCourante = 0;   // wins since the last loss
    std::int32_t SerieMax = 0;
    std::string Derniere;             // date and time the last deal was played; empty when never
};

struct TStatistiques {
    TStatJeu Ensemble;
    std::vector<std::pair<std::string, TStatJeu>> ParJeu;  // in the order the games were first played
};

// A deal of `jeu` counts as played from the player's first move.
void NoteJouee(TStatistiques& s, const std::string& jeu, const std::string& date);
void NoteGagnee(TStatistiques& s, const std::string& jeu, std::int32_t secondes, std::int32_t points);
// A played deal abandoned or timed out: the winning streak ends.
void NotePerdue(TStatistiques& s, const std::string& jeu);
// Forgets one game. The overall figures become those of the games left; the overall streaks,
// which cannot be taken apart by game, keep at most the wins left.
void RemetAZeroJeu(TStatistiques& s, const std::string& jeu);
// The figures of `jeu`, or nullptr when it has none.
const TStatJeu* StatJeu(const TStatistiques& s, const std::string& jeu);
// Won deals in percent of played ones, rounded down; 0 when none was played.
std::int32_t TauxVictoires(const TStatJeu& j);
