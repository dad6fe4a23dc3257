// The picture loaders and the picture lists on a small installation tree: which file lands in
// which slot, what stays when a file is missing, and where the player's own pictures count.
#include <filesystem>
#include <string>

#include "bibliotheque_outils.h"
#include "library/chargement.h"
#include "library/collections.h"
#include "library/dossiers.h"
#include "model/trace.h"
#include "outils_test.h"
#include "platform/encodage.h"
#include "platform/images.h"

namespace {

using plateforme::LargeurImage;

class Chargement : public test::TestInstallation {
protected:
    // Backgrounds: the two fixed pictures and five others, told apart by their widths.
    void EcritFonds() {
        const std::string d = programme + "bitmaps/background/";
        test::EcritImage(d + "00000.jpg", 50);
        test::EcritImage(d + "0000.jpg", 51);
        test::EcritImage(d + "Bois.jpg", 11);
        test::EcritImage(d + "Ciel.jpg", 12);
        test::EcritImage(d + "Dunes.jpg", 13);
        test::EcritImage(d + "Etang.jpg", 14);
        test::EcritImage(d + "Foret.jpg", 15);
        test::EcritImage(programme + "bitmaps/Fenetres/fenetre.jpg", 30);
    }
    void EcritDos() {
        for (int i = 1; i <= 4; ++i) test::EcritImage(programme + "bitmaps/back/dos" + std::to_string(i) + ".bmp", 20 + i);
    }
    int Largeur(int collection, int indice) const { return LargeurImage(collection, indice); }
};

TEST_F(Chargement, LesFondsSansLesImagesFixes) {
    EcritFonds();
    ListeFonds();
    EXPECT_EQ(Listes[4].Lignes, 5);
    EXPECT_EQ(Listes[4].Largeur, 150);
    EXPECT_EQ(Listes[4].Items[1], "Bois");
    EXPECT_EQ(Listes[4].Items[5], "Foret");
    EXPECT_EQ(Listes[4].Items[6], "");

    // Background 0 stands for line 4; the frame comes with every table background.
    ChargeFond(0);
    EXPECT_EQ(Largeur(CollectionTable, ImageFond), 14);
    EXPECT_EQ(Largeur(CollectionTable, ImageFenetre), 30);
    EXPECT_EQ(Listes[4].Selection, 4);
    EXPECT_EQ(Jeu.Habillage, 1);
    EXPECT_TRUE(TraceContient("charge fond index 0"));
    EXPECT_TRUE(TraceContient(plateforme::Utf8VersCp1252(" chargé sur CD ROM")));
}

TEST_F(Chargement, LesImagesDuTitreEtDeLaCarteNeTouchentPasLaFenetre) {
    EcritFonds();
    ListeFonds();
    for (const auto& [n, largeur] : {std::pair{50, 50}, std::pair{51, 51}}) {
        ChargeFond(n);
        EXPECT_EQ(Largeur(CollectionTable, ImageFond), largeur);
        EXPECT_EQ(Listes[4].Selection, n);
        EXPECT_FALSE(plateforme::ImageChargee(CollectionTable, ImageFenetre));
    }
}

TEST_F(Chargement, UnFondAbsentGardeLePrecedent) {
    EcritFonds();
    ListeFonds();
    ChargeFond(2);
    ASSERT_EQ(Largeur(CollectionTable, ImageFond), 12);
    std::filesystem::remove(programme + "bitmaps/background/Dunes.jpg");
    std::filesystem::remove(programme + "bitmaps/Fenetres/fenetre.jpg");
    ChargeFond(3);
    EXPECT_EQ(Largeur(CollectionTable, ImageFond), 12);
    EXPECT_TRUE(TraceContient("Dunes.jpg absent. Non Charg\xE9.."));
    EXPECT_TRUE(TraceContient("Fenetre " + programme + "bitmaps\\Fenetres\\fenetre.jpg absent. Non Charg\xE9.."));
    EXPECT_EQ(Largeur(CollectionTable, ImageFenetre), 30);

    // A number past the list's end names no picture at all.
    ChargeFond(600);
    ChargeFond(-3);
    EXPECT_EQ(Largeur(CollectionTable, ImageFond), 12);
}

TEST_F(Chargement, LesFondsPersonnelsSuiventQuandLesDossiersSontPrets) {
    EcritFonds();
    test::EcritImage(utilisateur + "FONDS/Fond perso.bmp", 40);

    ListeFonds();  // folders not created yet: shipped pictures only
    EXPECT_EQ(Listes[4].Items[6], "");

    ASSERT_TRUE(Premierlancement());
    ListeFonds();
    EXPECT_EQ(Listes[4].Items[5], "Foret");
    EXPECT_EQ(Listes[4].Items[6], "Fond perso");
    ChargeFond(6);
    EXPECT_EQ(Largeur(CollectionTable, ImageFond), 40);
    EXPECT_TRUE(TraceContient(plateforme::Utf8VersCp1252(" chargé sur Disque dur")));
}

TEST_F(Chargement, LeDosZeroEstLeTroisiemeEtUnDosAbsentGardeLAncien) {
    EcritDos();
    ListeDos();
    EXPECT_EQ(Listes[7].Items[4], "dos4");
    ChargeDos(0);
    EXPECT_EQ(Largeur(CollectionDos, 0), 23);
    EXPECT_EQ(Listes[7].Selection, 3);

    std::filesystem::remove(programme + "bitmaps/back/dos1.bmp");
    ChargeDos(1);
    EXPECT_EQ(Largeur(CollectionDos, 0), 23);
    EXPECT_TRUE(TraceContient("Fichier " + programme + "bitmaps\\back\\dos1.bmp absent. Non Charg\xE9.."));
}

TEST_F(Chargement, LesTetesLivreesPuisPersonnelles) {
    const std::string d = programme + "bitmaps/tete/";
    for (const char* nom : {"Camille", "Petit Loup", "Hugo", "Zoe"}) test::EcritImage(d + nom + ".bmp", 60);
    test::EcritImage(utilisateur + "TETE/Tete perso 0.bmp", 61);

    ListeTetes();
    EXPECT_EQ(Listes[8].Lignes, 5);
    EXPECT_EQ(Listes[8].Largeur, 200);
    EXPECT_EQ(Listes[8].Items[5], "");  // user folders not ready

    ASSERT_TRUE(Premierlancement());
    ListeTetes();
    EXPECT_EQ(Listes[8].Items[1], "Camille");
    EXPECT_EQ(Listes[8].Items[4], "Zoe");
    EXPECT_EQ(Listes[8].Items[5], "Tete perso 0");

    ChargeTete("Petit Loup");
    EXPECT_EQ(Largeur(CollectionTable, ImageTete), 60);
    EXPECT_TRUE(TraceContient("Chargement tete sur CD ROM 1.Bmp  .....OK "));
    ChargeTete("Tete perso 0");
    EXPECT_EQ(Largeur(CollectionTable, ImageTete), 61);
    EXPECT_TRUE(TraceContient("Chargement tete Perso sur DDur 1.Bmp  .....OK "));

    ChargeTete("Personne");
    EXPECT_EQ(Largeur(CollectionTable, ImageTete), 61);
    EXPECT_TRUE(TraceContient("Fichier " + programme + "bitmaps\\tete\\Personne.bmp absent. Non Charg\xE9.."));
    EXPECT_TRUE(TraceContient("TETE\\Personne.bmp absent. Non Charg\xE9.."));

    // A name is never a way out of the picture folders.
    test::EcritImage(programme + "bitmaps/ailleurs.bmp", 62);
    ChargeTete("..\\ailleurs");
    EXPECT_EQ(Largeur(CollectionTable, ImageTete), 61);
}

TEST_F(Chargement, UneTeteIllisibleLeDit) {
    test::EcritFichier(programme + "bitmaps/tete/Abime.bmp", "BM pas une image");
    ChargeTete("Abime");
    EXPECT_TRUE(TraceContient("bitmap non compatible"));
    EXPECT_TRUE(Etat.Message.Actif);
    EXPECT_EQ(Etat.Message.Texte, "image illisible");
    EXPECT_FALSE(plateforme::ImageChargee(CollectionTable, ImageTete));
}

TEST_F(Chargement, LesJeuxDeCartesEtLInterface) {
    for (int n = 0; n <= 53; ++n) test::EcritImage(programme + "bitmaps/cards2/" + std::to_string(n) + ".bmp", 5 + n % 3);
    ChargeCartes(2);
    EXPECT_EQ(Largeur(CollectionFaces, 0), 5);
    EXPECT_EQ(Largeur(CollectionFaces, 53), 7);
    ChargeCartes(0);  // "no deck": the faces stay
    EXPECT_EQ(Largeur(CollectionFaces, 53), 7);

    // Interface: a partial installation loads what is there; the second skin when it dresses the screen.
    EcritFonds();
    ListeFonds();
    test::EcritImage(programme + "bitmaps/cards/1.bmp", 71);
    test::EcritImage(programme + "bitmaps/Slots/15.bmp", 72);
    test::EcritImage(programme + "bitmaps/Interface/61.bmp", 73);
    test::EcritImage(programme + "bitmaps/Interface2/0.bmp", 74);
    VideTrace();
    Jeu.Habillage = 2;
    ChargeInterface();
    EXPECT_EQ(Largeur(CollectionFaces, 1), 71);
    EXPECT_EQ(Largeur(CollectionFaces, 53), 7);  // cards\53.bmp is missing: kept
    EXPECT_EQ(Largeur(CollectionSlots, 15), 72);
    EXPECT_EQ(Largeur(CollectionInterface, 61), 73);
    EXPECT_EQ(Largeur(CollectionInterface2, 0), 74);
    EXPECT_TRUE(TraceContient("Chargement Fichier 61.Bmp  .....OK "));
    // No wave files here: each sample keeps its built-in sound.
    EXPECT_TRUE(TraceContient("Son " + programme + "Sons\\5.wav charg\xE9"));
    EXPECT_TRUE(TraceContient("son interne conserv\xE9"));
}

TEST_F(Chargement, LesSauvegardesViennentDuDossierUtilisateur) {
    ListeSauvegardes();
    EXPECT_EQ(Listes[9].Items[1], "");
    ASSERT_TRUE(Premierlancement());
    test::EcritFichier(utilisateur + "SAVE/Camille 12-12-2026 22-55-20 Klondike.sav", "x");
    ListeSauvegardes();
    EXPECT_EQ(Listes[9].Lignes, 8);
    EXPECT_EQ(Listes[9].Largeur, 440);
    EXPECT_EQ(Listes[9].Items[1], "Camille 12-12-2026 22-55-20 Klondike");
}

}  // namespace
