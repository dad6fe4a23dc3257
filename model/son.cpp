// Routes the game's sound requests to the platform's sound bank.
#include "model/son.h"

#include "model/table.h"
#include "platform/sons.h"

namespace {
JournalSons journal;
}

void JoueSon(int n) {
    journal.sons[static_cast<std::size_t>(journal.nombre % 64)] = static_cast<std::int8_t>(n);
    ++journal.nombre;
    if (Jeu.SonActif) plateforme::JoueEchantillon(n);
}

const JournalSons& SonsDemandes() { return journal; }

void VideJournalSons() { journal = JournalSons{}; }

void RemetJournalSons(const JournalSons& garde) { journal = garde; }
