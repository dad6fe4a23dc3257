// The game description that a game start writes into list 6, read from the shipped levels.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/demarrage.h"
#include "bibliotheque_outils.h"
#include "library/chargement.h"
#include "library/listes.h"
#include "library/partie.h"
#include "library/remises.h"
#include "model/trace.h"
#include "modele_outils.h"
#include "outils_test.h"
#include "platform/encodage.h"

namespace {

using Lignes = std::vector<std::string>;

// The started program: the build folder's texts and levels, lists laid out as at start-up.
class Description : public test::TestInstallation {
protected:
    void SetUp() override {
        TestInstallation::SetUp();
        programme = test::DossierConstruction();
        Etat.DossierProgramme = programme;
        plateforme::FixeDossierExecutable(programme);
        if (!std::filesystem::is_directory(programme + "bin/Classiques"))
            GTEST_SKIP() << "the level library has not been laid out in " << programme;
        InitialiseVariables();
    }

    // Starts a shipped game the way the game list does and returns list 6, in UTF-8.
    Lignes Demarre(const std::string& categorie, const std::string& jeu) {
        DemarrePartieFichier(plateforme::Utf8VersCp1252(programme + "bin/" + categorie + "/" + jeu + ".qdr"));
        return Liste6();
    }
    static Lignes Liste6() {
        Lignes lignes;
        for (int i = 1; i <= Listes[6].Nombre; ++i)
            lignes.push_back(plateforme::Cp1252VersUtf8(Listes[6].Items[static_cast<std::size_t>(i)]));
        return lignes;
    }
    // Lines from the first one equal to `debut`, at most `nombre` of them (none when it is missing).
    static Lignes Depuis(const Lignes& lignes, const std::string& debut, std::size_t nombre = SIZE_MAX) {
        const auto d = std::find(lignes.begin(), lignes.end(), debut);
        const auto n = static_cast<std::ptrdiff_t>(std::min(nombre, static_cast<std::size_t>(lignes.end() - d)));
        return Lignes(d, d + n);
    }
};

// Four same-suit foundations built up from the As, as most shipped games have.
const Lignes QuatreFondations = {
    "Les fondations\u00A0:",
    "4 fondations\u00A0: une fondation vide ne reçoit qu'un As",
    "   - ordre montant - même couleur",
};

Lignes Joint(std::initializer_list<Lignes> parties) {
    Lignes tout;
    for (const Lignes& p : parties) tout.insert(tout.end(), p.begin(), p.end());
    return tout;
}

TEST_F(Description, UnJeuDeChaqueFamilleEnEntier) {
    struct Cas {
        const char* categorie;
        const char* jeu;
        Lignes attendu;
    };
    const Cas cas[] = {
        {"Classiques", "Solitaire",
         Joint({{"But\u00A0: poser toutes les cartes sur les 4 fondations", "Places de jeu\u00A0: 7",
                 "Fondations\u00A0: 4", "Nombre de talons\u00A0: 1", "Talon contenant 52 cartes d'un jeu complet",
                 "Retournements du talon\u00A0: illimités", "Cartes retournées par clic\u00A0: 1", " ",
                 "Réussite classique\u00A0: déplacez les cartes d'une place à l'autre.",
                 "Cliquez sur le talon pour retourner de nouvelles cartes.",
                 "Glissez une carte ou une suite vers une place qui l'accepte.",
                 "Un clic droit joue la carte sur la première place possible.", " "},
                QuatreFondations,
                {" ", "Les autres places\u00A0:", "7 colonnes\u00A0: une colonne vide ne reçoit qu'un Roi",
                 "   - ordre descendant - rouge et noir en alternance", "   - une suite ordonnée se déplace d'un bloc",
                 "   - donne\u00A0: faces cachées sauf la dernière"}})},
        {"FreeCells", "FreeCell",
         Joint({{"But\u00A0: poser toutes les cartes sur les 4 fondations", "Places de jeu\u00A0: 12",
                 "Fondations\u00A0: 4", "Nombre de talons\u00A0: 1", "Talon contenant 52 cartes d'un jeu complet", " ",
                 " ", "Jeu de type FreeCell\u00A0: les places vides servent de réserve.",
                 "On déplace au plus (cellules libres + 1) cartes à la fois,",
                 "deux fois plus par colonne vide\u00A0: gardez des places libres.", " "},
                QuatreFondations,
                {" ", "Les autres places\u00A0:", "4 cellules\u00A0: une cellule vide reçoit n'importe quelle carte",
                 "   - une seule carte", "8 colonnes\u00A0: une colonne vide reçoit n'importe quelle carte",
                 "   - ordre descendant - rouge et noir en alternance - suites de",
                 "   (cellules libres + 1) cartes au plus, deux fois plus par", "   colonne vide"}})},
        {"Pyramides", "La Pyramide à colonnes",
         Joint({{"But\u00A0: poser toutes les cartes sur les 4 fondations", "Places de jeu\u00A0: 32",
                 "Fondations\u00A0: 4", "Nombre de talons\u00A0: 1", "Talon contenant 52 cartes d'un jeu complet",
                 "Retournements du talon\u00A0: illimités", "Cartes retournées par clic\u00A0: 1", " ",
                 "Jeu des pyramides\u00A0: chaque rangée chevauche celle du dessus.",
                 "Une carte est libre quand elle se voit en entier\u00A0:",
                 "celles de la rangée du dessous qui la couvrent sont parties.",
                 "Une carte encore couverte ne reçoit rien.", " "},
                QuatreFondations,
                {" ", "Les autres places\u00A0:", "28 cartes à dégager\u00A0: aucune carte ne s'y pose",
                 "3 colonnes\u00A0: une colonne vide reçoit n'importe quelle carte",
                 "   - ordre descendant - rouge et noir en alternance", "   - une suite ordonnée se déplace d'un bloc",
                 "1 cellule\u00A0: une cellule vide reçoit n'importe quelle carte", "   - une seule carte"}})},
        {"Mémoires", "Trios de même couleur",
         {"But\u00A0: retirer toutes les cartes en formant des groupes.", "Places de jeu\u00A0: 24",
          "Nombre de talons\u00A0: 1", "Talon contenant 52 cartes d'un jeu complet", " ",
          "Cliquez sur les cartes cachées pour les retourner une à une.",
          "3 cartes de même couleur, par exemple 3 Piques", " ",
          "Un groupe complet reste visible une demi-seconde\u00A0:",
          "s'il est juste, ses cartes quittent la table\u00A0;",
          "sinon elles se recachent\u00A0: retenez-les bien\u00A0!", " ",
          "À chaque clic, une place vide reçoit une carte du talon."}},
        {"Sommes", "Treize",
         {"But\u00A0: retirer toutes les cartes en formant des groupes.", "Places de jeu\u00A0: 18",
          "Nombre de talons\u00A0: 1", "Talon contenant 52 cartes d'un jeu complet", " ",
          "Cliquez sur les cartes cachées pour les retourner une à une.",
          "Jeu des sommes\u00A0: un groupe est une suite de cartes", "dont les valeurs font exactement un total de 13",
          "Valeurs\u00A0: As = 1, Deux = 2 ... Dix = 10,", "Valet = 11, Dame = 12, Roi = 13.",
          "Un total dépassé fait se recacher les cartes.", "Un groupe complet reste visible une demi-seconde\u00A0:",
          "s'il est juste, ses cartes quittent la table\u00A0;",
          "sinon elles se recachent\u00A0: retenez-les bien\u00A0!", " ",
          "À chaque clic, une place vide reçoit une carte du talon."}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.jeu);
        // Each start replaces the description of the game before it.
        EXPECT_EQ(Demarre(c.categorie, c.jeu), c.attendu);
    }
}

TEST_F(Description, LesTalonsDisentCeQuIlReste) {
    struct Cas {
        const char* categorie;
        const char* jeu;
        Lignes attendu;  // from "Nombre de talons" to the blank line after the stocks
    };
    const Cas cas[] = {
        // Two decks shuffled together in one stock, gone through once.
        {"Classiques", "Quarante voleurs",
         {"Nombre de talons\u00A0: 1", "Talon contenant 52 cartes d'un jeu complet", "plus 52 cartes d'un jeu complet",
          "Cartes retournées par clic\u00A0: 1", "Les jeux des talons sont mélangés ensemble", " "}},
        {"Classiques", "Quarante et huit",
         {"Nombre de talons\u00A0: 1", "Talon contenant 52 cartes d'un jeu complet", "plus 52 cartes d'un jeu complet",
          "Retournements du talon\u00A0: 1", "Cartes retournées par clic\u00A0: 1",
          "Les jeux des talons sont mélangés ensemble",
          " "}},
        {"Classiques", "Canfield",
         {"Nombre de talons\u00A0: 1", "Talon contenant 52 cartes d'un jeu complet",
          "Retournements du talon\u00A0: illimités",
          "Cartes retournées par clic\u00A0: 3", " "}},
        // The deal takes the whole stock; its two redeals are told all the same.
        {"Classiques", "La Belle Lucie",
         {"Nombre de talons\u00A0: 1", "Talon contenant 52 cartes d'un jeu complet", "Redonnes\u00A0: 2",
          "Talon vide\u00A0: un clic ramasse, mélange et redonne les cartes", " "}},
        // Redeals without end, the cards kept in their order.
        {"Classiques", "Cruel",
         {"Nombre de talons\u00A0: 1", "Talon contenant 52 cartes d'un jeu complet", "Redonnes\u00A0: illimitées",
          "Talon vide\u00A0: un clic ramasse et redonne les cartes, en ordre", " "}},
        {"Classiques", "Calcul",
         {"Nombre de talons\u00A0: 1", "Talon contenant 52 cartes d'un jeu complet", "Cartes retournées par clic\u00A0: 1",
          "Chaque carte retournée se joue avant la suivante", " "}},
        {"Classiques", "Trois cartes, trois passes",
         {"Nombre de talons\u00A0: 1", "Talon contenant 52 cartes d'un jeu complet", "Retournements du talon\u00A0: 2",
          "Cartes retournées par clic\u00A0: 3", " "}},
        // The first deck only feeds the deal; the second one deals a row per press.
        {"Classiques", "Araignée",
         {"Nombre de talons\u00A0: 2", "Talon 1 contenant 52 Piques (quatre séries de l'As au Roi)",
          "Talon 2 contenant 52 Piques (quatre séries de l'As au Roi)",
          "Un clic donne une carte par colonne, aucune colonne vide", "Les jeux des talons sont mélangés ensemble",
          " "}},
        {"Pyramides", "Pyramide",
         {"Nombre de talons\u00A0: 1", "Talon contenant 52 cartes d'un jeu complet", "Retournements du talon\u00A0: 2",
          "Cartes retournées par clic\u00A0: 1", "Chaque clic retourne les cartes à côté du talon", " "}},
        {"FreeCells", "Double FreeCell",
         {"Nombre de talons\u00A0: 2", "Talon 1 contenant 52 cartes d'un jeu complet",
          "Talon 2 contenant 52 cartes d'un jeu complet", "Les jeux des talons sont mélangés ensemble", " "}},
        {"Sommes", "Double treize",
         {"Nombre de talons\u00A0: 2", "Talon 1 contenant 52 cartes d'un jeu complet",
          "Talon 2 contenant 52 cartes d'un jeu complet", "Les jeux des talons sont mélangés ensemble", " "}},
        {"Mémoires", "Mémoire des nombres",
         {"Nombre de talons\u00A0: 1", "Talon contenant 52 cartes numérotées", " "}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.jeu);
        EXPECT_EQ(Depuis(Demarre(c.categorie, c.jeu), c.attendu.front(), c.attendu.size()), c.attendu);
    }
}

TEST_F(Description, LesAutresPlacesParSorte) {
    struct Cas {
        const char* categorie;
        const char* jeu;
        Lignes attendu;  // from "Les autres places\u00A0:" to the end
    };
    const Cas cas[] = {
        {"Classiques", "Solitaire alterné",
         {"Les autres places\u00A0:", "8 colonnes\u00A0: une colonne vide ne reçoit qu'un Roi",
          "   - ordre descendant - rouge et noir en alternance", "   - une suite ordonnée se déplace d'un bloc",
          "   - donne\u00A0: une carte sur deux face cachée"}},
        {"Classiques", "La Belle Lucie",
         {"Les autres places\u00A0:", "18 rangées\u00A0: une fois vide, ne reçoit plus rien",
          "   - ordre descendant - même couleur - une carte à la fois"}},
        {"Classiques", "Le Donjon",
         {"Les autres places\u00A0:", "8 rangées\u00A0: une rangée vide reçoit n'importe quelle carte",
          "   - ordre descendant - même couleur - au plus 13 cartes", "   - une suite ordonnée se déplace d'un bloc",
          "4 cellules\u00A0: une cellule vide reçoit n'importe quelle carte", "   - une seule carte"}},
        {"Classiques", "Canfield",
         {"Les autres places\u00A0:", "1 réserve\u00A0: aucune carte ne s'y pose - une carte à la fois",
          "   - donne\u00A0: faces cachées sauf la dernière",
          "4 colonnes\u00A0: une colonne vide reçoit n'importe quelle carte",
          "   - ordre descendant - rouge et noir en alternance",
          "   - le Roi et l'As se suivent - vide, prend aussitôt la carte",
          "   de la réserve, puis une carte de la défausse", "   - la carte du dessus ou toute la colonne"}},
        {"Classiques", "Le Jardin fleuri",
         {"Les autres places\u00A0:", "6 colonnes\u00A0: une colonne vide reçoit n'importe quelle carte",
          "   - ordre descendant - toutes les couleurs", "   - une suite ordonnée se déplace d'un bloc",
          "16 cartes à dégager\u00A0: aucune carte ne s'y pose"}},
        {"FreeCells", "Huit cellules",
         {"Les autres places\u00A0:", "8 cellules\u00A0: une cellule vide reçoit n'importe quelle carte",
          "   - une seule carte", "8 colonnes\u00A0: une colonne vide ne reçoit qu'un Roi",
          "   - ordre descendant - même couleur - suites de (cellules",
          "   libres + 1) cartes au plus, deux fois plus par colonne vide"}},
        {"Classiques", "As en haut",
         {"Les autres places\u00A0:", "1 défausse\u00A0: une défausse vide reçoit n'importe quelle carte",
          "   - ordre libre - toutes les couleurs - reçoit une carte quand",
          "   une plus forte de sa couleur se voit sur une autre colonne",
          "   (l'As est la plus forte) - on n'y prend aucune carte",
          "4 colonnes\u00A0: une colonne vide reçoit n'importe quelle carte", "   - sinon elle ne reçoit rien"}},
        {"Pyramides", "La Pyramide des bâtisseurs",
         {"Les autres places\u00A0:", "28 tas\u00A0: une fois vide, ne reçoit plus rien - ordre descendant",
          "   - toutes les couleurs - une carte à la fois",
          "3 colonnes\u00A0: une colonne vide reçoit n'importe quelle carte",
          "   - ordre descendant - rouge et noir en alternance", "   - une suite ordonnée se déplace d'un bloc",
          "1 cellule\u00A0: une cellule vide reçoit n'importe quelle carte", "   - une seule carte"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.jeu);
        EXPECT_EQ(Depuis(Demarre(c.categorie, c.jeu), c.attendu.front()), c.attendu);
    }
}

// The sentences a player looks for, and none that is wrong for the game: a stock pressed to turn
// cards where no stock is left to turn, or where a press deals a row.
TEST_F(Description, LesPhrasesQueLeJoueurCherche) {
    const std::string cliquezTalon = "Cliquez sur le talon pour retourner de nouvelles cartes.";
    struct Cas {
        const char* categorie;
        const char* jeu;
        Lignes presentes, absentes;
    };
    const Cas cas[] = {
        {"Classiques", "Solitaire",
         {"But\u00A0: poser toutes les cartes sur les 4 fondations", cliquezTalon,
          "7 colonnes\u00A0: une colonne vide ne reçoit qu'un Roi"},
         {}},
        {"Classiques", "Yukon",
         {"But\u00A0: poser toutes les cartes sur les 4 fondations",
          "1 colonne\u00A0: une colonne vide ne reçoit qu'un Roi"},
         {cliquezTalon}},
        {"Classiques", "Araignée",
         {"But\u00A0: poser toutes les cartes sur les 8 fondations",
          "Un clic donne une carte par colonne, aucune colonne vide",
          "8 fondations\u00A0: une suite complète du Roi à l'As y part seule"},
         {cliquezTalon}},
        // Spider but any descending sequence lifts, whatever its suits.
        {"Classiques", "Veuve noire",
         {"But\u00A0: poser toutes les cartes sur les 8 fondations", "   - une suite ordonnée se déplace d'un bloc"},
         {"   - seules les suites d'une même couleur se déplacent"}},
        {"FreeCells", "FreeCell",
         {"4 cellules\u00A0: une cellule vide reçoit n'importe quelle carte",
          "8 colonnes\u00A0: une colonne vide reçoit"},
         {cliquezTalon}},
        {"Pyramides", "Pyramide",
         {"Une carte est libre quand elle se voit en entier\u00A0:",
          "celles de la rangée du dessous qui la couvrent sont parties."},
         {"Dégagez les cartes du haut pour libérer celles du dessous."}},
        {"Classiques", "As en haut", {"But\u00A0: ne laisser que les As sur la table.", "1 défausse\u00A0:"}, {}},
        // The aces go home before the deal, which then takes the rest of the stock: nothing to turn.
        {"Classiques", "Le Château assiégé", {"À la donne, les As vont sur les fondations."},
         {cliquezTalon, "Cartes retournées par clic", "Retournements du talon"}},
        {"Classiques", "Cruel", {"À la donne, les As vont sur les fondations."}, {cliquezTalon, "Cartes retournées par clic"}},
        {"Classiques", "Calcul",
         {"À la donne, chaque fondation prend sa première carte.", cliquezTalon,
          "   - ordre montant de 3 en 3 - toutes les couleurs", "   - après le Roi, le compte reprend à l'As",
          "4 défausses\u00A0: une défausse vide reçoit n'importe quelle carte",
          "   - ne reçoit que la carte retournée du talon"},
         {}},
        // Calcul's waste piles, the foundations rising by one from the As whatever the suit.
        {"Classiques", "Sir Tommy",
         {cliquezTalon, "   - ordre montant - toutes les couleurs",
          "4 défausses\u00A0: une défausse vide reçoit n'importe quelle carte",
          "   - ne reçoit que la carte retournée du talon"},
         {"   - après le Roi, le compte reprend à l'As"}},
        {"Mémoires", "Paires", {"But\u00A0: retirer toutes les cartes en formant des groupes."}, {cliquezTalon}},
        // No card is taken: each press turns the pile marked, and the per-place rules do not apply.
        {"Classiques", "L'Horloge",
         {"But\u00A0: retourner toutes les cartes avant le quatrième Roi.",
          "Retournez la carte de la pile marquée (clic ou Espace)",
          "Le quatrième Roi retourné arrête la partie."},
         {cliquezTalon, "Glissez une carte ou une suite vers une place qui l'accepte."}},
        {"Classiques", "Monte-Carlo",
         {"But\u00A0: vider la table.", "Deux cartes de même rang qui se touchent partent ensemble",
          "Un clic sur le talon resserre les cartes et comble les vides"},
         {cliquezTalon}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.jeu);
        const Lignes lignes = Demarre(c.categorie, c.jeu);
        const auto contient = [&](const std::string& phrase) {
            return std::any_of(lignes.begin(), lignes.end(), [&](const std::string& l) { return l.rfind(phrase, 0) == 0; });
        };
        for (const std::string& p : c.presentes) EXPECT_TRUE(contient(p)) << p;
        for (const std::string& a : c.absentes) EXPECT_FALSE(contient(a)) << a;
    }
}

// A row of the list shows its width div 11 characters: anything longer would be cut off.
TEST_F(Description, ChaqueLigneDeChaqueJeuTientDansSaRangee) {
    const std::size_t largeur = static_cast<std::size_t>(Listes[6].Largeur / 11);
    int jeux = 0;
    for (const char* categorie : {"Classiques", "FreeCells", "Pyramides", "Mémoires", "Sommes"}) {
        for (const auto& f : std::filesystem::directory_iterator(programme + "bin/" + categorie)) {
            const std::string jeu = f.path().stem().string();
            SCOPED_TRACE(jeu);
            const Lignes lignes = Demarre(categorie, jeu);
            ++jeux;
            EXPECT_GT(lignes.size(), 10u);
            for (int i = 1; i <= Listes[6].Nombre; ++i)
                EXPECT_LE(Listes[6].Items[static_cast<std::size_t>(i)].size(), largeur) << lignes[i - 1];
            // The goal comes first, and a place's first card is told in the player's words.
            EXPECT_EQ(lignes.front().rfind("But\u00A0: ", 0), 0u) << lignes.front();
            for (const std::string& l : lignes) EXPECT_EQ(l.find("Commence par"), std::string::npos) << l;
        }
    }
    EXPECT_GT(jeux, 40);
}

// What no shipped level holds: a deck-less stock, a foundation without a first card, numbered cards.
TEST_F(Description, TalonSansCartesEtFondationsHorsDesNiveauxLivres) {
    using namespace test::modele;
    RemiseAZero();
    Niveau = TNiveau{};
    Niveau.Famille = 1;
    Niveau.CartesTypes = 3;
    Sabot(1, {}, {}, 2, 4).Forme = 0;
    Sabot(2, {}, {}, 1, 9999).Forme = 11;
    for (int p = 1; p <= 8; ++p) Place(p, {}, DefPlace{.Recois = 2, .Mode = 1, .Preums = p == 1 ? 0 : 13});
    RemiseCompteurs();
    const Lignes lignes = Liste6();
    ASSERT_GE(lignes.size(), 10u);
    EXPECT_EQ(Lignes(lignes.begin(), lignes.begin() + 9),
              (Lignes{"But\u00A0: poser toutes les cartes sur les 8 fondations", "Places de jeu\u00A0: 0",
                      "Fondations\u00A0: 8", "Nombre de talons\u00A0: 2",
                      "Talon 1 contenant 52 cartes numérotées", "Retournements du talon\u00A0: 3",
                      "Cartes retournées par clic\u00A0: 2", "Talon 2 vide, sans aucune carte", " "}));
    // A foundation without a first card says it takes any; the numbered deck names its 13.
    EXPECT_EQ(Depuis(lignes, "Les fondations\u00A0:", 5),
              (Lignes{"Les fondations\u00A0:", "1 fondation\u00A0: une fondation vide reçoit n'importe quelle carte",
                      "   - ordre montant - Cœurs", "7 fondations\u00A0: une fondation vide ne reçoit qu'un 13",
                      "   - ordre montant - Cœurs"}));
    EXPECT_TRUE(TraceContient("affichage texte chiffre"));
    // The numbered deck is explained after the family's rules.
    EXPECT_NE(std::find(lignes.begin(), lignes.end(), "11, 12 et 13 remplacent le Valet, la Dame et le Roi."),
              lignes.end());
    EXPECT_TRUE(Depuis(lignes, "Les autres places\u00A0:").empty());
}

}  // namespace
