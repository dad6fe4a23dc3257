// Process-level services: the single-instance lock and the modal message box.
#pragma once
#include <string>

namespace plateforme {

// Takes the lock named `nom` for this user's session; false when another running process
// holds it. The lock dies with its process, even after SIGKILL.
bool PrendVerrouInstance(const std::string& nom);
// Modal message box; without a display it prints to standard error. Texts in Windows-1252.
void BoiteMessage(const std::string& titre, const std::string& texte);
// Initialises SDL's video (needed for windows and message boxes); false when there is no display.
bool InitialiseVideo();
void TermineVideo();

}  // namespace plateforme
