// The desktop's own file chooser, run as a separate process.
#pragma once
#include <string>

namespace plateforme {

enum class ResultatDialogue { Choisi, Annule, Absent };
// Asks the player for a picture file, starting in folder `dossierJeu`, with title `titre` (game
// texts). Runs zenity with an argument list, never through a shell; Absent when it cannot be run.
// On Choisi, `cheminJeu` is the chosen file as a game path.
ResultatDialogue ChoisitImage(const std::string& titre, const std::string& dossierJeu, std::string& cheminJeu);

}  // namespace plateforme
