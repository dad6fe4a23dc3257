// What the game could not do with the player's files, said on the message line and on standard error.
#include "library/avertissement.h"

#include <cstdio>

#include "model/message.h"
#include "model/trace.h"
#include "platform/encodage.h"

void Avertit(const std::string& texte) {
    Trace(texte);
    AfficheMessageJeu(texte);
    // The message line is gone once the window closes; a terminal or a log still has this.
    std::fprintf(stderr, "valmorette : %s\n", plateforme::Cp1252VersUtf8(texte).c_str());
}
