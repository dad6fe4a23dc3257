// The statistics file of the user folder and the following of the deal being played.
#pragma once
#include <optional>
#include <string>

#include "model/statistiques.h"

// The file's text, and the reader that checks every line before giving anything back: nullopt,
// with the reason in `raison`, for a file that is damaged anywhere.
std::string TexteStatistiques(const TStatistiques& s);
std::optional<TStatistiques> LitTexteStatistiques(const std::string& texte, std::string& raison);

// CFG\statistiques.qdr of the user folder into Etat.Statistiques. A missing file is no
// statistics yet; a damaged one is refused with a message, the figures in memory stay, and the
// file is not replaced in this run.
void ChargeStatistiques();
// Written whole beside the old file and renamed over it. False when nothing could be written.
bool EnregistreStatistiques();

// A deal starts (a new deal or a loaded game): the deal followed before ends first.
void CommenceSuiviDonne();
// Each frame: notes the first move, the win and the time-out of the deal followed.
void SuitDonne();
// The table is about to go (new game, other game, quit, load): a played deal not yet won or
// lost is lost.
void AbandonneSuiviDonne();
// Forgets the figures of one game and writes the file.
void RemetAZeroStatistiquesJeu(const std::string& jeu);
