// Files and folders as the game needs them; every path argument is a game path (see chemins.h).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plateforme {

enum class SorteEntree { Fichiers, Dossiers };
// Names (Windows-1252, with extension) of the entries of a folder matching a mask such as
// "*.qdr" (case-blind), sorted by name without regard to case. nullopt when the folder
// cannot be listed.
std::optional<std::vector<std::string>> ListeDossier(const std::string& dossier, const std::string& masque,
                                                     SorteEntree sorte = SorteEntree::Fichiers);
bool FichierExiste(const std::string& chemin);
bool DossierExiste(const std::string& chemin);
// Creates the folder and any missing parent; true when it exists afterwards.
bool CreeDossier(const std::string& chemin);
bool SupprimeFichier(const std::string& chemin);
// For the tests of a full disk and a read-only folder: from now on every write, folder creation
// and removal fails with errno `erreur` (ENOSPC: a file write stops after half its bytes; any
// other: nothing is created). 0 ends it.
void SimuleErreurEcriture(int erreur);
std::optional<std::vector<std::uint8_t>> LitOctets(const std::string& chemin);
// The same for a path of the system itself (a font file), taken as it is written.
std::optional<std::vector<std::uint8_t>> LitOctetsSysteme(const std::string& cheminLinux);
bool EcritOctets(const std::string& chemin, const std::vector<std::uint8_t>& octets);
// Text lines of a file, line ends stripped.
std::optional<std::vector<std::string>> LitLignes(const std::string& chemin);
// Current local date and time as short text, e.g. "12/12/2026 22:55:20".
std::string DateHeureTexte();

}  // namespace plateforme
