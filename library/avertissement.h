// What the game could not do with the player's files, said on the message line and on standard error.
#pragma once
#include <string>

// `texte` is Windows-1252 like every game text; standard error gets it in UTF-8.
void Avertit(const std::string& texte);
