// The command line: every option, its value, and the refusals.
#include "app/options.h"

#include <gtest/gtest.h>

namespace {

TEST(Options, ToutesLesOptionsEtLeursValeurs) {
    OptionsProgramme o;
    std::string erreur;
    ASSERT_TRUE(LitOptions({"--niveau", "bin/Classiques/Étoile.qdr", "--graine", "4294967295", "--capture", "a.bmp",
                            "--apres", "250", "--sans-fenetre", "--duree-max", "3000"},
                           o, erreur))
        << erreur;
    EXPECT_EQ(o.niveau, "bin/Classiques/Étoile.qdr");
    EXPECT_EQ(o.graine, 4294967295u);
    EXPECT_EQ(o.capture, "a.bmp");
    EXPECT_EQ(o.apres, 250);
    EXPECT_TRUE(o.sansFenetre);
    EXPECT_EQ(o.dureeMax, 3000u);
    EXPECT_FALSE(o.aide);
    EXPECT_FALSE(o.table);
    ASSERT_TRUE(LitOptions({"--table", "--niveau", "a.qdr", "--donne", "12"}, o, erreur)) << erreur;
    EXPECT_TRUE(o.table);
    EXPECT_EQ(o.donne, 12u);

    OptionsProgramme defaut;
    ASSERT_TRUE(LitOptions({}, defaut, erreur));
    EXPECT_EQ(defaut.apres, 1);
    EXPECT_FALSE(defaut.graine.has_value());
    EXPECT_FALSE(defaut.dureeMax.has_value());
    ASSERT_TRUE(LitOptions({"--help"}, defaut, erreur));
    EXPECT_TRUE(defaut.aide);
}

TEST(Options, RefusAvecUneRaison) {
    const std::vector<std::vector<std::string>> cas = {
        {"--inconnue"}, {"--niveau"},           {"--graine", "-3"},       {"--graine", "12a"},
        {"--graine", ""}, {"--graine", "4294967296"}, {"--apres", "0"}, {"--duree-max", "x"},
        {"niveau.qdr"}, {"--table"}, {"--table", "--donne", "7"},
    };
    for (const auto& arguments : cas) {
        OptionsProgramme o;
        std::string erreur;
        EXPECT_FALSE(LitOptions(arguments, o, erreur)) << arguments.front();
        EXPECT_FALSE(erreur.empty());
    }
}

TEST(Options, LAideDecritChaqueOption) {
    const std::string aide = TexteAide();
    for (const char* option :
         {"--niveau", "--graine", "--capture", "--apres", "--sans-fenetre", "--duree-max", "--table", "--version"})
        EXPECT_NE(aide.find(option), std::string::npos) << option;
}

}  // namespace
