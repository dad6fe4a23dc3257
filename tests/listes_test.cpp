// The list boxes' content: folder listings, adding past the end, removing the selected line.
#include <string>
#include <vector>

#include "library/chargement.h"
#include "library/listes.h"
#include "model/trace.h"
#include "platform/encodage.h"
#include "outils_test.h"

namespace {

class Listes_ : public test::TestJeu {
protected:
    std::string dossier;
    void SetUp() override {
        TestJeu::SetUp();
        dossier = test::DossierTemporaire();
    }
};

TEST_F(Listes_, UnDossierDevientUneListeTrieeSansExtensions) {
    for (const char* nom : {"zebre.qdr", "Alpha.qdr", "a.b", "beta.QDR", "notes.txt", "Zz.qdr"})
        test::EcritFichier(dossier + nom, "x");
    Listes[2].Items[1] = "ancien";
    AjouteFichiers(dossier, "*.qdr", false, 2, true);
    EXPECT_TRUE(TraceContient("Add : " + dossier + " filtre:*.qdr"));
    EXPECT_EQ(Listes[2].Items[1], "Alpha");
    EXPECT_EQ(Listes[2].Items[2], "beta");
    EXPECT_EQ(Listes[2].Items[3], "zebre");
    EXPECT_EQ(Listes[2].Items[4], "Zz");
    EXPECT_EQ(Listes[2].Items[5], "");
    EXPECT_EQ(Listes[2].Nombre, 4);

    // Upper case on request; without clearing, lines are added after the existing ones.
    test::EcritFichier(dossier + "a.b", "x");  // three characters: never a name
    AjouteFichiers(dossier, "*.b", true, 2, false);
    EXPECT_EQ(Listes[2].Items[5], "");
    AjouteFichiers(dossier, "*.txt", true, 2, false);
    EXPECT_EQ(Listes[2].Items[5], "NOTES");
}

// A French reader's order: case, accents and the extension play no part, a name comes before
// the longer names it starts.
TEST_F(Listes_, LesNomsSeSuiventCommeDansUnDictionnaire) {
    const std::vector<std::string> attendu = {"araignée",         "Canfield", "Canfield à découvert", "Echelle",
                                              "Éléphant",         "Golf",     "Golf en boucle",       "Œil",
                                              "Solitaire",        "Solitaire à découvert",             "solitaire deux",
                                              "Zèbre"};
    for (auto it = attendu.rbegin(); it != attendu.rend(); ++it)
        test::EcritFichier(dossier + *it + ".qdr", "x");
    AjouteFichiers(dossier, "*.qdr", false, 2, true);
    std::vector<std::string> obtenu;
    for (int i = 1; i <= Listes[2].Nombre; ++i)
        obtenu.push_back(plateforme::Cp1252VersUtf8(Listes[2].Items[static_cast<std::size_t>(i)]));
    EXPECT_EQ(obtenu, attendu);
}

TEST_F(Listes_, UnDossierIntrouvableLaisseLaListeIntacte) {
    Listes[4].Items[1] = "garde";
    AjouteFichiers(dossier + "absent", "*.jpg", false, 4, true);
    EXPECT_TRUE(TraceContient("Erreur dupdate de liste de jeux"));
    EXPECT_EQ(Listes[4].Items[1], "garde");
}

TEST_F(Listes_, UneListePleineRefuseLaLigneSuivante) {
    for (int i = 1; i <= LignesListeMax; ++i) AjouteLigne(5, "score " + std::to_string(i));
    EXPECT_EQ(Listes[5].Nombre, 899);
    EXPECT_FALSE(TraceContient("Imposible d'ajouter un score"));
    AjouteLigne(5, "de trop");
    EXPECT_TRUE(TraceContient("Imposible d'ajouter un score"));
    EXPECT_EQ(Listes[5].Items[900], "");
    EXPECT_EQ(CompteListe(5), 899);

    // A hole is filled first.
    Listes[5].Items[7].clear();
    AjouteLigne(5, "dans le trou");
    EXPECT_EQ(Listes[5].Items[7], "dans le trou");
    EXPECT_EQ(Listes[5].Nombre, 7);
}

TEST_F(Listes_, SupprimerLaLigneChoisieRemonteLesSuivantes) {
    Jeu.Tx[33] = "aucune ligne";
    for (const char* l : {"un", "deux", "trois", "quatre"}) AjouteLigne(3, l);
    Listes[3].Decalage = 2;
    Listes[3].Selection = 2;
    SupprimeElement(3);
    EXPECT_EQ(Listes[3].Items[1], "un");
    EXPECT_EQ(Listes[3].Items[2], "trois");
    EXPECT_EQ(Listes[3].Items[3], "quatre");
    EXPECT_EQ(Listes[3].Items[4], "");
    EXPECT_EQ(Listes[3].Decalage, 0);
    EXPECT_EQ(Listes[3].Selection, -1);
    EXPECT_EQ(CompteListe(3), 3);
    EXPECT_FALSE(Etat.Message.Actif);

    // Without a selected line, or with one that is no line at all, nothing goes.
    for (int selection : {-1, 0, 900}) {
        Etat.Message = TMessage{};
        Listes[3].Selection = selection;
        SupprimeElement(3);
        EXPECT_TRUE(Etat.Message.Actif);
        EXPECT_EQ(Etat.Message.Texte, "aucune ligne");
        EXPECT_EQ(CompteListe(3), 3);
    }
}

TEST_F(Listes_, LaDerniereLigneSupprimeeLaisseUneFinVide) {
    for (int i = 0; i <= 900; ++i) Listes[9].Items[i] = "l" + std::to_string(i);
    SupprimeLigne(9, 1);
    EXPECT_EQ(Listes[9].Items[1], "l2");
    EXPECT_EQ(Listes[9].Items[899], "l900");
    EXPECT_EQ(Listes[9].Items[900], "");
    SupprimeLigne(9, 901);  // out of range: nothing happens
    EXPECT_EQ(Listes[9].Items[899], "l900");
}

TEST_F(Listes_, AjouterUnFavori) {
    Jeu.Tx[24] = "ajout\xE9";
    Jeu.Tx[25] = "d\xE9j\xE0 l\xE0";
    Jeu.Tx[89] = "choisissez un jeu";
    Jeu.Tx[166] = "pas pendant un voyage";
    AjouteLigne(2, "Klondike");
    AjouteLigne(2, "Golf");
    AjouteLigne(3, "Golf");
    struct Cas {
        bool carte;
        int selection;
        const char* message;
        const char* ligne2;  // favourites line 2 afterwards
    };
    for (const Cas c : {Cas{true, 1, "pas pendant un voyage", ""}, Cas{false, 0, "choisissez un jeu", ""},
                        Cas{false, 5, "choisissez un jeu", ""},  // an empty line is no game
                        Cas{false, 2, "d\xE9j\xE0 l\xE0", ""}, Cas{false, 1, "ajout\xE9", "Klondike"},
                        Cas{false, 1, "d\xE9j\xE0 l\xE0", "Klondike"}}) {
        SCOPED_TRACE(c.message);
        Etat.Voyage.CarteAffichee = c.carte ? 1 : 0;
        Listes[2].Selection = c.selection;
        AjouteFavori();
        EXPECT_EQ(Etat.Message.Texte, c.message);
        EXPECT_EQ(Listes[3].Items[2], c.ligne2);
        EXPECT_EQ(Listes[3].Items[3], "");
    }
}

}  // namespace
