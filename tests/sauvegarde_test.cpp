// Saved games through the toolbar and screen 7: a round trip with its history, damaged files
// refused with the table and the file kept, and failed or refused saves.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ecrans_outils.h"
#include "library/listes.h"
#include "library/sauvegarde.h"
#include "model/codes_niveau.h"
#include "model/dump.h"
#include "model/historique.h"
#include "model/talon_unique.h"
#include "modele_outils.h"
#include "platform/encodage.h"
#include "screens/ecrans.h"

namespace {

using test::modele::Contenu;

constexpr int XSauve = 275;
constexpr int XSauvegardes = 210;
constexpr int XRetour = 340;
constexpr int XAvance = 405;

std::string Octets(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class Sauvegardes : public test::TestEcrans {
protected:
    std::string DossierSave() const { return maison + ".local/share/valmorette/SAVE/"; }

    void AttendVols() {
        for (int i = 0; i < 3000 && (Jeu.DonneEnCours || VolCarte.EnVol); ++i) Image();
        Image();
    }
    // The Solitaire without time limit, dealt, then three presses on its stock: three moves in
    // the history.
    void JoueTroisCoups() {
        CliqueBarre(80);
        CliqueLigne(1, Indice(1, "CLASSIQUES"));
        ChoisitElement(2, Indice(2, "Solitaire"));
        CliqueLigne(10, 4);
        Clique(554, 444);
        ASSERT_FALSE(Jeu.NomPartie.empty());
        AttendVols();
        for (int i = 0; i < 3; ++i) {
            Clique(Sabots[1].PositionX + 35, Sabots[1].PositionY + 50);
            AttendVols();
        }
        ASSERT_GE(Jeu.NbCoups, 3);
    }
    // The saved-games screen, line `ligne` chosen, then one of its buttons.
    void BoutonSauvegarde(int ligne, int x) {
        CliqueBarre(XSauvegardes);
        ASSERT_EQ(Jeu.EcranCourant, EcranSauvegardes);
        CliqueLigne(9, ligne);
        Clique(x + 24, 410 + 24);
    }
    std::vector<std::string> FichiersSave() const {
        std::vector<std::string> noms;
        for (const auto& e : std::filesystem::directory_iterator(DossierSave())) noms.push_back(e.path().filename().string());
        return noms;
    }
};

TEST_F(Sauvegardes, UnePartieRechargeeGardeSonHistoriqueSonHorlogeEtSonNom) {
    JoueTroisCoups();
    CliqueBarre(XRetour);
    Images(250);  // the clock moves on
    const int n = Jeu.NbCoups, courant = Jeu.CoupCourant, retours = Jeu.NbRetours;
    const std::string nom = Jeu.NomPartie, horloge = TempsEcoule.Texte, table = DumpTable();
    ASSERT_EQ(courant, n - 1);
    CliqueBarre(XAvance);
    const std::string avancee = DumpTable();
    CliqueBarre(XRetour);

    CliqueBarre(XSauve);
    EXPECT_EQ(Etat.Message.Texte, Tx(61));
    const auto fichiers = FichiersSave();
    ASSERT_EQ(fichiers.size(), 1u);
    EXPECT_EQ(std::filesystem::file_size(DossierSave() + fichiers[0]), 15094u + 6872u * static_cast<unsigned>(n));
    EXPECT_EQ(plateforme::Cp1252VersUtf8(Listes[9].Items[1]) + ".sav", fichiers[0]);

    // Another game replaces it, then the saved one comes back from screen 7.
    CliqueBarre(80);
    CliqueLigne(1, Indice(1, "FREECELLS"));
    CliqueLigne(2, 1);
    Clique(554, 444);
    ASSERT_EQ(Jeu.EcranCourant, EcranQuitter);  // the game on the table has moves: asked first
    Clique(314, 351);
    AttendVols();
    ASSERT_NE(Jeu.NomPartie, nom);
    BoutonSauvegarde(1, 510);
    EXPECT_EQ(Jeu.EcranCourant, AucunEcran);
    EXPECT_EQ(Etat.Message.Texte, Tx(62));
    EXPECT_EQ(Jeu.NomPartie, nom);
    EXPECT_EQ(TempsEcoule.Texte, horloge);
    EXPECT_EQ(Jeu.NbCoups, n);
    EXPECT_EQ(Jeu.CoupCourant, courant);
    EXPECT_EQ(Jeu.NbRetours, retours + 1);
    EXPECT_EQ(DumpTable(), table);
    EXPECT_TRUE(Etat.HorlogeActive);
    // The game choice opens on the category the game came back in, whatever line it holds.
    CliqueBarre(80);
    ASSERT_GE(Listes[1].Selection, 1);
    EXPECT_EQ(Listes[1].Items[static_cast<std::size_t>(Listes[1].Selection)], "TOUS LES JEUX");
    EXPECT_EQ(Listes[1].Selection, Indice(1, "TOUS LES JEUX"));
    CliqueBarre(80);
    ASSERT_EQ(Jeu.EcranCourant, AucunEcran);

    CliqueBarre(XAvance);
    EXPECT_EQ(DumpTable(), avancee);
    CliqueBarre(XRetour);
    CliqueBarre(XRetour);
    EXPECT_EQ(Jeu.CoupCourant, courant - 1);
    EXPECT_EQ(std::memcmp(&Etat.Table, &Historique(courant - 1), sizeof(TTableau)), 0);

    // Deleted from the same screen: file and line gone.
    BoutonSauvegarde(1, 450);
    EXPECT_EQ(Etat.Message.Texte, Tx(58));
    EXPECT_TRUE(FichiersSave().empty());
    EXPECT_EQ(CompteListe(9), 0);
}

// A game whose level adds rules of its own keeps them when it comes back: its stock still deals
// a row, which the table alone does not say.
TEST_F(Sauvegardes, UnePartieRechargeeRetrouveLesReglesDeSonNiveau) {
    CliqueBarre(80);
    CliqueLigne(1, Indice(1, "CLASSIQUES"));
    ChoisitElement(2, Indice(2, "Araign\xE9" "e"));
    CliqueLigne(10, 4);
    Clique(554, 444);
    AttendVols();
    ASSERT_EQ(Jeu.NomPartie, "Araign\xE9" "e");
    ASSERT_EQ(ReglesNiveau.Sabots[1].DonneRangee, DonneRangeeSansVide);
    const TReglesNiveau regles = ReglesNiveau;
    Clique(Sabots[1].PositionX + 35, Sabots[1].PositionY + 50);
    AttendVols();
    CliqueBarre(XSauve);
    ASSERT_EQ(Etat.Message.Texte, Tx(61));

    CliqueBarre(80);
    CliqueLigne(1, Indice(1, "FREECELLS"));
    CliqueLigne(2, 1);
    Clique(554, 444);
    ASSERT_EQ(Jeu.EcranCourant, EcranQuitter);  // the game on the table has moves: asked first
    Clique(314, 351);
    AttendVols();
    ASSERT_EQ(ReglesNiveau.Sabots[1].DonneRangee, DonneRangeeAucune);
    BoutonSauvegarde(1, 510);
    ASSERT_EQ(Etat.Message.Texte, Tx(62));
    EXPECT_EQ(std::memcmp(&ReglesNiveau, &regles, sizeof(TReglesNiveau)), 0);

    const auto talons = [] { return NombreCartes(Sabots[1].Cartes) + NombreCartes(Sabots[2].Cartes); };
    const int talon = talons();
    Clique(Sabots[1].PositionX + 35, Sabots[1].PositionY + 50);
    AttendVols();
    EXPECT_EQ(talons(), talon - 10);
}

// A game of a two-deck level saved while its two stocks were played apart comes back as one
// stock and one turned pile, with every card: the stored records are read as they always were.
TEST_F(Sauvegardes, UnePartieAuxDeuxTalonsSeparesRevientAvecUnSeulTalon) {
    CliqueBarre(80);
    CliqueLigne(1, Indice(1, "CLASSIQUES"));
    ChoisitElement(2, Indice(2, "Quarante voleurs"));
    CliqueLigne(10, 4);
    Clique(554, 444);
    AttendVols();
    ASSERT_EQ(Jeu.NomPartie, "Quarante voleurs");
    // The stocks as two separate piles left them: each its own stock and turned pile.
    std::vector<int> talon = Contenu(Sabots[2].Cartes);
    for (int c : Contenu(Sabots[1].Cartes)) talon.push_back(c);
    ASSERT_EQ(talon.size(), 64u);
    for (int s = 1; s <= 2; ++s) Sabots[s].Cartes.fill(0), Sabots[s].CartesRetournees.fill(0);
    for (int i = 0; i < 40; ++i) Sabots[2].Cartes[i + 1] = static_cast<TCarte>(talon[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 7; ++i) Sabots[2].CartesRetournees[i + 1] = static_cast<TCarte>(talon[static_cast<std::size_t>(40 + i)]);
    for (int i = 0; i < 12; ++i) Sabots[1].Cartes[i + 1] = static_cast<TCarte>(talon[static_cast<std::size_t>(47 + i)]);
    for (int i = 0; i < 5; ++i) Sabots[1].CartesRetournees[i + 1] = static_cast<TCarte>(talon[static_cast<std::size_t>(59 + i)]);
    const TCarte dessus = Sabots[1].Cartes[12], retournee = Sabots[1].CartesRetournees[5];
    ArchiveCoup();
    CliqueBarre(XSauve);
    ASSERT_EQ(Etat.Message.Texte, Tx(61));

    CliqueBarre(80);
    CliqueLigne(1, Indice(1, "FREECELLS"));
    CliqueLigne(2, 1);
    Clique(554, 444);
    AttendVols();
    BoutonSauvegarde(1, 510);
    ASSERT_EQ(Etat.Message.Texte, Tx(62));
    ASSERT_EQ(Jeu.NomPartie, "Quarante voleurs");
    EXPECT_EQ(CartesDuTalon(1), 64);
    EXPECT_EQ(CarteDessus(Sabots[1].Cartes), dessus);
    EXPECT_EQ(CarteDessus(Sabots[1].CartesRetournees), retournee);
    std::vector<int> relues;
    for (int s = 1; s <= 2; ++s)
        for (const TPile* p : {&Sabots[s].Cartes, &Sabots[s].CartesRetournees})
            for (int c : Contenu(*p)) relues.push_back(c);
    std::sort(relues.begin(), relues.end());
    std::sort(talon.begin(), talon.end());
    EXPECT_EQ(relues, talon);
}

// Two saves within the same second both happen and both are kept: the name is made to the second.
TEST_F(Sauvegardes, DeuxEnregistrementsDansLaMemeSecondeDonnentDeuxFichiers) {
    JoueTroisCoups();
    CliqueBarre(XSauve);
    EXPECT_EQ(Etat.Message.Texte, Tx(61));
    Etat.Message.Texte.clear();
    CliqueBarre(XSauve);
    EXPECT_EQ(Etat.Message.Texte, Tx(61));
    EXPECT_EQ(FichiersSave().size(), 2u);
    EXPECT_EQ(CompteListe(9), 2);
}

TEST_F(Sauvegardes, UnFichierAbimeEstRefuseEtRienNEstPerdu) {
    JoueTroisCoups();
    CliqueBarre(XSauve);
    const std::string bon = Octets(DossierSave() + plateforme::Cp1252VersUtf8(Listes[9].Items[1]) + ".sav");
    ASSERT_EQ(bon.size(), 15094u + 6872u * static_cast<unsigned>(Jeu.NbCoups));

    auto modifie = [&](std::size_t position, std::string octets) {
        std::string s = bon;
        s.replace(position, octets.size(), octets);
        return s;
    };
    const std::size_t blocN = 6872 + 28 + 12;
    std::string hasard(20000, '\0');
    for (std::size_t i = 0; i < hasard.size(); ++i) hasard[i] = static_cast<char>((i * 2654435761u) >> 13);
    const struct {
        const char* nom;
        std::string contenu;
    } cas[] = {
        {"vide", ""},
        {"tronque", bon.substr(0, bon.size() - 100)},
        {"trop long", bon + std::string(6872, '\0')},
        {"n = 401", modifie(blocN, std::string("\x91\x01\0\0", 4))},
        {"n ne correspond pas", modifie(blocN, std::string("\x02\0\0\0", 4))},
        {"carte 200", modifie(2, "\xC8")},
        {"carte dans l'historique", modifie(15094 + 6872 + 680 + 3, "\xC8")},
        {"nom de 200 caracteres", modifie(blocN + 8 + 31, "\xC8")},
        {"coup courant au-dela", modifie(blocN - 4, std::string("\x50\0\0\0", 4))},
        {"case du voyage hors carte", modifie(blocN + 8 + 31 + 27 + 24, std::string("\x40\0\0\0", 4))},
        {"octets au hasard", hasard},
    };
    const std::string table = DumpTable();
    const std::string nom = Jeu.NomPartie;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string chemin = DossierSave() + "abime.sav";
        test::EcritFichier(chemin, c.contenu);
        Etat.Message.Texte.clear();
        ChargeSauvegarde("abime");
        EXPECT_NE(Etat.Message.Texte.find("refus"), std::string::npos) << Etat.Message.Texte;
        EXPECT_EQ(DumpTable(), table);
        EXPECT_EQ(Jeu.NomPartie, nom);
        EXPECT_EQ(Octets(chemin), c.contenu);
    }

    // Names that leave the folder are never opened.
    test::EcritFichier(maison + ".local/share/valmorette/dehors.sav", bon);
    for (const char* sortant : {"..\\dehors", "../dehors", "..", ""}) {
        ChargeSauvegarde(sortant);
        EXPECT_EQ(DumpTable(), table) << sortant;
    }
    EXPECT_EQ(Octets(maison + ".local/share/valmorette/dehors.sav"), bon);
}

TEST_F(Sauvegardes, UnEnregistrementRefuseOuRateNeLaisseAucunFichier) {
    // Nothing to save yet.
    CliqueBarre(XSauve);
    EXPECT_EQ(Etat.Message.Texte, Tx(59));
    EXPECT_TRUE(FichiersSave().empty());

    // A SAVE that cannot take files: text 63, no file, no line.
    JoueTroisCoups();
    std::filesystem::remove_all(DossierSave());
    test::EcritFichier(DossierSave().substr(0, DossierSave().size() - 1), "pas un dossier");
    CliqueBarre(XSauve);
    EXPECT_EQ(Etat.Message.Texte, Tx(63));
    EXPECT_EQ(CompteListe(9), 0);
    std::filesystem::remove(DossierSave().substr(0, DossierSave().size() - 1));
    std::filesystem::create_directories(DossierSave());

    // Separators of the player's and the game's names never reach the path.
    Jeu.NomJoueur = "a/b\\c:d";
    Jeu.NomPartie = "..\\..\\x";
    const std::string nom = NomSauvegarde();
    EXPECT_EQ(nom.find_first_of("/:\\"), std::string::npos) << nom;
    EXPECT_EQ(nom.rfind("a-b-c-d ", 0), 0u) << nom;
    CliqueBarre(XSauve);
    EXPECT_EQ(Etat.Message.Texte, Tx(61));
    EXPECT_EQ(FichiersSave().size(), 1u);
}

}  // namespace
