// Filling and editing the ten list boxes of the screens (lines 1..899 hold the content).
#pragma once
#include <string>

// Adds the names of the files of `dossier` matching `masque` to list `liste`, each without
// its extension, in name order; a folder that cannot be listed leaves the list as it was.
void AjouteFichiers(const std::string& dossier, const std::string& masque, bool majuscules, int liste,
                    bool viderDabord);
// Stores the text in the first empty line among 1..899 and makes it the list's count.
void AjouteLigne(int liste, const std::string& texte);
// Removes the selected line of the list (text 33 when none is selected).
void SupprimeElement(int liste);
// Number of non-empty lines among 0..899.
int CompteListe(int liste);
// The line among 1..899 that holds exactly `texte`, or -1 (no selection) when none does.
int LigneDeTexte(int liste, const std::string& texte);
// The last non-empty line among 1..899 (0 when none): where scrolling ends, empty lines included.
int DerniereLigne(int liste);
// Deletes line `ligne`; every later line moves up by one.
void SupprimeLigne(int liste, int ligne);
// Empties lines 1..899 and scrolls back to the top.
void VideListe(int liste);
