// The text table and the help file: where reading stops, what is stored, and the shipped files.
#include <string>

#include "bibliotheque_outils.h"
#include "library/listes.h"
#include "library/textes.h"
#include "model/trace.h"
#include "outils_test.h"
#include "platform/encodage.h"

namespace {

// Each test gets its own temporary program folder, so the text and help files it writes are the
// only ones read.
class Textes : public test::TestJeu {
protected:
    std::string programme;
    void SetUp() override {
        TestJeu::SetUp();
        programme = test::DossierTemporaire();
        Etat.DossierProgramme = programme;
    }
    // Writes keys Tx premier..dernier under the [COMMENTAIRES] section, leaving out sauf when it
    // is not 0.
    void EcritTable(int premier, int dernier, int sauf = 0) {
        std::string contenu = "[COMMENTAIRES]\n";
        for (int n = premier; n <= dernier; ++n)
            if (n != sauf) contenu += "Tx" + std::to_string(n) + "=texte " + std::to_string(n) + "\n";
        test::EcritFichier(programme + "txt/Commentaires.dta", contenu);
    }
};

TEST_F(Textes, LaLectureSArreteALaPremiereCleAbsente) {
    struct Cas {
        int dernier;  // Tx1..dernier in the file
        int sauf;     // a key left out (0 = none)
        int lus;      // count in the log line
    };
    // 300 keys log 301: Tx301 is missing and holds "Rien". 600 keys stop at 496, whose text is
    // read. Leaving out Tx10 stops at 10, which holds "Rien". Keys beyond the count stay empty.
    for (const Cas c : {Cas{300, 0, 301}, Cas{600, 0, 496}, Cas{300, 10, 10}}) {
        // The trace label packs both inputs, for example 300010 for 300 keys without Tx10.
        SCOPED_TRACE(c.dernier * 1000 + c.sauf);
        // Fresh state per case so no text from the previous case survives.
        test::EtatNeuf();
        Etat.DossierProgramme = programme;
        EcritTable(1, c.dernier, c.sauf);
        ChargeCommentaires();
        EXPECT_TRUE(TraceContient(plateforme::Utf8VersCp1252("Commentaires touvés Chargement...")));
        EXPECT_EQ(LignesTrace().back(),
                  "DeBuG Info:>" + std::to_string(c.lus) + plateforme::Utf8VersCp1252(" Commentaires chargés"));
        EXPECT_EQ(Tx(1), "texte 1");
        EXPECT_EQ(Tx(c.lus), c.lus == 496 ? "texte 496" : "Rien");
        EXPECT_EQ(Tx(c.lus + 1), "");  // never read, even when the file has it
        EXPECT_EQ(Tx(497), "");
    }
}

// A missing file still writes "Rien" at 1 and empties the texts that an earlier load left.
TEST_F(Textes, UnFichierAbsentDonneRienEnTexte1) {
    Jeu.Tx[40] = "reste d'une lecture précédente";
    ChargeCommentaires();
    EXPECT_TRUE(TraceContient("Comentaires INTROUVABLE"));
    EXPECT_EQ(Tx(1), "Rien");
    EXPECT_EQ(Tx(40), "");
    EXPECT_EQ(Tx(51), "");
}

TEST_F(Textes, LeFichierLivreDonneChaqueTexteUtilise) {
    Etat.DossierProgramme = test::DossierSources() + "data/";
    ChargeCommentaires();
    ASSERT_FALSE(TraceContient("Comentaires INTROUVABLE"));
    // Every text from 1 to 214 must exist in the shipped file and must not be the missing-key
    // marker.
    for (int n = 1; n <= 214; ++n) {
        EXPECT_FALSE(Tx(n).empty()) << n;
        EXPECT_NE(Tx(n), "Rien") << n;
    }
    // Windows-1252 on disk: accented texts arrive as single bytes.
    EXPECT_EQ(Tx(4), plateforme::Utf8VersCp1252("Cette place n'accepte que les Trèfles"));
    EXPECT_EQ(Tx(35), "Tous les jeux");
    EXPECT_EQ(Tx(51), "~/.local/share/valmorette/");
    EXPECT_EQ(Tx(65), "Camille");
    EXPECT_EQ(Tx(45), plateforme::Utf8VersCp1252("Traversée"));
    // rfind from position 0 only matches at the start, so this checks a prefix.
    for (int n : {8, 20}) EXPECT_EQ(Tx(n).rfind("Il faut commencer par", 0), 0u) << n;
    EXPECT_EQ(Tx(174), "Il faut commencer par un 11");
    EXPECT_EQ(Tx(183), "Sans limite");
    // Picture import prefixes become file names.
    for (int n : {85, 86}) EXPECT_EQ(Tx(n).find_first_of("\\/:*?\"<>|"), std::string::npos) << n;
}

TEST_F(Textes, LAideRemplitSaListeJusquA899Lignes) {
    std::string contenu;
    // 1000 lines with CRLF endings; the stored items must come without the line ending.
    for (int i = 0; i < 1000; ++i) contenu += "ligne " + std::to_string(i) + "\r\n";
    test::EcritFichier(programme + "aide/aide.txt", contenu);
    ChargeAide();
    // The traced path joins the folder and the file with a backslash.
    EXPECT_TRUE(TraceContient("charge aide " + programme + "aide\\aide.txt"));
    EXPECT_EQ(Listes[11].Items[1], "ligne 0");
    EXPECT_EQ(Listes[11].Items[899], "ligne 898");
    EXPECT_EQ(Listes[11].Items[900], "");
    EXPECT_EQ(Listes[11].Items[0], "");
}

TEST_F(Textes, UneAideAbsenteLaisseLaListeVide) {
    ChargeAide();
    // A missing help file is traced and the list stays empty from item 1.
    EXPECT_TRUE(TraceContient(plateforme::Utf8VersCp1252("Fichier Aide Non trouvé")));
    EXPECT_EQ(Listes[11].Items[1], "");
}

TEST_F(Textes, LAideLivreeTientDansLaLargeurDeLaListe) {
    Etat.DossierProgramme = test::DossierSources() + "data/";
    ChargeAide();
    ASSERT_GT(CompteListe(11), 40);
    // A row of the 700-pixel list shows 700 div 11 characters.
    for (int i = 1; i <= LignesListeMax; ++i) EXPECT_LE(Listes[11].Items[i].size(), 63u) << Listes[11].Items[i];
}

}  // namespace
