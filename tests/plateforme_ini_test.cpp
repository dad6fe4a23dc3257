// INI semantics: case-blind names, defaults for missing or malformed values, order kept on writing.
#include <gtest/gtest.h>

#include <string>

#include "platform/encodage.h"
#include "platform/fichiers.h"
#include "platform/ini.h"
#include "tests/outils_test.h"

namespace {

TEST(PlateformeIni, LectureAvecDefauts) {
    const std::string chemin = test::DossierTemporaire() + "niveau.qdr";
    test::EcritFichier(chemin,
                       "[LEVEL DATA]\r\nFamille=3\r\nMemoireType=7\r\n"
                       "[Place 1]\r\nexiste=1\r\nSens=12abc\r\nPreums=\r\nMode=99999999999\r\n"
                       "Ecart=-2147483648\r\nRecois=+5\r\nCartesMax= 0x10\r\nVisible=0\r\nvisible=1\r\nNom=Pr\xE9" "fet\r\n");
    const plateforme::FichierIni ini(chemin);
    ASSERT_TRUE(ini.Existe());
    EXPECT_EQ(ini.LitEntier("level data", "FAMILLE", 1), 3);
    EXPECT_EQ(ini.LitEntier("LEVEL DATA", "Memoiretype", 0), 7);
    EXPECT_TRUE(ini.LitBooleen("PLACE 1", "Existe", false));
    EXPECT_FALSE(ini.LitBooleen("PLACE 1", "Visible", true));
    EXPECT_TRUE(ini.LitBooleen("PLACE 2", "Visible", true));
    struct Cas {
        const char* cle;
        int defaut;
        int attendu;
    };
    for (const Cas& cas : {Cas{"Sens", 1, 1}, Cas{"Preums", 0, 0}, Cas{"Mode", 3, 3}, Cas{"CartesMax", 13, 13},
                           Cas{"Absente", 42, 42}, Cas{"Ecart", 10, -2147483647 - 1}, Cas{"Recois", 6, 5}})
        EXPECT_EQ(ini.LitEntier("PLACE 1", cas.cle, cas.defaut), cas.attendu) << cas.cle;
    EXPECT_EQ(ini.LitChaine("place 1", "NOM", ""), "Pr\xE9" "fet");
    EXPECT_EQ(ini.LitChaine("place 1", "Rien", "d"), "d");
}

TEST(PlateformeIni, FichierAbsentLuCommeVide) {
    const plateforme::FichierIni ini(test::DossierTemporaire() + "absent.qdr");
    EXPECT_FALSE(ini.Existe());
    EXPECT_EQ(ini.LitEntier("LEVEL DATA", "SommeValue", 26), 26);
}

TEST(PlateformeIni, EcritureGardeLOrdreDuFichier) {
    const std::string chemin = test::DossierTemporaire() + "favoris.qdr";
    test::EcritFichier(chemin, "[Zeta]\nb=1\na=2\nB=5\n[Alpha]\nz=3\n");
    {
        plateforme::FichierIni ini(chemin);
        EXPECT_EQ(ini.LitEntier("zeta", "b", 0), 1);  // the first occurrence counts
        ini.EcritEntier("ALPHA", "Z", 4);
        ini.EcritEntier("Zeta", "b", 6);
        ini.EcritChaine("zeta", "nouvelle", "\xE9t\xE9");
        ini.EcritBooleen("Beta", "x", true);
        ASSERT_TRUE(ini.Enregistre());
    }
    const auto lignes = plateforme::LitLignes(chemin);
    ASSERT_TRUE(lignes);
    std::vector<std::string> utiles;
    for (const auto& l : *lignes)
        if (!l.empty()) utiles.push_back(l);
    EXPECT_EQ(utiles, (std::vector<std::string>{"[Zeta]", "b=6", "a=2", "nouvelle=\xE9t\xE9", "[Alpha]", "z=4", "[Beta]",
                                                "x=1"}));
}

}  // namespace
