// Static checks of level files and of the game library: keys, ranges, foundations, deal, layout, names.
#pragma once
#include <string>
#include <vector>

#include "model/sens.h"

namespace verification {

// One fault; the section and key are empty when the fault concerns the whole file or folder.
struct Erreur {
    std::string fichier;
    std::string section;
    std::string cle;
    std::string message;
    std::string Texte() const;
};

// A rectangle of surface pixels, right and bottom edges outside.
struct Rectangle {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Croise(const Rectangle& autre) const;
};

// Usable part of the table: below the toolbar, above the messages and status line, which lie at the
// window's foot (the game's own table room reaches down to them).
constexpr int HautTable = 60;
constexpr int BasTable = ::BasTable;

// Checks one level file (a UTF-8 path on disk). No fault means the game can be dealt, won and
// drawn inside the table.
std::vector<Erreur> ValideNiveau(const std::string& chemin);

// Family (1..5) that the category folder holds, 0 for any other folder.
int FamilleDeCategorie(const std::string& categorie);

// Whether a game name can be a file name of the library: at most 26 characters of the game's
// character set, none of / \ : * ? " < > | or a control character, no space or dot at the end.
// Returns an empty text when it can, else the reason.
std::string DefautNom(const std::string& nomUtf8);

// The level files to play and check, found in `dossier`/bin (`dossier` holds bin/ and txt/).
struct Bibliotheque {
    std::vector<std::string> niveaux;  // UTF-8 paths: family folders first, then the journeys
    std::vector<Erreur> erreurs;
};
// Checks the folders of the library: family folders and their names, the default category
// "Tous les jeux" (text 35), which must hold an identical copy of every family game (unless
// `source`: the committed tree has no such folder), and the journey folder, which must hold
// exactly the journeys of texts 40..49. Texts come from dossier/txt/Commentaires.dta.
Bibliotheque ValideBibliotheque(const std::string& dossier, bool source);

}  // namespace verification
