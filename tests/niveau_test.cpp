// The level reader on real files: defaults, case-blind keys, missing files, values out of bounds
// that refuse the level, and damaged files that must never overfill a pile.
#include <string>

#include "model/conseil.h"
#include "model/niveau.h"
#include "model/score.h"
#include "model/trace.h"
#include "modele_outils.h"
#include "outils_test.h"
#include "platform/encodage.h"

namespace {

using test::modele::ImagesJusquAuRepos;

class Niveau_ : public test::TestJeu {
protected:
    std::string Ecrit(const std::string& contenu) {
        const std::string chemin = test::DossierTemporaire() + "niveau.qdr";
        test::EcritFichier(chemin, contenu);
        return chemin;
    }
};

TEST_F(Niveau_, EnteteSeuleDonneLesValeursParDefaut) {
    ChargeNiveau(Ecrit("[LEVEL DATA]\n"));
    EXPECT_EQ(Niveau.Famille, 1);
    EXPECT_EQ(Niveau.Memoiretype, 0);
    EXPECT_EQ(Niveau.SommeValue, 26);
    EXPECT_EQ(Niveau.Alterne, 0);
    EXPECT_EQ(Niveau.CartesTypes, 1);
    for (int k = 1; k <= NbSabots; ++k) EXPECT_FALSE(Sabots[k].Existe);
    for (int k = 1; k <= NbPlaces; ++k) EXPECT_FALSE(Emplacements[k].Existe);
    EXPECT_FALSE(Jeu.DonneEnCours);
    EXPECT_TRUE(TraceContient(plateforme::Utf8VersCp1252("Niveau Trouvé Chargement...")));
    EXPECT_TRUE(TraceContient(plateforme::Utf8VersCp1252(" Chargé.......")));
}

TEST_F(Niveau_, UneFamilleInconnueEstRefuseeEnNommantFichierEtCle) {
    for (const char* famille : {"0", "6", "-3"}) {
        SCOPED_TRACE(famille);
        test::EtatNeuf();
        const std::string chemin =
            Ecrit(std::string("[LEVEL DATA]\nFamille=") + famille + "\n[SABOT 1]\nExiste=1\n[PLACE 5]\nExiste=1\nNbCartes=3\n");
        EXPECT_FALSE(ChargeNiveau(chemin));
        EXPECT_NE(Etat.Message.Texte.find(chemin), std::string::npos) << Etat.Message.Texte;
        EXPECT_NE(Etat.Message.Texte.find("Famille"), std::string::npos) << Etat.Message.Texte;
        EXPECT_TRUE(TraceContient("Famille"));
        EXPECT_FALSE(Sabots[1].Existe);
        EXPECT_FALSE(Emplacements[5].Existe);
        EXPECT_FALSE(Jeu.DonneEnCours);
    }
    EXPECT_TRUE(ChargeNiveau(Ecrit("[LEVEL DATA]\nFamille=5\n")));
}

TEST_F(Niveau_, ClesAbsentesDesSabotsEtDesPlaces) {
    ChargeNiveau(Ecrit("[SABOT 2]\nExiste=1\n[PLACE 3]\nExiste=1\n"));
    const TSabot& s = Sabots[2];
    EXPECT_EQ(s.Carteretoune, 99);
    EXPECT_EQ(s.NombredeTour, 0);
    EXPECT_EQ(s.Largeur, 10);
    EXPECT_EQ(s.Hauteur, 10);
    EXPECT_EQ(s.Forme, 0);
    const TEmplacement& e = Emplacements[3];
    EXPECT_EQ(e.Sens, 1);
    EXPECT_EQ(e.Recois, 6);
    EXPECT_EQ(e.Mode, 3);
    EXPECT_EQ(e.Visible, 1);
    EXPECT_EQ(e.CartesMax, 13);
    EXPECT_EQ(e.NbCartes, 0);
    EXPECT_EQ(e.Clickable, 0);
    EXPECT_EQ(e.Ecart, 10);
    EXPECT_EQ(e.Largeur, 10);
    EXPECT_EQ(NombreCartes(s.Cartes), 52);  // the deck is built even though nothing is dealt
}

TEST_F(Niveau_, SectionsEtClesSansEgardALaCasse) {
    ChargeNiveau(Ecrit("[level data]\nMemoireType=7\nFAMILLE=4\n[place 1]\nexiste=1\nvisible=0\nRECOIS=5\n"
                       "[Sabot 1]\nEXISTE=1\nforme=3\n"));
    EXPECT_EQ(Niveau.Memoiretype, 7);
    EXPECT_EQ(Niveau.Famille, 4);
    EXPECT_TRUE(Emplacements[1].Existe);
    EXPECT_EQ(Emplacements[1].Visible, 0);
    EXPECT_EQ(Emplacements[1].Recois, 5);
    EXPECT_EQ(Sabots[1].Forme, 3);
}

TEST_F(Niveau_, FichierAbsentLaisseLaTableVide) {
    ChargeNiveau(test::DossierTemporaire() + "absent.qdr");
    EXPECT_TRUE(TraceContient("Niveau INTROUVABLE"));
    EXPECT_TRUE(TraceContient("Chargement de"));
    EXPECT_FALSE(Sabots[1].Existe);
    EXPECT_FALSE(Jeu.DonneEnCours);
}

TEST_F(Niveau_, CheminVideNeLitRien) {
    Niveau.Famille = 9;
    ChargeNiveau("");
    EXPECT_EQ(Niveau.Famille, 9);
    EXPECT_FALSE(TraceContient("Chargement de"));
}

TEST_F(Niveau_, UnNiveauCompletSeDonne) {
    ChargeNiveau(Ecrit("[LEVEL DATA]\nFamille=1\n[SABOT 1]\nExiste=1\nPositionX=500\n"
                       "[PLACE 1]\nExiste=1\nNbCartes=7\nCartesCachees=1\n[PLACE 2]\nExiste=1\nNbCartes=3\n"));
    ASSERT_TRUE(Jeu.DonneEnCours);
    ImagesJusquAuRepos();
    EXPECT_EQ(NombreCartes(Emplacements[1].Cartes), 7);
    EXPECT_EQ(NombreCartes(Emplacements[2].Cartes), 3);
    EXPECT_EQ(NombreCartes(Sabots[1].Cartes), 42);
    EXPECT_EQ(Jeu.NbCoups, 1);
}

// Damaged level files: each is refused or loads, deals and is played on without a crash, without a
// pile of more than 52 cards and with every indexing value within bounds.
TEST_F(Niveau_, FichiersAbimesSeChargentSansDebordement) {
    struct Cas {
        const char* nom;
        std::string contenu;
    };
    const char brut[] = "\x00\xff\xfe[PLACE 1]\x00\nExiste=\x01\x02\n\x80\x81[SABOT 1\nExiste=1\n\xff";
    const std::string binaire(brut, sizeof brut - 1);
    const Cas cas[] = {
        {"deux jeux sur une place de 60",
         "[SABOT 1]\nExiste=1\n[SABOT 2]\nExiste=1\n[PLACE 1]\nExiste=1\nNbCartes=60\nCartesMax=99\n"
         "[PLACE 2]\nExiste=1\nNbCartes=60\n"},
        {"valeurs hors limites",
         "[LEVEL DATA]\nFamille=77\nMemoiretype=-3\nCartesTypes=9\n[SABOT 1]\nExiste=1\nForme=11\n"
         "Carteretoune=-5\nNombredeTour=-2147483648\n[PLACE 1]\nExiste=1\nSens=99\nRecois=-5\nMode=42\n"
         "Preums=77\nNbCartes=-4\nCartesMax=-1\n"},
        {"positions enormes",
         "[SABOT 1]\nExiste=1\nPositionX=2147483647\nPositionY=-2147483648\nLargeur=2147483647\n"
         "[PLACE 1]\nExiste=1\nNbCartes=5\nPositionX=2147483647\nPositionY=-2147483648\nEcart=2147483647\n"
         "LastCartePX=-2147483648\n[PLACE 2]\nExiste=1\nNbCartes=5\nPositionX=-99999999\n"},
        {"octets binaires", binaire},
        {"sans sections", "Existe=1\nNbCartes=5\nFamille=3\n"},
        {"valeurs non numeriques", "[SABOT 1]\nExiste=oui\n[PLACE 1]\nExiste=1\nNbCartes=abc\nCartesMax=1e9\n"},
        {"fichier tronque", "[SABOT 1]\nExiste=1\n[PLACE 1]\nExiste=1\nNbCartes=52\nCartesMax=52\n[PLACE 2"},
        {"famille des memoires sans pioche", "[LEVEL DATA]\nFamille=4\n[PLACE 1]\nExiste=1\nNbCartes=30\n"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        test::EtatNeuf();
        ChargeNiveau(Ecrit(c.contenu));
        ImagesJusquAuRepos();
        EXPECT_FALSE(Jeu.DonneEnCours);
        EXPECT_GE(Niveau.CartesTypes, 0);
        EXPECT_LE(Niveau.CartesTypes, 3);
        for (int k = 1; k <= NbPlaces; ++k) {
            const TEmplacement& e = Emplacements[k];
            EXPECT_LE(NombreCartes(e.Cartes), 52);
            EXPECT_GE(e.NbCartes, 0);
            EXPECT_LE(e.NbCartes, 52);
            EXPECT_GE(e.CartesMax, 0);
            EXPECT_LE(e.CartesMax, 52);
            EXPECT_GE(e.Preums, 0);
            EXPECT_LE(e.Preums, 13);
            EXPECT_LE(+e.PositionX, 100000);
            EXPECT_GE(+e.PositionY, -100000);
        }
        for (int k = 1; k <= NbSabots; ++k) {
            EXPECT_GE(Sabots[k].NombredeTour, 0);
            EXPECT_LE(Sabots[k].PositionX, 100000);
        }
        // Play on it: every press, hint and check the game makes.
        for (int p = 0; p <= NbPlaces; ++p) {
            test::modele::Survole(p, 1, p <= NbSabots ? p : 0, 0);
            ClicTable(0);
            ViderPaquet();
            ClicTable(1);
            ImagesJusquAuRepos();
        }
        Conseil();
        for (int i = 0; i < 40 && EtatConseil.ConseilVisible; ++i) Conseil();
        VerifieVictoire();
        for (int k = 1; k <= NbPlaces; ++k) EXPECT_LE(NombreCartes(Emplacements[k].Cartes), 52);
    }
}

TEST_F(Niveau_, DeuxJeuxSurUnePlaceLaRemplissentA52) {
    ChargeNiveau(Ecrit("[SABOT 1]\nExiste=1\n[SABOT 2]\nExiste=1\n[PLACE 1]\nExiste=1\nNbCartes=52\n"));
    ImagesJusquAuRepos();
    EXPECT_EQ(NombreCartes(Emplacements[1].Cartes), 52);
    EXPECT_EQ(NombreCartes(Sabots[1].Cartes) + NombreCartes(Sabots[2].Cartes), 52);
}

// A value no rule plays refuses the level whole: the message points to the key, its section and
// its line, and the game in progress stays as it was.
TEST_F(Niveau_, UneValeurHorsBornesRefuseLeNiveauEtGardeLaPartie) {
    struct Cas {
        const char* section;
        const char* cle;
        const char* valeur;
    };
    const Cas cas[] = {
        {"PLACE 3", "Mode", "9"},          {"PLACE 3", "Mode", "0"},       {"PLACE 3", "Recois", "10"},
        {"PLACE 3", "Recois", "0"},        {"PLACE 3", "Sens", "9"},       {"PLACE 3", "Sens", "-1"},
        {"PLACE 36", "NbCartes", "60"},    {"PLACE 3", "Saisie", "5"},     {"SABOT 2", "Forme", "11"},
        {"SABOT 2", "Carteretoune", "0"},  {"LEVEL DATA", "CartesTypes", "0"}, {"LEVEL DATA", "Memoiretype", "-3"},
        {"PLACE 3", "PositionX", "2147483647"},
    };
    const std::string enCours = Ecrit("[SABOT 1]\nExiste=1\n[PLACE 1]\nExiste=1\nNbCartes=3\n");
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.section) + " " + c.cle + "=" + c.valeur);
        test::EtatNeuf();
        ASSERT_TRUE(ChargeNiveau(enCours));
        ImagesJusquAuRepos();
        // The faulty key on line 7, after keys of the same section that are in bounds.
        const std::string chemin = test::DossierTemporaire() + "fautif.qdr";
        test::EcritFichier(chemin, std::string("[LEVEL DATA]\r\nFamille=1\r\n\r\n[SABOT 2]\r\nExiste=1\r\n[") + c.section +
                                       "]\r\n" + c.cle + "=" + c.valeur + "\r\nExiste=1\r\n");
        EXPECT_FALSE(ChargeNiveau(chemin));
        const std::string attendu = std::string("[") + c.section + "] ligne 7 : " +
                                    plateforme::Utf8VersCp1252("la clé ") + c.cle + " vaut " + c.valeur;
        EXPECT_NE(Etat.Message.Texte.find(chemin), std::string::npos) << Etat.Message.Texte;
        EXPECT_NE(Etat.Message.Texte.find(attendu), std::string::npos) << Etat.Message.Texte;
        EXPECT_TRUE(TraceContient(attendu));
        EXPECT_FALSE(Sabots[2].Existe);
        EXPECT_TRUE(Emplacements[1].Existe);
        EXPECT_EQ(NombreCartes(Emplacements[1].Cartes), 3);
        EXPECT_EQ(NombreCartes(Sabots[1].Cartes), 49);
    }
}

}  // namespace
