// Keyboard commands: the frame-rate switch and the player's name on the name screen.
#include "app/clavier.h"
#include "outils_test.h"
#include "platform/fenetre.h"

namespace {

using plateforme::ModAlt;
using plateforme::ModBoutonGauche;
using plateforme::ModCtrl;
using plateforme::ModShift;

class Clavier : public test::TestJeu {};

TEST_F(Clavier, AltFSeulBasculeLAffichageDesImagesParSeconde) {
    const std::pair<unsigned, bool> cas[] = {
        {ModAlt, true}, {ModAlt | ModCtrl, false}, {ModAlt | ModShift, false}, {ModAlt | ModBoutonGauche, false},
        {0, false}, {ModCtrl, false}};
    for (const auto& [modificateurs, bascule] : cas) {
        Jeu.AfficheFPS = false;
        FormKeyDown('F', modificateurs);
        EXPECT_EQ(Jeu.AfficheFPS, bascule) << modificateurs;
    }
    Jeu.AfficheFPS = false;
    FormKeyDown('F', ModAlt);
    FormKeyDown('F', ModAlt);
    EXPECT_FALSE(Jeu.AfficheFPS);
    FormKeyDown('G', ModAlt);
    EXPECT_FALSE(Jeu.AfficheFPS);
}

TEST_F(Clavier, SaisieDuNomSurLEcranDuJoueur) {
    Jeu.EcranCourant = EcranJoueur;
    Jeu.NomEnSaisie.clear();
    for (int code : {'A', ' ', '0', '9', ':', 'Z', '@', '[', '/', '%'}) FormKeyDown(code, 0);
    EXPECT_EQ(Jeu.NomEnSaisie, "A 09:Z");
    for (int code : {'B', 'C', 'D', 'E', 'F'}) FormKeyDown(code, 0);
    EXPECT_EQ(Jeu.NomEnSaisie, "A 09:ZBCDE");  // ten characters at most
    FormKeyDown(8, 0);
    EXPECT_EQ(Jeu.NomEnSaisie, "A 09:ZBCD");
    FormKeyDown(13, 0);
    EXPECT_EQ(Jeu.NomJoueur, "A 09:ZBCD");
    EXPECT_EQ(SonsDemandes().Dernier(), SonDonne);

    // Backspace on an empty name is harmless; Enter then sets an empty name.
    Jeu.NomEnSaisie.clear();
    FormKeyDown(8, 0);
    FormKeyDown(13, 0);
    EXPECT_EQ(Jeu.NomJoueur, "");

    // Alt+F on this screen does both: the switch flips and an F is typed.
    FormKeyDown('F', ModAlt);
    EXPECT_TRUE(Jeu.AfficheFPS);
    EXPECT_EQ(Jeu.NomEnSaisie, "F");
}

TEST_F(Clavier, AilleursLesTouchesNeSaisissentRien) {
    for (int ecran : {0, 5, 7}) {
        Jeu.EcranCourant = ecran;
        Jeu.NomEnSaisie = "X";
        Jeu.NomJoueur = "Y";
        FormKeyDown('A', 0);
        FormKeyDown(8, 0);
        FormKeyDown(13, 0);
        EXPECT_EQ(Jeu.NomEnSaisie, "X");
        EXPECT_EQ(Jeu.NomJoueur, "Y");
    }
    EXPECT_EQ(SonsDemandes().nombre, 0);
}

}  // namespace
