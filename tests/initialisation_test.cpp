// Start-up on a small installation, and the two resets every game start runs.
#include <filesystem>
#include <string>

#include "bibliotheque_outils.h"
#include "library/chargement.h"
#include "library/collections.h"
#include "library/remises.h"
#include "model/trace.h"
#include "outils_test.h"
#include "platform/encodage.h"
#include "platform/images.h"

namespace {

using plateforme::Utf8VersCp1252;

class Initialisation : public test::TestInstallation {
protected:
    void EcritInstallation() {
        EcritTextesDeBase();
        for (const char* categorie : {"Classiques", "AAAVOYAGE", "Mémoires"})
            test::EcritFichier(programme + "bin/" + categorie + "/jeu.qdr", "[LEVEL DATA]\n");
        for (const char* jeu : {"Klondike", "araignée", "Golf"})
            test::EcritFichier(programme + "bin/Tous les jeux/" + jeu + ".qdr", "[LEVEL DATA]\n");
        const std::string b = programme + "bitmaps/";
        for (const char* fond : {"00000", "0000", "Bois", "Ciel", "Dunes", "Etang"})
            test::EcritImage(b + "background/" + fond + ".jpg", 10);
        test::EcritImage(b + "background/Foret.jpg", 15);
        for (int i = 1; i <= 3; ++i) test::EcritImage(b + "back/dos" + std::to_string(i) + ".bmp", 20 + i);
        test::EcritImage(b + "tete/Camille.bmp", 60);
        test::EcritImage(b + "tete/Petit Loup.bmp", 61);
        test::EcritFichier(programme + "aide/aide.txt", Utf8VersCp1252("Bienvenue\nDeuxième ligne\n"));
    }
};

TEST_F(Initialisation, UnPremierLancementPrepareToutesLesListes) {
    EcritInstallation();
    InitialiseVariables();

    EXPECT_TRUE(Jeu.ImageDepart);
    EXPECT_EQ(Niveau.CartesTypes, 1);
    EXPECT_TRUE(Jeu.SonActif && Jeu.MusiqueActive && Jeu.BoutonDroitActif && Jeu.InterrupteurReserve);
    EXPECT_TRUE(Etat.DossiersUtilisateurPrets);
    for (const char* d : {"FONDS", "CFG", "TETE", "SAVE"}) EXPECT_TRUE(std::filesystem::is_directory(utilisateur + d)) << d;

    // Categories in name order, in upper case whatever their case on disk.
    EXPECT_EQ(Listes[1].Items[1], "AAAVOYAGE");
    EXPECT_EQ(Listes[1].Items[2], "CLASSIQUES");
    EXPECT_EQ(Listes[1].Items[3], Utf8VersCp1252("MÉMOIRES"));
    EXPECT_EQ(Listes[1].Items[4], "TOUS LES JEUX");
    EXPECT_EQ(Listes[1].Items[5], "");
    // Games of the default category keep their case.
    EXPECT_EQ(Jeu.Categorie, "Tous les jeux");
    EXPECT_EQ(Listes[2].Items[1], Utf8VersCp1252("araignée"));
    EXPECT_EQ(Listes[2].Items[2], "Golf");
    EXPECT_EQ(Listes[2].Items[3], "Klondike");
    EXPECT_EQ(Listes[10].Items[1], "2 minutes");
    EXPECT_EQ(Listes[10].Items[4], "Sans limite");

    // No settings file yet: the default player, head and card back.
    EXPECT_EQ(Jeu.NomJoueur, "Camille");
    EXPECT_EQ(Jeu.NomEnSaisie, "Camille");
    EXPECT_EQ(plateforme::LargeurImage(CollectionTable, ImageTete), 60);
    EXPECT_EQ(plateforme::LargeurImage(CollectionDos, 0), 23);
    EXPECT_EQ(Listes[7].Selection, 3);
    EXPECT_EQ(Listes[4].Items[5], "Foret");
    EXPECT_EQ(Listes[8].Items[2], "Petit Loup");

    // The help has its own list, in the game's encoding whatever the file's.
    EXPECT_EQ(Listes[11].Items[1], "Bienvenue");
    EXPECT_EQ(Listes[11].Items[2], Utf8VersCp1252("Deuxième ligne"));

    struct Format {
        int liste, lignes, largeur;
    };
    for (const Format f : {Format{1, 11, 105}, Format{2, 11, 220}, Format{3, 11, 440}, Format{4, 5, 150},
                           Format{5, 11, 430}, Format{6, 11, 700}, Format{7, 5, 150}, Format{8, 5, 200},
                           Format{9, 8, 440}, Format{10, 11, 105}, Format{11, 11, 700}}) {
        EXPECT_EQ(Listes[f.liste].Lignes, f.lignes) << f.liste;
        EXPECT_EQ(Listes[f.liste].Largeur, f.largeur) << f.liste;
    }
    EXPECT_FALSE(TraceContient("Je peux pas ouvrir le repertoire par defaut"));
}

TEST_F(Initialisation, UneInstallationVideNeBloquePasLeDemarrage) {
    InitialiseVariables();
    EXPECT_TRUE(TraceContient("Comentaires INTROUVABLE"));
    EXPECT_TRUE(TraceContient("Je peux pas ouvrir le repertoire par defaut"));
    EXPECT_FALSE(Etat.DossiersUtilisateurPrets);  // no text 51: no user folder
    EXPECT_FALSE(std::filesystem::exists(programme + "FONDS"));
    EXPECT_FALSE(std::filesystem::exists("RienFONDS"));
    EXPECT_EQ(Listes[1].Items[1], "");
    EXPECT_EQ(Listes[2].Items[1], "");
    EXPECT_EQ(Listes[6].Items[1], "");
}

class Remises : public test::TestInstallation {};

TEST_F(Remises, RemiseAZeroVideLaTableEtChargeLeBonFond) {
    const std::string d = programme + "bitmaps/background/";
    for (int i = 1; i <= 5; ++i) {
        test::EcritImage(d + "fond" + std::to_string(i) + ".jpg", 10 + i);
        Listes[4].Items[static_cast<std::size_t>(i)] = "fond" + std::to_string(i);
    }
    Emplacements[3].Existe = 1;
    Emplacements[3].Cartes[1] = 7;
    Sabots[1].Existe = 1;
    Paquet.EnMain = true;
    LargeurCarte = 10;
    Coup = TCoup{3, 4};
    VolCarte.EnVol = true;
    Jeu.PartieGagnee = Jeu.TempsDepasse = Jeu.DonneEnCours = Jeu.ScoreEnregistre = Jeu.CoupAArchiver = true;
    Jeu.NbCoups = 12;
    Jeu.CoupCourant = 9;
    Jeu.TexteStatut = "France";
    Jeu.FormeCurseur = CurseurMain;
    Jeu.LimiteTemps = 3600;
    Listes[6].Items[1] = "ancienne description";
    Listes[6].Decalage = 3;
    Jeu.NumeroFond = 5;

    RemiseAZero();
    EXPECT_FALSE(Emplacements[3].Existe);
    EXPECT_EQ(Emplacements[3].Cartes[1], 0);
    EXPECT_FALSE(Sabots[1].Existe);
    EXPECT_FALSE(Paquet.EnMain);
    EXPECT_EQ(LargeurCarte, 71);
    EXPECT_EQ(HauteurCarte, 101);
    EXPECT_EQ(Coup.Source, 0);
    EXPECT_FALSE(VolCarte.EnVol);
    EXPECT_FALSE(Jeu.PartieGagnee || Jeu.TempsDepasse || Jeu.DonneEnCours || Jeu.ScoreEnregistre || Jeu.CoupAArchiver);
    EXPECT_EQ(Jeu.NbCoups, 0);
    EXPECT_EQ(Jeu.CoupCourant, 0);
    EXPECT_EQ(Jeu.TexteStatut, "");
    EXPECT_EQ(Jeu.FormeCurseur, CurseurFleche);
    EXPECT_EQ(Jeu.LimiteTemps, 2);
    EXPECT_EQ(Listes[6].Items[1], "");
    EXPECT_EQ(Listes[6].Decalage, 0);
    EXPECT_EQ(plateforme::LargeurImage(CollectionTable, ImageFond), 15);

    // During a journey game the journey's own background is shown.
    Etat.Voyage.PartieEnCours = 1;
    Etat.Voyage.Fond = 2;
    RemiseAZero();
    EXPECT_EQ(plateforme::LargeurImage(CollectionTable, ImageFond), 12);
}

TEST_F(Remises, RemiseCompteursRepartPourUneNouvellePartie) {
    struct Cas {
        int memoiretype, taille;
    };
    for (const Cas c : {Cas{0, 2}, Cas{2, 2}, Cas{3, 4}, Cas{4, 2}, Cas{5, 3}, Cas{15, 13}, Cas{16, 9}}) {
        SCOPED_TRACE(c.memoiretype);
        Niveau = TNiveau{};
        Niveau.Famille = 4;
        Niveau.Memoiretype = c.memoiretype;
        Niveau.TailleGroupe = 9;
        Niveau.Compteur = 3;
        Niveau.Alterne = 1;
        Emplacements[1].Existe = 1;
        Emplacements[1].Cartes[1] = 5;
        Emplacements[1].DefinirVisibilite(1, true);
        TempsEcoule.Minutes = 4;
        TempsEcoule.Texte = "04mn 00s";
        Jeu.NbRetours = 3;
        Jeu.Score = 800;
        Jeu.ModeImport = 1;
        Etat.EtatClic = 1;
        Etat.Voyage.Arrive = 1;
        Etat.Voyage.SansArgent = 1;
        EnAttente.Actif = true;
        EtatConseil.ConseilVisible = true;

        RemiseCompteurs();
        EXPECT_EQ(Niveau.TailleGroupe, c.taille);
        EXPECT_EQ(Niveau.Compteur, 0);
        EXPECT_EQ(Niveau.Alterne, 0);
        EXPECT_FALSE(Emplacements[1].Visibilite(1));  // the memory family hides every card
        EXPECT_EQ(TempsEcoule.Minutes, 0);
        EXPECT_EQ(TempsEcoule.Texte, "00mn 00s");
        EXPECT_EQ(Jeu.NbRetours, 0);
        EXPECT_EQ(Jeu.Score, 0);
        EXPECT_EQ(Jeu.ModeImport, 0);
        EXPECT_EQ(Etat.EtatClic, 0);
        EXPECT_FALSE(Etat.Voyage.Arrive || Etat.Voyage.SansArgent);
        EXPECT_FALSE(EnAttente.Actif);
        EXPECT_FALSE(EtatConseil.ConseilVisible);
    }
}

}  // namespace
