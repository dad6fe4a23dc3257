// Sound effects of the game, played only while the sound switch is on.
#pragma once
#include <array>
#include <cstdint>

// The sounds, by their number in the sound bank.
constexpr int SonPose = 0;         // a card put down
constexpr int SonDonne = 1;        // a card dealt or turned
constexpr int SonRefus = 2;        // a card refused, or cards taken off the table
constexpr int SonDepart = 4;       // a journey starts
constexpr int SonDeplacement = 5;  // the traveller moves
constexpr int SonConseil = 6;      // a hint found
constexpr int SonPrime = 7;        // a prize won
void JoueSon(int n);

// The last sounds asked for (whether or not the switch let them play), newest last; for tests.
struct JournalSons {
    std::array<std::int8_t, 64> sons{};
    int nombre = 0;  // total asked since the last reset
    int Dernier() const { return nombre == 0 ? -1 : sons[static_cast<std::size_t>((nombre - 1) % 64)]; }
};
const JournalSons& SonsDemandes();
void VideJournalSons();
// Puts back a journal kept from SonsDemandes(): moves only tried leave no sound asked.
void RemetJournalSons(const JournalSons& garde);
