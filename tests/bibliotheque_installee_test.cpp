// Start-up on the installation tree the build lays out: the shipped texts, level folders,
// pictures and sounds must fit together without a single missing file.
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "bibliotheque_outils.h"
#include "library/chargement.h"
#include "library/collections.h"
#include "library/listes.h"
#include "model/trace.h"
#include "outils_test.h"
#include "platform/fichiers.h"
#include "platform/images.h"

namespace {

class BibliothequeInstallee : public test::TestInstallation {
protected:
    void SetUp() override {
        TestInstallation::SetUp();
        programme = test::DossierConstruction();
        Etat.DossierProgramme = programme;
        plateforme::FixeDossierExecutable(programme);
        if (!std::filesystem::is_directory(programme + "bitmaps"))
            GTEST_SKIP() << "the installation tree has not been generated in " << programme;
    }
    static bool AucunFichierManquant() {
        for (const std::string& l : LignesTrace())
            if (l.find("absent") != std::string::npos || l.find("illisible") != std::string::npos ||
                l.find("non charg") != std::string::npos || l.find("Erreur") != std::string::npos) {
                ADD_FAILURE() << l;
                return false;
            }
        return true;
    }
};

TEST_F(BibliothequeInstallee, LeDemarrageTrouveTout) {
    InitialiseVariables();
    EXPECT_TRUE(AucunFichierManquant());
    EXPECT_TRUE(Etat.DossiersUtilisateurPrets);

    EXPECT_EQ(Listes[1].Items[1], "AAAVOYAGE");
    bool categorieParDefaut = false;
    for (int i = 1; i <= CompteListe(1); ++i)
        categorieParDefaut |= Listes[1].Items[static_cast<std::size_t>(i)] == plateforme::MajusculesCp1252(Tx(35));
    EXPECT_TRUE(categorieParDefaut);
    EXPECT_GT(CompteListe(2), 20);

    // Heads: the default one, the settings reader's default, and at least five in all.
    std::set<std::string> tetes;
    for (int i = 1; i <= CompteListe(8); ++i) tetes.insert(Listes[8].Items[static_cast<std::size_t>(i)]);
    EXPECT_GE(tetes.size(), 5u);
    EXPECT_TRUE(tetes.count(Tx(65)));
    EXPECT_TRUE(tetes.count("Petit Loup"));
    EXPECT_TRUE(plateforme::ImageChargee(CollectionTable, ImageTete));

    // Background 4 (the default) and card back 3 exist; the fixed pictures are not offered.
    EXPECT_FALSE(Listes[4].Items[4].empty());
    for (int i = 1; i <= CompteListe(4); ++i) {
        EXPECT_NE(Listes[4].Items[static_cast<std::size_t>(i)], "0000");
        EXPECT_NE(Listes[4].Items[static_cast<std::size_t>(i)], "00000");
    }
    EXPECT_TRUE(plateforme::ImageChargee(CollectionDos, 0));
    EXPECT_GT(CompteListe(11), 20);  // the help text
}

TEST_F(BibliothequeInstallee, LesVoyagesPortentLesNomsDesTextes40A49) {
    InitialiseVariables();
    std::set<std::string> textes, fichiers;
    for (int n = 40; n <= 49; ++n) textes.insert(Tx(n));
    Jeu.Categorie = "AAAVOYAGE";
    ChargeListeJeux();
    for (int i = 1; i <= CompteListe(2); ++i) fichiers.insert(Listes[2].Items[static_cast<std::size_t>(i)]);
    EXPECT_EQ(fichiers, textes);
}

TEST_F(BibliothequeInstallee, LInterfaceChargeChaqueImageEtChaqueSon) {
    InitialiseVariables();
    Jeu.Habillage = 2;  // the second skin too
    ChargeInterface();
    ChargeFond(Jeu.NumeroFond);
    // The large pictures of the quit screen and the results come with the following frames, once
    // the worker has decoded them.
    for (int i = 0; i < 5000 && !plateforme::ImageChargee(CollectionInterface, 59); ++i) {
        ChargeInterfaceTardive(false);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(AucunFichierManquant());
    for (int n = 0; n <= 53; ++n) EXPECT_TRUE(plateforme::ImageChargee(CollectionFaces, n)) << n;
    for (int n = 0; n <= 15; ++n) EXPECT_TRUE(plateforme::ImageChargee(CollectionSlots, n)) << n;
    for (int n = 0; n <= 61; ++n) {
        EXPECT_TRUE(plateforme::ImageChargee(CollectionInterface, n)) << n;
        EXPECT_TRUE(plateforme::ImageChargee(CollectionInterface2, n)) << n;
    }
    EXPECT_TRUE(plateforme::ImageChargee(CollectionTable, ImageFond));
    EXPECT_TRUE(plateforme::ImageChargee(CollectionTable, ImageFenetre));
    for (int jeu : {2, 3}) {
        VideTrace();
        ChargeCartes(jeu);
        EXPECT_TRUE(AucunFichierManquant()) << jeu;
    }
}

// A frame that may show a late picture (the quit screen opened at once) has it, even before the
// workers were given it.
TEST_F(BibliothequeInstallee, UneImageTardiveMontreeDesLaPremiereImageEstLa) {
    InitialiseVariables();
    ChargeInterface();
    EXPECT_FALSE(plateforme::ImageChargee(CollectionInterface, 41));
    ChargeInterfaceTardive(true);
    for (const int n : {41, 49, 50, 51, 59}) EXPECT_TRUE(plateforme::ImageChargee(CollectionInterface, n)) << n;
}

}  // namespace
