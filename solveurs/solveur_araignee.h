// A search made for the Spider kind of game: columns built down whatever the suit that lift only
// runs of one suit (or, in some, any descending sequence), a stock that deals a row onto them,
// foundations that take whole runs.
#pragma once
#include <vector>

namespace solveur::araignee {

// One move as the player makes it: a press on the stock, or a run carried.
struct Coup {
    int source = 0;       // place lifted from; 0 for a press on the stock
    int nombre = 0;       // cards lifted
    int destination = 0;  // place dropped on
};

enum class Verdict {
    Gagne,
    Perdu,    // every table reachable was tried
    Inconnu,  // the bound came first, or the search left out moves
};

struct Resultat {
    Verdict verdict = Verdict::Inconnu;
    long noeuds = 0;          // tables worked out
    int sabot = 0;            // the stock pressed for a row, 0 when none holds cards
    std::vector<Coup> coups;  // the winning line when won
};

// Whether the level and its table as they stand are of that kind, with no rule this search
// leaves out: foundations 1..4e (e stocks) that take only whole runs, enough of them for every
// card; the other places columns alike, descending whatever the suit, lifting runs of one suit
// (or all of them any sequence); at most one stock holding cards, dealing a row per press;
// face-down cards only at the bottom.
bool Reconnait();

// Searches from the table as it stands. Reads the game state, changes nothing.
Resultat Resout(long noeudsMax);

}  // namespace solveur::araignee
