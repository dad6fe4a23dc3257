// The player's own folder tree: FONDS, CFG, TETE and SAVE under the user folder (text 51).
#pragma once
#include <string>

// The user folder, text 51, always ending with a separator; empty when the text table
// does not name one.
std::string DossierUtilisateur();
// Creates the four sub-folders when missing; sets Etat.DossiersUtilisateurPrets when all exist.
bool Premierlancement();
// True for a name that stays inside the folder it is put in: not empty, no separator, not "." or "..".
// Names read from files and folder listings are checked with it before they become paths.
bool NomSansDossier(const std::string& nom);
// Deletes the player's file sousDossier\nom + extension. Nothing is deleted without user folders,
// or when the name is empty or could reach another folder. True when the file was deleted.
bool SupprimeFichierUtilisateur(const std::string& sousDossier, const std::string& nom, const std::string& extension);
