// Small helpers shared by the loaders: list lines by number and the log line of a missing file.
#pragma once
#include <string>

#include "model/table.h"

// Line n of list `liste`, or an empty text when either number is out of range.
inline const std::string& LigneListe(int liste, int n) {
    static const std::string vide;
    if (liste < 1 || liste > NbListes || n < 0 || n > LignesListeMax) return vide;
    return Listes[liste].Items[static_cast<std::size_t>(n)];
}

// "Fichier <path> absent. Non Chargé.." in Windows-1252.
inline std::string LigneAbsent(const std::string& chemin) { return "Fichier " + chemin + " absent. Non Charg\xE9.."; }
