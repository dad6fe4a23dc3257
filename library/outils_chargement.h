// Small helpers shared by the loaders: list lines by number, the installed pictures' paths and
// the log line of a missing file.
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

// bitmaps\<dossier>\<n>.bmp in the program folder.
inline std::string CheminImageProgramme(const std::string& dossier, int n) {
    return Etat.DossierProgramme + "bitmaps\\" + dossier + "\\" + std::to_string(n) + ".bmp";
}

// A background of the program folder by its name, and the picture framing the screens.
inline std::string CheminFondProgramme(const std::string& nom) {
    return Etat.DossierProgramme + "bitmaps\\background\\" + nom + ".jpg";
}
inline std::string CheminFenetre() { return Etat.DossierProgramme + "bitmaps\\Fenetres\\fenetre.jpg"; }
