// A player that wins games through the real path: it plans on the rules engine, then plays the
// plan with pointer events only, letting the frame loop deal, fly and judge the cards.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace robot {

struct Mouvement {
    enum class Sorte { Tourne, Depose, Choisit };
    Sorte sorte = Sorte::Tourne;
    int sabot = 0;        // Tourne: the stock pressed; Depose: the stock whose turned pile is lifted
    int source = 0;       // Depose: the place lifted from (0 when from a turned pile)
    int nombre = 1;       // Depose: cards lifted
    int destination = 0;  // Depose: the place dropped on; Choisit: the place pressed
    bool automatique = false;  // Depose: played by a right press (automatic play picks this place)
};

// One step of a plan and the table (DumpTable) it must leave once everything has landed.
struct Etape {
    Mouvement mouvement;
    std::string table;
};

// A way to win from the current table, found on the rules engine itself. The game state is
// left exactly as found. Nothing when no win turns up within `noeudsMax` tables examined.
std::optional<std::vector<Etape>> Planifie(long noeudsMax);

std::string Decrit(const Mouvement& m);

// The frame timer and the one-second game clock, driven by hand: 10 ms per frame, and one
// clock second every 100 frames while the game clock runs.
class Horloge {
public:
    void Image();
    // Frames until `fini` holds; false if it still does not after `maximum` frames.
    template <class F>
    bool Jusqua(F fini, int maximum) {
        for (int i = 0; i < maximum && !fini(); ++i) Image();
        return fini();
    }
    long images = 0;

private:
    int imagesDepuisSeconde = 0;
};

// One pointer event as the player made it, for playing the same game again in another process.
struct GesteSouris {
    enum class Sorte { Bouge, Presse, Relache };
    Sorte sorte = Sorte::Bouge;
    int x = 0, y = 0;  // Bouge: the surface point
    int bouton = 0;    // Presse, Relache: 0 left, 1 right
};

// Plays steps with the pointer: a movement onto the computed point, a frame that finds the card
// under it, presses, drags and releases, then frames until flights and judgements are over.
class Joueur {
public:
    explicit Joueur(Horloge& horloge) : h(horloge) {}
    // Plays one step; on failure `erreur` says what the table or the pointer did instead.
    bool Joue(const Etape& etape, std::string& erreur);
    // Plays one move whatever table it leaves (a line found by the game's own search).
    bool Joue(const Mouvement& m, std::string& erreur);
    // Plays the whole plan, stopping at the first failure.
    bool JouePlan(const std::vector<Etape>& plan, std::string& erreur);
    // A press anywhere on the table (acknowledging a finished game).
    void Appuie(int x, int y);
    // When set, every pointer event played is also written here.
    std::vector<GesteSouris>* gestes = nullptr;

private:
    void Bouge(int x, int y);
    void PresseBouton(int bouton);
    void RelacheBouton(int bouton);
    void PointeSur(int x, int y);
    bool Attend();
    Horloge& h;
};

}  // namespace robot
