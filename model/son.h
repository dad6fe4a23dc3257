// Sound effects of the game, played only while the sound switch is on.
#pragma once
#include <array>
#include <cstdint>

// 0 card put down, 1 card dealt or turned, 2 card refused or removed, 4 journey starts,
// 5 traveller moves, 6 hint found, 7 prize won.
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
