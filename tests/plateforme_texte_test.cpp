// Windows-1252 text, case-blind path resolution and folder listings.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/chemins.h"
#include "platform/encodage.h"
#include "platform/fichiers.h"
#include "tests/outils_test.h"

namespace {

using plateforme::Cp1252VersUtf8;
using plateforme::Utf8VersCp1252;

TEST(PlateformeEncodage, AllerRetourDeTousLesOctets) {
    std::string tous;
    for (int o = 1; o < 256; ++o) tous.push_back(static_cast<char>(o));
    EXPECT_EQ(Utf8VersCp1252(Cp1252VersUtf8(tous)), tous);
    EXPECT_EQ(Cp1252VersUtf8("\x80 \xE9"), "€ é");
    EXPECT_EQ(Utf8VersCp1252("Mémoires œuvre"), "M\xE9moires \x9Cuvre");
    // Bytes that are not UTF-8 are already Windows-1252 and pass as they are.
    EXPECT_EQ(Utf8VersCp1252("M\xE9moires"), "M\xE9moires");
    EXPECT_EQ(Utf8VersCp1252("日"), "?");
}

TEST(PlateformeEncodage, CasseDesLettresAccentuees) {
    EXPECT_EQ(plateforme::MajusculesCp1252(Utf8VersCp1252("mémoires à l'œil ÿ")), Utf8VersCp1252("MÉMOIRES À L'ŒIL Ÿ"));
    EXPECT_TRUE(plateforme::EgalSansCasse(Utf8VersCp1252("Épées"), Utf8VersCp1252("éPÉES")));
    EXPECT_FALSE(plateforme::EgalSansCasse("a", "b"));
    EXPECT_EQ(plateforme::MinusculeCp1252('\xD7'), '\xD7');  // the multiplication sign is no letter
    EXPECT_TRUE(plateforme::AvantSansCasse("abc", "ABD"));
    EXPECT_TRUE(plateforme::AvantSansCasse("Zed", Utf8VersCp1252("été")));
}

class PlateformeChemins : public ::testing::Test {
protected:
    void SetUp() override {
        racine = test::DossierTemporaire();
        test::EcritFichier(racine + "Bitmaps/Fonds Été/Ciel.JPG", "x");
        test::EcritFichier(racine + "bin/Classiques/Klondike.qdr", "x");
        test::EcritFichier(racine + "bin/Classiques/aigle.QDR", "x");
        test::EcritFichier(racine + "bin/Classiques/Zèbre.qdr", "x");
        test::EcritFichier(racine + "bin/Classiques/notes.txt", "x");
        test::EcritFichier(racine + "bin/Mémoires/a.qdr", "x");
        test::EcritFichier(racine + "bin/AAAVOYAGE/b.qdr", "x");
    }
    std::string racine;
};

TEST_F(PlateformeChemins, ResolutionSansCasse) {
    EXPECT_EQ(plateforme::CheminLinux(racine + "BITMAPS\\fonds " + Utf8VersCp1252("éTÉ") + "\\\\ciel.jpg"),
              racine + "Bitmaps/Fonds Été/Ciel.JPG");
    EXPECT_EQ(plateforme::CheminLinux(racine + "bin\\" + Utf8VersCp1252("MÉMOIRES") + "\\"), racine + "bin/Mémoires/");
    // Missing components are kept as written, in UTF-8, so they can be created.
    EXPECT_EQ(plateforme::CheminLinux(racine + "BIN\\Neuf\\" + Utf8VersCp1252("Dé.qdr")), racine + "bin/Neuf/Dé.qdr");
    EXPECT_TRUE(plateforme::FichierExiste(racine + "bin\\classiques\\KLONDIKE.QDR"));
    EXPECT_TRUE(plateforme::DossierExiste(racine + "BIN\\classiques"));
    EXPECT_FALSE(plateforme::FichierExiste(racine + "BIN\\classiques"));
}

TEST_F(PlateformeChemins, TildeEstLeDossierPersonnel) {
    const char* ancien = std::getenv("HOME");
    const std::string sauve = ancien ? ancien : "";
    ::setenv("HOME", (racine + "maison").c_str(), 1);
    test::EcritFichier(racine + "maison/.local/share/valmorette/CFG/favoris.qdr", "x");
    const std::string chemin = plateforme::CheminLinux("~/.local/share/valmorette/cfg\\FAVORIS.qdr");
    if (ancien) ::setenv("HOME", sauve.c_str(), 1);
    else ::unsetenv("HOME");
    EXPECT_EQ(chemin, racine + "maison/.local/share/valmorette/CFG/favoris.qdr");
}

TEST_F(PlateformeChemins, ListesTrieesSansCasseAvecMasque) {
    const auto jeux = plateforme::ListeDossier(racine + "BIN\\classiques\\", "*.qdr");
    ASSERT_TRUE(jeux);
    EXPECT_EQ(*jeux, (std::vector<std::string>{"aigle.QDR", "Klondike.qdr", Utf8VersCp1252("Zèbre.qdr")}));
    const auto categories = plateforme::ListeDossier(racine + "bin", "*.*", plateforme::SorteEntree::Dossiers);
    ASSERT_TRUE(categories);
    EXPECT_EQ(*categories, (std::vector<std::string>{"AAAVOYAGE", "Classiques", Utf8VersCp1252("Mémoires")}));
    EXPECT_FALSE(plateforme::ListeDossier(racine + "absent", "*.qdr"));
}

TEST_F(PlateformeChemins, OctetsEtLignes) {
    const std::string chemin = racine + "SAVE\\partie.sav";
    ASSERT_TRUE(plateforme::CreeDossier(racine + "SAVE\\"));
    ASSERT_TRUE(plateforme::EcritOctets(chemin, {'u', 'n', '\r', '\n', 0xE9, '\n', 'f'}));
    EXPECT_EQ(*plateforme::LitLignes(chemin), (std::vector<std::string>{"un", "\xE9", "f"}));
    EXPECT_EQ(plateforme::LitOctets(chemin)->size(), 7u);
    EXPECT_TRUE(plateforme::SupprimeFichier(chemin));
    EXPECT_FALSE(plateforme::LitOctets(chemin));

    // Whole files of any size, to the byte; an empty file is read, not refused.
    for (const std::size_t taille : {std::size_t{0}, std::size_t{1}, std::size_t{65536}, std::size_t{3} << 20}) {
        SCOPED_TRACE(taille);
        std::vector<std::uint8_t> octets(taille);
        for (std::size_t i = 0; i < taille; ++i) octets[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
        ASSERT_TRUE(plateforme::EcritOctets(chemin, octets));
        const auto lus = plateforme::LitOctets(chemin);
        ASSERT_TRUE(lus);
        EXPECT_TRUE(*lus == octets);
    }
    // A folder, or a pipe put where a file was expected, is refused at once: the pipe has no
    // writer, so a read that waited on it would never end.
    EXPECT_FALSE(plateforme::LitOctets(racine + "SAVE\\"));
    const std::string tube = racine + "SAVE/tube.sav";
    ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
    EXPECT_FALSE(plateforme::LitOctets(racine + "SAVE\\tube.sav"));
    // Nor is a file far larger than any of the game's taken into memory (a sparse one: it costs no disk).
    const std::string enorme = racine + "SAVE/enorme.sav";
    test::EcritFichier(enorme, "");
    ASSERT_EQ(::truncate(enorme.c_str(), off_t{300} << 20), 0);
    EXPECT_FALSE(plateforme::LitOctets(racine + "SAVE\\enorme.sav"));
}

TEST(PlateformeDate, FormeCourte) {
    const std::string date = plateforme::DateHeureTexte();
    ASSERT_EQ(date.size(), 19u) << date;
    for (std::size_t i : {2u, 5u}) EXPECT_EQ(date[i], '/');
    for (std::size_t i : {13u, 16u}) EXPECT_EQ(date[i], ':');
    EXPECT_EQ(date[10], ' ');
}

}  // namespace
