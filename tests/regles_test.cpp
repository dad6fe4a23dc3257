// What a place accepts, what may be lifted from it, and when a higher place covers it.
#include <string>
#include <vector>

#include "model/codes_niveau.h"
#include "model/regles.h"
#include "model/trace.h"
#include "modele_outils.h"
#include "outils_test.h"

namespace {

using namespace test;
using namespace test::modele;

class Regles : public TestJeu {
protected:
    void SetUp() override {
        TestJeu::SetUp();
        TextesNumerotes();
    }
    // The text of the timed message, or "" when none was shown.
    static std::string Message() { return Etat.Message.Actif ? Etat.Message.Texte : ""; }
};

TEST_F(Regles, AccepteCarteTableDesRegles) {
    struct Cas {
        const char* nom;
        DefPlace dest;
        std::vector<TCarte> pile;
        TCarte carte;
        bool accepte;
        int texte;  // 0: no message
        int cartesTypes = 1;
    };
    const DefPlace colonne{5, 2, 13};
    const DefPlace fondationCoeur{2, 1, 1};
    const Cas cas[] = {
        {"roi sur colonne vide", colonne, {}, Pi(13), true, 0},
        {"dame sur colonne vide", colonne, {}, Co(12), false, 20},
        {"dame, jeu 1-13", colonne, {}, Co(12), false, 176, 3},
        {"as de coeur sur fondation vide", fondationCoeur, {}, Co(1), true, 0},
        {"deux de carreau sur as de coeur", fondationCoeur, {Co(1)}, Ca(2), false, 2},
        {"trois de coeur sur as de coeur", fondationCoeur, {Co(1)}, Co(3), false, 6},
        {"deux de coeur sur as de coeur", fondationCoeur, {Co(1)}, Co(2), true, 0},
        {"as de carreau: couleur puis premier", {2, 1, 1}, {}, Ca(1), false, 2},
        {"deux de coeur sur fondation carreau vide: derniere regle visible", {1, 1, 1}, {}, Co(2), false, 8},
        {"capacite nulle", {6, 3, 0, 0}, {}, Co(5), false, 22},
        {"capacite au-dela de 52", {6, 3, 0, 60},
         {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
          27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52},
         Co(5), false, 22},
        {"emplacement cache et vide", {6, 3, 0, 13, false}, {}, Co(5), false, 0},
        {"emplacement cache avec une carte", {6, 3, 0, 13, false}, {Tr(4)}, Co(5), true, 0},
        {"rien sur un roi qui monte", {6, 1}, {Pi(13)}, Co(1), false, 6},
        {"rien sur un as qui descend", {6, 2}, {Pi(1)}, Co(13), false, 7},
        {"meme couleur", {7, 3}, {Pi(7)}, Pi(6), true, 0},
        {"autre couleur", {7, 3}, {Pi(7)}, Co(6), false, 21},
        {"meme couleur sur vide", {7, 3}, {}, Co(6), true, 0},
        {"rouge sur noir", {5, 3}, {Pi(8)}, Co(7), true, 0},
        {"noir sur noir", {5, 3}, {Pi(8)}, Tr(7), false, 5},
        {"couleur seule", {3, 3}, {}, Pi(9), true, 0},
        {"rouge sur rouge", {8, 2}, {Co(8)}, Ca(7), true, 0},
        {"trefle sur pique", {8, 2}, {Pi(8)}, Tr(7), true, 0},
        {"noire sur rouge", {8, 2}, {Ca(8)}, Pi(7), false, 310},
        {"meme teinte sur vide", {8, 2}, {}, Pi(7), true, 0},
        {"une autre couleur, meme rouge", {9, 2}, {Co(8)}, Ca(7), true, 0},
        {"une autre couleur, noire", {9, 2}, {Co(8)}, Tr(7), true, 0},
        {"pas sa propre couleur", {9, 2}, {Co(8)}, Co(7), false, 311},
        {"recois 10 sans regle", {10, 3}, {Co(3)}, Ca(11), true, 0},
        {"mode 7 sans regle", {6, 7}, {Co(3)}, Ca(11), true, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EtatNeuf();
        TextesNumerotes();
        Niveau.CartesTypes = c.cartesTypes;
        TEmplacement& d = Place(1, {}, c.dest);
        int i = 1;
        for (TCarte carte : c.pile) d.Cartes[i++] = carte;
        Coup.Source = 9;
        Pointeur.NbPris = 1;
        EXPECT_EQ(AccepteCarte(1, c.carte), c.accepte);
        EXPECT_EQ(Coup.Destination, 1);
        EXPECT_EQ(Message(), c.texte == 0 ? "" : "texte " + std::to_string(c.texte));
    }
}

TEST_F(Regles, RetourSurSaPropreplaceSansTexte) {
    Place(1, {Pi(9)}, {5, 2});
    Coup.Source = 1;
    Pointeur.NbPris = 1;
    EXPECT_FALSE(AccepteCarte(1, Tr(8)));
    EXPECT_EQ(Message(), "");
}

TEST_F(Regles, PasDeTexteEnJeuAutomatiqueNiPendantUnConseil) {
    Place(1, {Pi(9)}, {5, 2});
    Coup.Source = 2;
    Jeu.ModeClic = ModeClicDroit;
    EXPECT_FALSE(AccepteCarte(1, Tr(8)));
    Jeu.ModeClic = ModeClicGauche;
    EtatConseil.ConseilVisible = true;
    EXPECT_FALSE(AccepteCarte(1, Tr(8)));
    EXPECT_EQ(Message(), "");
    EtatConseil.ConseilVisible = false;
    EXPECT_FALSE(AccepteCarte(1, Tr(8)));
    EXPECT_EQ(Message(), "texte 5");
}

TEST_F(Regles, PaquetsCapaciteOrigineEtCouleurs) {
    const DefPlace colonne{5, 2, 0, 13};
    // 12 cards and room for one: a single card fits, a two-card packet does not.
    Place(1, {Pi(13), Co(12), Pi(11), Co(10), Pi(9), Co(8), Pi(7), Co(6), Pi(5), Co(4), Pi(3), Co(2)}, colonne);
    Place(2, {Tr(3), Co(2), Pi(1)}, colonne);
    Coup.Source = 2;
    Pointeur.NbPris = 1;
    EXPECT_TRUE(AccepteCarte(1, Tr(1)));
    Paquet.Cartes[1] = Co(1);
    Paquet.Cartes[2] = Tr(2);
    Paquet.Nombre = 2;
    EXPECT_FALSE(AccepteCarte(1, Tr(2)));
    EXPECT_EQ(Message(), "texte 22");
    EXPECT_TRUE(TraceContient("origine: 2 Mode 2destination :1 Mode 2"));

    // Alternating colours inside the packet, checked before anything else.
    Place(3, {Co(10)}, colonne);
    ViderPaquet();
    Paquet.Cartes[1] = Tr(7);
    Paquet.Cartes[2] = Co(8);
    Paquet.Cartes[3] = Pi(9);
    EXPECT_TRUE(AccepteCarte(3, Pi(9)));
    ViderPaquet();
    Paquet.Cartes[1] = Tr(8);
    Paquet.Cartes[2] = Pi(9);
    Etat.Message = TMessage{};
    EXPECT_FALSE(AccepteCarte(3, Pi(9)));
    EXPECT_EQ(Message(), "texte 5");

    // A packet only moves between places of the same kind, silently otherwise.
    Place(4, {Co(10)}, {6, 1});
    ViderPaquet();
    Paquet.Cartes[1] = Tr(8);
    Paquet.Cartes[2] = Co(9);
    Etat.Message = TMessage{};
    EXPECT_FALSE(AccepteCarte(4, Co(9)));
    EXPECT_EQ(Message(), "");
    // The pick count stands for the packet when nothing is held (automatic play of a run).
    ViderPaquet();
    Pointeur.NbPris = 2;
    EXPECT_FALSE(AccepteCarte(4, Co(11)));
    EXPECT_TRUE(AccepteCarte(3, Pi(9)));
}

TEST_F(Regles, PaquetSaisissableEtSuites) {
    struct Cas {
        const char* nom;
        int mode;
        std::vector<TCarte> pile;
        int k;
        bool attendu;
    };
    const Cas cas[] = {
        {"une carte quel que soit le mode", 3, {Co(4), Pi(9)}, 1, true},
        {"mode sans ordre", 3, {Co(8), Pi(7)}, 2, false},
        {"huit sept descendant", 2, {Ca(1), Co(8), Pi(7)}, 2, true},
        {"huit six descendant", 2, {Ca(1), Co(8), Pi(6)}, 2, false},
        {"montant", 1, {Co(5), Co(6), Co(7)}, 3, true},
        {"montant casse", 1, {Co(5), Co(7), Co(7)}, 3, false},
        {"couleurs ignorees", 2, {Co(9), Co(8), Co(7)}, 3, true},
        {"aucune carte prise", 2, {Co(9), Co(8)}, 0, false},
        {"plus de cartes que la pile", 2, {Co(9), Co(8)}, 3, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EtatNeuf();
        TEmplacement& e = Place(6, {}, {6, c.mode});
        int i = 1;
        for (TCarte carte : c.pile) e.Cartes[i++] = carte;
        EXPECT_EQ(PaquetSaisissable(c.k, 6), c.attendu);
    }
    EXPECT_FALSE(PaquetSaisissable(1, 0));
    Place(7, {Co(5), Pi(6)}, {6, 1});
    EXPECT_TRUE(PaquetSaisissable(2, 7));
    EXPECT_TRUE(TraceContient("suite ascendante"));
}

// A run lifts whole only where each card could have been put on the one below it: red on red for
// the places building by tint, a change of suit at each card for those building on any other suit.
TEST_F(Regles, SuitesDesReglesDeTeinteEtDAutreCouleur) {
    struct Cas {
        const char* nom;
        int recois;
        int saisie;
        std::vector<TCarte> pile;
        bool attendu;
    };
    const Cas cas[] = {
        {"rouges", 8, SaisieSuite, {Co(9), Ca(8), Co(7)}, true},
        {"une noire parmi les rouges", 8, SaisieSuite, {Co(9), Pi(8), Co(7)}, false},
        {"rouges, mais d'une seule couleur exigee", 8, SaisieMemeCouleur, {Co(9), Ca(8), Co(7)}, false},
        {"coeurs, d'une seule couleur", 8, SaisieMemeCouleur, {Co(9), Co(8), Co(7)}, true},
        {"chaque carte change de couleur", 9, SaisieSuite, {Co(9), Ca(8), Pi(7)}, true},
        {"deux coeurs de suite", 9, SaisieSuite, {Ca(9), Co(8), Co(7)}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EtatNeuf();
        TEmplacement& e = Place(6, {}, {c.recois, 2});
        int i = 1;
        for (TCarte carte : c.pile) e.Cartes[i++] = carte;
        ReglesNiveau.Places[6].Saisie = c.saisie;
        EXPECT_EQ(PaquetSaisissable(3, 6), c.attendu);
    }
}

// A free-cell run moves as so many single moves by way of the empty cells and columns: (free
// cells + 1) doubled for every empty column; a column that takes only Kings cannot hold a card of
// the run, and the empty column the run lands on cannot help it.
TEST_F(Regles, LesSuitesDeFreeCellPassentParCellulesEtColonnesVides) {
    const DefPlace cellule{6, 3, 0, 1}, colonne{5, 2, 0, 13}, colonneDuRoi{5, 2, 13, 13};
    struct Cas {
        const char* nom;
        int cellules, colonnes, colonnesDuRoi;
        int plusLongueSaisie;  // the longest run lifted
        int plusLongueSurColonneVide;  // the longest run that lands on one of the empty columns
    };
    const Cas cas[] = {
        {"rien de libre", 0, 0, 0, 1, 0},
        {"quatre cellules", 4, 0, 0, 5, 0},
        {"une colonne", 0, 1, 0, 2, 1},
        {"quatre cellules, une colonne", 4, 1, 0, 10, 5},
        {"deux cellules, deux colonnes", 2, 2, 0, 12, 6},
        {"les colonnes du Roi ne comptent pas", 4, 0, 2, 5, 0},
    };
    for (const Cas& c : cas) {
        Niveau.Famille = 3;
        for (int p = 1; p <= 4; ++p) Place(p);  // the foundations never count
        Place(5, {Ca(13), Pi(12), Co(11), Tr(10), Co(9), Pi(8), Co(7), Tr(6), Co(5), Pi(4), Co(3), Tr(2)}, colonne);
        int p = 6;
        for (int k = 0; k < c.cellules; ++k) Place(p++, {}, cellule);
        for (int k = 0; k < 4 - c.cellules; ++k) Place(p++, {Tr(1)}, cellule);
        const int premiereColonne = p;
        for (int k = 0; k < c.colonnes; ++k) Place(p++, {}, colonne);
        for (int k = 0; k < c.colonnesDuRoi; ++k) Place(p++, {}, colonneDuRoi);
        for (; p <= 16; ++p) Emplacements[p].Existe = 0;
        int saisie = 0;
        while (saisie < 12 && PaquetSaisissable(saisie + 1, 5)) ++saisie;
        EXPECT_EQ(saisie, c.plusLongueSaisie) << c.nom;
        int surVide = 0;
        if (c.colonnes > 0)
            while (surVide < 12 && SuiteDeplacable(surVide + 1, 5, premiereColonne)) ++surVide;
        EXPECT_EQ(surVide, c.plusLongueSurColonneVide) << c.nom;
    }
    Niveau.Famille = 1;
    EXPECT_TRUE(PaquetSaisissable(12, 5));
}

TEST_F(Regles, ComptageValide) {
    Place(1, {Co(9), Pi(8), Co(7)}, {}, 1);
    Place(2);
    Survole(2, 1);
    EXPECT_FALSE(ComptageValide());
    EXPECT_EQ(Message(), "");
    Survole(1, 2);
    EXPECT_TRUE(ComptageValide());
    Survole(1, 3);
    EXPECT_FALSE(ComptageValide());
    EXPECT_EQ(Message(), "texte 21");
    Etat.Message = TMessage{};
    Survole(1, 4);
    EXPECT_FALSE(ComptageValide());
    EXPECT_EQ(Message(), "texte 21");
    EXPECT_TRUE(TraceContient("probleme dans le comptage avant transfert"));
    Survole(0, 1);
    EXPECT_FALSE(ComptageValide());
}

TEST_F(Regles, PlaceDegageeBordsCompris) {
    struct Cas {
        const char* nom;
        int x, y;
        bool pleine;
        bool existe;
        bool degagee;
    };
    const Cas cas[] = {
        {"coin sur le bord droit", 171, 100, true, true, false},
        {"un pixel plus loin", 172, 100, true, true, true},
        {"par-dessous a gauche", 29, 201, true, true, false},
        {"juste en dessous", 100, 202, true, true, true},
        {"place vide", 120, 120, false, true, true},
        {"place absente", 120, 120, true, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EtatNeuf();
        Place(3, {Co(3)}, DefPlace{6, 3, 0, 13, true, true, 100, 100});
        TEmplacement& q = Place(4, {}, DefPlace{6, 3, 0, 13, true, true, c.x, c.y});
        if (c.pleine) q.Cartes[1] = Pi(5);
        q.Existe = c.existe ? 1 : 0;
        EXPECT_EQ(PlaceDegagee(3), c.degagee);
        EXPECT_TRUE(PlaceDegagee(4));  // a lower place never covers a higher one
    }
    EXPECT_TRUE(PlaceDegagee(36));
    EXPECT_FALSE(PlaceDegagee(0));
}

}  // namespace
