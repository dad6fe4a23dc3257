// Mapping of the game's "\"-separated, case-blind paths onto the Linux file system.
#pragma once
#include <string>

namespace plateforme {

// Turns a game path (Windows-1252, "\" or "/" separators, doubled separators folded, a leading
// "~" meaning $HOME) into a Linux path, resolving every existing component without regard to
// case. Components that do not exist yet are kept as written (so files can be created).
std::string CheminLinux(const std::string& cheminJeu);
// Folder of the running executable, with a trailing "/".
std::string DossierExecutable();
// Overrides the executable's folder (tests lay out a tree elsewhere); empty restores it.
void FixeDossierExecutable(const std::string& dossier);

// The desktop's folder for the user's application data, as a game path ending with "/":
// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
std::string DossierDonneesBureau();

}  // namespace plateforme
