// Saved games: the raw byte image of the table, its clock, its journey and its whole history.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/table.h"

// Everything a saved game holds, read and checked before any of it reaches the table.
struct TSauvegarde {
    TTableau Table{};
    TNiveau Niveau{};
    std::int32_t LimiteTemps = 2;
    std::int32_t OptionDuree = 0;
    std::int32_t CoupCourant = 0;
    std::int32_t NbRetours = 0;
    TTempsEcouleBrut Temps{};
    std::string NomPartie;
    TVoyage Voyage{};
    TCarteVoyage Carte{};
    std::vector<TTableau> Historique;  // snapshots 1..n
};

// The file image of the current state, history included.
std::vector<std::uint8_t> ImageSauvegarde();
// Decodes and checks a file image; nullopt with the reason for one that is not a sound saved game.
std::optional<TSauvegarde> LitSauvegarde(const std::vector<std::uint8_t>& octets, std::string& raison);
// File name (without extension) of a save of the current game: "/", ":" and "\" become "-".
std::string NomSauvegarde();

// Toolbar save button: refused with text 59 when there is nothing to save, text 63 on failure.
void SauveJeu();
// Replaces the game on the table by saved game `nom` of the SAVE folder; a missing, damaged or
// foreign file is refused with a message and the table stays as it was.
void ChargeSauvegarde(const std::string& nom);
