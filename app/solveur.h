// Plays a level with the game's own rules, looking for a won game by a bounded search.
#pragma once
#include <cstdint>
#include <string>

namespace solveur {

struct Bornes {
    long noeudsMax = 20000;   // tables expanded per deal
};

struct ResultatPartie {
    bool gagne = false;
    bool perdue = false;      // every table reachable was tried: no play wins this deal
    long noeuds = 0;          // tables expanded
    std::string probleme;     // a fault of the level met while dealing or playing; empty when none
};

// Deals the level file (UTF-8 path) with `graine` the way a game start does: the level reader,
// the layout scaling, the per-game reset and the deal run to its end. Then searches the moves a
// player can make (pressing stocks, lifting cards and dropping them where the rules accept them,
// choosing cards in memory and sums games) for a won table.
ResultatPartie JoueNiveau(const std::string& chemin, std::uint32_t graine, const Bornes& bornes);

// The deal of JoueNiveau alone: the table as a game start leaves it once its deal is complete.
// False, with the reason in `probleme`, when the file gives no playable table.
bool DonneNiveau(const std::string& chemin, std::uint32_t graine, std::string& probleme);

enum class Issue {
    Gagnee,    // a line of play wins from here
    Perdue,    // every table reachable from here was tried: none is won
    Inconnue,  // the bound was reached first, or the table was in motion
};

struct ResultatRecherche {
    Issue issue = Issue::Inconnue;
    long noeuds = 0;  // tables expanded
};

// Searches from the table as it stands now, in the middle of a game, with the same moves as
// JoueNiveau. Everything the search touches (the game state, the move history, the random
// state, the clock, the sound journal and the debug log) is put back as found. A table with a
// card in the hand, in flight, a deal running or a choice waiting to be judged is not searched.
ResultatRecherche ChercheDepuisTable(const Bornes& bornes);

}  // namespace solveur
