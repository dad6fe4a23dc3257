// The keys of a level file with their default and the values the game plays: one table for the game's reader and the checker.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "model/codes_niveau.h"
#include "model/table.h"

enum class SorteCle { Entier, Booleen, Chaine };

struct TCleNiveau {
    const char* nom;  // as level files write it; read without regard to case
    SorteCle sorte;
    std::int32_t defaut;  // for a missing or malformed value
    std::int32_t mini;
    std::int32_t maxi;
    bool facultative = false;  // a later key of the format: files written before it lack it
};

// Coordinates and sizes far beyond the surface still fit every sum and product the drawing,
// hit tests and layout scaling make with them.
constexpr std::int32_t CoordonneeMax = 100000;

inline constexpr TCleNiveau ClesEntete[] = {
    {"Niveau Creation Date", SorteCle::Chaine, 0, 0, 0},
    {"Famille", SorteCle::Entier, FamilleClassique, FamilleClassique, FamilleSommes},
    {"Memoiretype", SorteCle::Entier, MemoireMemeRang, MemoireMemeRang, 16},
    // At most the sum of every card of two decks.
    {"SommeValue", SorteCle::Entier, 26, 1, 728},
    {"Alterne", SorteCle::Entier, 0, 0, 1},
    // Each set is a pictures folder; no level plays without card faces.
    {"CartesTypes", SorteCle::Entier, CartesJeuComplet, CartesJeuComplet, CartesJeu1a13},
    {"PairesDeTreize", SorteCle::Booleen, 0, 0, 1, true},
    {"Victoire", SorteCle::Entier, VictoireFondations, VictoireFondations, VictoireAsSeuls, true},
    {"AsAuxFondations", SorteCle::Booleen, 0, 0, 1, true},
    {"RoisDessous", SorteCle::Booleen, 0, 0, 1, true},
    {"MelangeCommun", SorteCle::Booleen, 0, 0, 1, true},
    {"TalonUnique", SorteCle::Booleen, 0, 0, 1, true},
    {"DepartsAuxFondations", SorteCle::Booleen, 0, 0, 1, true},
    {"Horloge", SorteCle::Entier, 0, 0, PilesHorloge, true},
    {"PairesVoisines", SorteCle::Entier, 0, 0, NbPlaces, true},
    {"Bec", SorteCle::Booleen, 0, 0, 1, true},
};

inline constexpr TCleNiveau ClesSabot[] = {
    {"Existe", SorteCle::Booleen, 0, 0, 1},
    // The default turns the whole stock at once: a press never turns more than 52 cards.
    {"Carteretoune", SorteCle::Entier, 99, 1, 99},
    {"PositionX", SorteCle::Entier, 0, -CoordonneeMax, CoordonneeMax},
    {"PositionY", SorteCle::Entier, 0, -CoordonneeMax, CoordonneeMax},
    {"Largeur", SorteCle::Entier, 10, 10, 200},
    {"Hauteur", SorteCle::Entier, 10, 10, 200},
    // Decremented at every recycle; 9999 is the unlimited stock.
    {"NombredeTour", SorteCle::Entier, 0, 0, 9999},
    {"Forme", SorteCle::Entier, FormeJeuNormal, FormeJeuNormal, FormeDerniere},
    {"DonneRangee", SorteCle::Entier, DonneRangeeAucune, DonneRangeeAucune, DonneRangeeResserre, true},
    {"RetourneSur", SorteCle::Entier, 0, 0, NbPlaces, true},
    {"Redonne", SorteCle::Entier, RedonneAucune, RedonneAucune, RedonneDansLOrdre, true},
    {"JoueChaqueCarte", SorteCle::Booleen, 0, 0, 1, true},
    {"DonneDepuis", SorteCle::Entier, 0, 0, NbPlaces, true},
};

inline constexpr TCleNiveau ClesPlace[] = {
    {"Existe", SorteCle::Booleen, 0, 0, 1},
    {"Clickable", SorteCle::Booleen, 0, 0, 1},
    {"PositionX", SorteCle::Entier, 0, -CoordonneeMax, CoordonneeMax},
    {"PositionY", SorteCle::Entier, 0, -CoordonneeMax, CoordonneeMax},
    {"Largeur", SorteCle::Entier, 10, 10, 200},
    {"Hauteur", SorteCle::Entier, 10, 10, 200},
    {"CartesCachees", SorteCle::Booleen, 0, 0, 1},
    {"Visible", SorteCle::Booleen, 1, 0, 1},
    {"CartesMax", SorteCle::Entier, 13, 0, CartesParPileMax},
    {"NbCartes", SorteCle::Entier, 0, 0, CartesParPileMax},
    {"Sens", SorteCle::Entier, 1, SensAucun, 8},
    // Also the number of the slot picture drawn for the empty place.
    {"Preums", SorteCle::Entier, PreumsIndifferent, PreumsIndifferent, PreumsRoi},
    {"Recois", SorteCle::Entier, RecoisIndifferent, RecoisCarreau, RecoisAutreCouleur},
    {"Mode", SorteCle::Entier, ModeIndifferent, ModeMontant, ModeVoisin},
    {"PeuSaisirPaquet", SorteCle::Booleen, 0, 0, 1},
    {"Ecart", SorteCle::Entier, 10, 0, 100},
    {"LastCartePX", SorteCle::Entier, 0, -CoordonneeMax, CoordonneeMax},
    {"LastCartePY", SorteCle::Entier, 0, -CoordonneeMax, CoordonneeMax},
    {"Saisie", SorteCle::Entier, SaisieSuite, SaisieSuite, SaisieDessusOuTout, true},
    {"Boucle", SorteCle::Booleen, 0, 0, 1, true},
    {"SuiteComplete", SorteCle::Booleen, 0, 0, 1, true},
    {"Base", SorteCle::Entier, BaseAucune, BaseAucune, BaseAuDessous, true},
    {"NbCachees", SorteCle::Entier, 0, 0, CartesParPileMax, true},
    {"DefausseBasse", SorteCle::Booleen, 0, 0, 1, true},
    {"RempliePar", SorteCle::Entier, 0, 0, NbPlaces, true},
    {"Pas", SorteCle::Entier, 0, 0, PasMax, true},
    {"DuTalon", SorteCle::Booleen, 0, 0, 1, true},
};

// The key `nom` of a section's table; naming a key the table lacks does not compile where the
// result is needed as a constant.
template <std::size_t N>
constexpr const TCleNiveau& Cle(const TCleNiveau (&cles)[N], std::string_view nom) {
    for (const TCleNiveau& c : cles)
        if (nom == c.nom) return c;
    throw "clé absente de la table";
}

constexpr bool DansBornes(const TCleNiveau& cle, std::int64_t valeur) { return valeur >= cle.mini && valeur <= cle.maxi; }

// A file without the key reads its default: it must be a value the game plays.
template <std::size_t N>
constexpr bool DefautsDansBornes(const TCleNiveau (&cles)[N]) {
    for (const TCleNiveau& c : cles)
        if (!DansBornes(c, c.defaut)) return false;
    return true;
}
static_assert(DefautsDansBornes(ClesEntete) && DefautsDansBornes(ClesSabot) && DefautsDansBornes(ClesPlace));

// "la clé Mode vaut 9 (de 1 à 4 attendu)", in UTF-8: what the game and the checker say of a value
// out of bounds.
std::string TexteHorsBornes(const TCleNiveau& cle, std::int64_t valeur);
