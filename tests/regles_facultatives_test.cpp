// The optional level rules, each on a small table played through the real pointer handlers and
// frame loop, then the traditional games that use them, played from their shipped level files.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/demarrage.h"
#include "app/evenements.h"
#include "app/pointeur.h"
#include "library/partie.h"
#include "model/codes_niveau.h"
#include "model/historique.h"
#include "model/joue_coup.h"
#include "model/niveau.h"
#include "model/regles.h"
#include "model/score.h"
#include "model/sens.h"
#include "model/talon_unique.h"
#include "model/talons.h"
#include "model/verifie_coup.h"
#include "modele_outils.h"
#include "outils_niveau_test.h"
#include "outils_test.h"
#include "platform/encodage.h"
#include "platform/surface.h"
#include "screens/ecrans.h"

namespace {

using namespace test::modele;

class ReglesFacultatives : public test::TestJeu {
protected:
    void SetUp() override {
        test::TestJeu::SetUp();
        ASSERT_TRUE(plateforme::InitialiseSurface(LargeurSurface, HauteurSurface));
        TextesNumerotes();
        Niveau.Famille = FamilleClassique;
        Jeu.NomPartie = "Essai";
    }
    void TearDown() override { plateforme::TermineSurface(); }

    // A column spread downwards at (x, 300).
    static TEmplacement& Colonne(int k, int x, std::initializer_list<TCarte> cartes, DefPlace d = {}, int caches = 0) {
        d.X = x;
        d.Y = 300;
        TEmplacement& e = Place(k, cartes, d, caches);
        e.Sens = 3;
        return e;
    }
    // A heap at (x, 100) where only the top card shows.
    static TEmplacement& Tas(int k, int x, std::initializer_list<TCarte> cartes, DefPlace d = {}) {
        d.X = x;
        d.Y = 100;
        TEmplacement& e = Place(k, cartes, d);
        e.Sens = SensAucun;
        return e;
    }
    static void Repos() {
        for (int i = 0; i < 500 && (VolCarte.EnVol || Jeu.DonneEnCours); ++i) test::Image();
        test::Image();
    }
    // A point on card i (0 = bottom) of place p, clear of the card above it.
    static int X(int p) { return Emplacements[p].PositionX + 20; }
    static int Y(int p, int i) {
        const TEmplacement& e = Emplacements[p];
        if (e.Sens == SensAucun) return DessusPlace(p).y + 20;
        return e.PositionY + EcartPlace(p) * i + 5;
    }
    static int YDessus(int p) { return Y(p, std::max(NombreCartes(Emplacements[p].Cartes) - 1, 0)); }
    static void Glisse(int p, int i, int q) {
        test::PointeSur(X(p), Y(p, i));
        DXMouseDown(0);
        DXMouseMove(X(q) + 3, YDessus(q) + 3);
        test::Image();
        DXMouseUp(0);
        Repos();
    }
    static void AppuieSabot(int s) {
        test::PointeSur(Sabots[s].PositionX + 20, Sabots[s].PositionY + 20);
        DXMouseDown(0);
        DXMouseUp(0);
        Repos();
    }
    static std::string Message() { return Etat.Message.Actif ? Etat.Message.Texte : ""; }
    static int NbPris(int p, int i) {
        test::PointeSur(X(p), Y(p, i));
        return Pointeur.NbPris;
    }
};

TEST_F(ReglesFacultatives, SaisieDitCeQuiSeSouleve) {
    struct Cas {
        const char* nom;
        int saisie;
        DefPlace regle;
        std::vector<TCarte> cartes;
        int touchee;  // 0-based
        int pris;
    };
    const DefPlace ToutesCouleurs{RecoisIndifferent, ModeDescendant, 0, 26};
    const DefPlace Alternee{RecoisAlterne, ModeDescendant, 0, 26};
    const Cas cas[] = {
        {"meme couleur : suite d'une couleur", SaisieMemeCouleur, ToutesCouleurs, {Pi(9), Pi(8), Pi(7)}, 0, 3},
        {"meme couleur : suite melee", SaisieMemeCouleur, ToutesCouleurs, {Co(9), Pi(8)}, 0, 0},
        {"meme couleur : la carte du dessus seule", SaisieMemeCouleur, ToutesCouleurs, {Co(9), Pi(8)}, 1, 1},
        {"libre : dans n'importe quel ordre", SaisieLibre, Alternee, {Pi(9), Pi(2), Co(12)}, 0, 3},
        {"une carte : pas de suite", SaisieUneCarte, Alternee, {Pi(9), Co(8)}, 0, 0},
        {"une carte : celle du dessus", SaisieUneCarte, Alternee, {Pi(9), Co(8)}, 1, 1},
        {"suite ordinaire", SaisieSuite, ToutesCouleurs, {Co(9), Pi(8)}, 0, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TEmplacement& e = Colonne(5, 100, {}, c.regle);
        for (std::size_t i = 0; i < c.cartes.size(); ++i) e.Cartes[static_cast<int>(i) + 1] = c.cartes[i];
        ReglesNiveau.Places[5].Saisie = c.saisie;
        Repos();
        EXPECT_EQ(NbPris(5, c.touchee), c.pris);
    }
}

TEST_F(ReglesFacultatives, UnePaquetSouleveLibrementSePoseParSaCarteDuBas) {
    // Yukon: the Huit de Coeur under an unordered pair goes onto the Neuf de Pique.
    const DefPlace Alternee{RecoisAlterne, ModeDescendant, PreumsRoi, 26};
    Colonne(5, 100, {Tr(2), Co(8), Pi(3), Ca(12)}, Alternee, 1);
    Colonne(6, 250, {Pi(9)}, Alternee);
    ReglesNiveau.Places[5].Saisie = ReglesNiveau.Places[6].Saisie = SaisieLibre;
    Repos();
    Glisse(5, 1, 6);
    EXPECT_EQ(Contenu(6), (std::vector<int>{Pi(9), Co(8), Pi(3), Ca(12)}));
    EXPECT_EQ(Contenu(5), (std::vector<int>{Tr(2)}));
    EXPECT_TRUE(Emplacements[5].Visibilite(1)) << "the card left on top turns face up";
    // The face-down card cannot be taken with the others.
    Colonne(7, 400, {Tr(5), Co(4)}, Alternee, 1);
    ReglesNiveau.Places[7].Saisie = SaisieLibre;
    Repos();
    test::PointeSur(X(7), Y(7, 0));
    DXMouseDown(0);
    EXPECT_FALSE(Paquet.EnMain);
    DXMouseUp(0);
    Repos();
}

TEST_F(ReglesFacultatives, VoisinPrendUnRangDePlusOuDeMoinsEtBoucleReliLeRoiEtLAs) {
    struct Cas {
        TCarte dessus, posee;
        bool boucle;
        bool prise;
    };
    const Cas cas[] = {
        {Co(8), Pi(7), false, true},  {Co(8), Tr(9), false, true},   {Co(8), Pi(10), false, false},
        {Co(8), Ca(8), false, false}, {Co(13), Pi(1), false, false}, {Co(13), Pi(1), true, true},
        {Co(1), Pi(13), true, true},  {Co(1), Pi(13), false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.dessus) + " <- " + std::to_string(c.posee) + (c.boucle ? " boucle" : ""));
        test::EtatNeuf();
        TextesNumerotes();
        Niveau.Famille = FamilleClassique;
        Jeu.NomPartie = "Essai";
        Tas(1, 300, {c.dessus}, {RecoisIndifferent, ModeVoisin, 0, 52});
        ReglesNiveau.Places[1].Boucle = c.boucle ? 1 : 0;
        Colonne(5, 100, {c.posee});
        Repos();
        Glisse(5, 0, 1);
        EXPECT_EQ(NombreCartes(Emplacements[1].Cartes), c.prise ? 2 : 1);
        if (!c.prise) {
            EXPECT_EQ(Message(), "texte 218");
        }
    }
}

TEST_F(ReglesFacultatives, UneSuiteCompleteRejointSaFondationEtRienDAutre) {
    Tas(1, 300, {});
    ReglesNiveau.Places[1].SuiteComplete = 1;
    const DefPlace ToutesCouleurs{RecoisIndifferent, ModeDescendant, 0, 26};
    TEmplacement& e = Colonne(5, 100, {Co(5)}, ToutesCouleurs, 1);
    for (int r = 13; r >= 2; --r) EmpilerCarte(e.Cartes, Pi(r));
    Colonne(6, 250, {Pi(1)}, ToutesCouleurs);
    Colonne(7, 400, {Co(3)}, ToutesCouleurs);
    for (int p = 5; p <= 7; ++p) ReglesNiveau.Places[p].Saisie = SaisieMemeCouleur;
    Repos();
    // A single card is refused by the foundation.
    Glisse(7, 0, 1);
    EXPECT_EQ(NombreCartes(Emplacements[1].Cartes), 0);
    EXPECT_EQ(Message(), "texte 217");
    // The As completes the run: the thirteen cards leave for the foundation by themselves.
    Glisse(6, 0, 5);
    EXPECT_EQ(Contenu(5), (std::vector<int>{Co(5)}));
    EXPECT_TRUE(Emplacements[5].Visibilite(1));
    EXPECT_EQ(NombreCartes(Emplacements[1].Cartes), 13);
    EXPECT_TRUE(CompletePlace(1));
}

TEST_F(ReglesFacultatives, DonneRangeePoseUneCarteVisibleSurChaqueColonne) {
    struct Cas {
        int regle;
        bool colonneVide;
        bool donne;
    };
    const Cas cas[] = {{DonneRangeeToujours, false, true},
                       {DonneRangeeToujours, true, true},
                       {DonneRangeeSansVide, false, true},
                       {DonneRangeeSansVide, true, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.regle) + (c.colonneVide ? " avec une colonne vide" : ""));
        test::EtatNeuf();
        TextesNumerotes();
        Niveau.Famille = FamilleClassique;
        Jeu.NomPartie = "Essai";
        Sabot(1, {Tr(1), Tr(2), Tr(3), Tr(4)});
        Sabots[1].PositionX = 20;
        Sabots[1].PositionY = 100;
        ReglesNiveau.Sabots[1].DonneRangee = c.regle;
        for (int f = 1; f <= 4; ++f) Tas(f, 400 + 90 * f, {});
        Colonne(5, 100, {Co(9)}, {}, 1);
        Colonne(6, 250, {Co(8)});
        if (c.colonneVide)
            Colonne(7, 400, {});
        else
            Colonne(7, 400, {Co(7)});
        Repos();
        AppuieSabot(1);
        if (c.donne) {
            // The stock's top card goes first, to the first column, each face up.
            EXPECT_EQ(Contenu(5), (std::vector<int>{Co(9), Tr(4)}));
            EXPECT_TRUE(Emplacements[5].Visibilite(2));
            EXPECT_EQ(CarteDessus(Emplacements[7].Cartes), Tr(2));
            EXPECT_EQ(Contenu(Sabots[1].Cartes), (std::vector<int>{Tr(1)}));
            EXPECT_EQ(NombreCartes(Sabots[1].CartesRetournees), 0);
        } else {
            EXPECT_EQ(NombreCartes(Sabots[1].Cartes), 4);
            EXPECT_EQ(Message(), "texte 219");
        }
    }
}

TEST_F(ReglesFacultatives, RetourneSurPoseLesCartesSurLaPlaceEtLesReprendPourUnNouveauPassage) {
    Sabot(1, {Tr(1), Tr(2)}, {}, 1, 2);
    Sabots[1].PositionX = 20;
    Sabots[1].PositionY = 100;
    ReglesNiveau.Sabots[1].RetourneSur = 2;
    Tas(2, 300, {});
    Repos();
    AppuieSabot(1);
    AppuieSabot(1);
    EXPECT_EQ(Contenu(2), (std::vector<int>{Tr(2), Tr(1)}));
    EXPECT_TRUE(Emplacements[2].Visibilite(2));
    // Empty stock: its second pass takes the cards back, the first one turned on top.
    AppuieSabot(1);
    EXPECT_EQ(NombreCartes(Emplacements[2].Cartes), 0);
    EXPECT_EQ(CarteDessus(Sabots[1].Cartes), Tr(2));
    AppuieSabot(1);
    AppuieSabot(1);
    // Its passes used up, the empty stock can do nothing more, and says so; it keeps its place.
    EXPECT_FALSE(SabotInerte(1));
    AppuieSabot(1);
    EXPECT_EQ(NombreCartes(Emplacements[2].Cartes), 2);
    EXPECT_EQ(Message(), "texte 91");
}

TEST_F(ReglesFacultatives, PairesDeTreizeRetirentDeuxCartesDegageesOuUnRoi) {
    struct Cas {
        const char* nom;
        int source, destination;
        bool retire;
        const char* message;
    };
    const Cas cas[] = {
        {"six et sept", 6, 5, true, ""},
        {"six et huit", 7, 5, false, "texte 215"},
        {"un Roi seul sur la defausse", 8, 1, true, ""},
        {"une Dame seule sur la defausse", 9, 1, false, "texte 216"},
        {"la carte qui recouvrait l'autre", 11, 10, false, "texte 215"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        test::EtatNeuf();
        TextesNumerotes();
        Niveau.Famille = FamillePyramides;
        Jeu.NomPartie = "Essai";
        ReglesNiveau.PairesDeTreize = 1;
        Tas(1, 1000, {});
        Tas(5, 100, {Co(7)});
        Tas(6, 200, {Pi(6)});
        Tas(7, 300, {Pi(8)});
        Tas(8, 400, {Tr(13)});
        Tas(9, 500, {Tr(12)});
        Tas(10, 700, {Co(5)});
        Place(11, {Ca(8)}, {RecoisIndifferent, ModeIndifferent, 0, 1, true, true, 720, 140}).Sens = SensAucun;
        Repos();
        const int avant = NombreCartes(Emplacements[1].Cartes);
        Glisse(c.source, 0, c.destination);
        const int retirees = NombreCartes(Emplacements[1].Cartes) - avant;
        EXPECT_EQ(retirees, c.retire ? (c.destination == 1 ? 1 : 2) : 0);
        if (c.retire) {
            EXPECT_EQ(NombreCartes(Emplacements[c.source].Cartes), 0);
        }
        EXPECT_EQ(Message(), c.message);
    }
}

TEST_F(ReglesFacultatives, DefausseBasseNePrendQuUneCarteDominee) {
    struct Cas {
        const char* nom;
        TCarte carte, ailleurs;
        bool prise;
    };
    const Cas cas[] = {
        {"un Cinq sous un Neuf de sa couleur", Co(5), Co(9), true},
        {"un Cinq sous un As de sa couleur", Co(5), Co(1), true},
        {"un Cinq sous un Neuf d'une autre couleur", Co(5), Pi(9), false},
        {"un Roi sous une Dame de sa couleur", Co(13), Co(12), false},
        {"un As, le plus fort", Co(1), Co(13), false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        test::EtatNeuf();
        TextesNumerotes();
        Niveau.Famille = FamilleClassique;
        Jeu.NomPartie = "Essai";
        Tas(1, 1000, {}, {RecoisIndifferent, ModeIndifferent, 0, 52});
        ReglesNiveau.Places[1].DefausseBasse = 1;
        Colonne(5, 100, {c.carte});
        Colonne(6, 250, {c.ailleurs});
        Repos();
        Glisse(5, 0, 1);
        EXPECT_EQ(NombreCartes(Emplacements[1].Cartes), c.prise ? 1 : 0);
        if (!c.prise) {
            EXPECT_EQ(Message(), "texte 236");
        }
    }
}

// A level file on disk, read by the game's own reader.
class NiveauFacultatif : public ReglesFacultatives {
protected:
    static void Charge(const std::string& entete, const std::string& sabot, const std::string& place5) {
        ASSERT_TRUE(ChargeNiveau(Ecrit(entete, sabot, place5)));
    }
    static std::string Ecrit(const std::string& entete, const std::string& sabot, const std::string& place5) {
        std::string t = test::NiveauClassique();
        const auto ajoute = [&](const std::string& section, const std::string& cles) {
            const std::size_t p = t.find(section);
            t.insert(p + section.size() + 1, cles);
        };
        ajoute("[LEVEL DATA]", entete);
        ajoute("[SABOT 1]", sabot);
        ajoute("[PLACE 5]", place5);
        const std::string chemin = test::DossierTemporaire() + "niveau.qdr";
        test::EcritFichier(chemin, t);
        return chemin;
    }
};

TEST_F(NiveauFacultatif, SansLesNouvellesClesRienNeChange) {
    Charge("", "", "");
    EXPECT_EQ(ReglesNiveau.PairesDeTreize, 0);
    EXPECT_EQ(ReglesNiveau.Victoire, VictoireFondations);
    EXPECT_EQ(ReglesNiveau.AsAuxFondations, 0);
    EXPECT_EQ(ReglesNiveau.RoisDessous, 0);
    EXPECT_EQ(ReglesNiveau.MelangeCommun, 0);
    EXPECT_EQ(ReglesNiveau.TalonUnique, 0);
    EXPECT_EQ(SabotDuTalonUnique(), 0);
    EXPECT_EQ(ReglesNiveau.Sabots[1].DonneRangee, DonneRangeeAucune);
    EXPECT_EQ(ReglesNiveau.Sabots[1].RetourneSur, 0);
    for (int p = 1; p <= NbPlaces; ++p) {
        const TReglePlace& r = ReglesNiveau.Places[p];
        EXPECT_EQ(r.Saisie + r.Boucle + r.SuiteComplete + r.Base + r.NbCachees, 0) << "place " << p;
    }
}

TEST_F(NiveauFacultatif, LesClesSontLuesEtBornees) {
    Charge("PairesDeTreize=1\nVictoire=2\nAsAuxFondations=1\nRoisDessous=1\nMelangeCommun=1\nTalonUnique=1\n",
           "DonneRangee=2\nRetourneSur=36\n",
           "Saisie=2\nBoucle=1\nSuiteComplete=1\nBase=1\nNbCachees=3\n");
    EXPECT_EQ(ReglesNiveau.PairesDeTreize, 1);
    EXPECT_EQ(ReglesNiveau.Victoire, VictoireAsSeuls);
    EXPECT_EQ(ReglesNiveau.AsAuxFondations, 1);
    EXPECT_EQ(ReglesNiveau.RoisDessous, 1);
    EXPECT_EQ(ReglesNiveau.MelangeCommun, 1);
    EXPECT_EQ(ReglesNiveau.TalonUnique, 1);
    EXPECT_EQ(ReglesNiveau.Sabots[1].DonneRangee, DonneRangeeSansVide);
    EXPECT_EQ(ReglesNiveau.Sabots[1].RetourneSur, NbPlaces);
    const TReglePlace& r = ReglesNiveau.Places[5];
    EXPECT_EQ(r.Saisie, SaisieLibre);
    EXPECT_EQ(r.Boucle, 1);
    EXPECT_EQ(r.SuiteComplete, 1);
    EXPECT_EQ(r.Base, 1);
    EXPECT_EQ(r.NbCachees, 3);
    // One step beyond a bound refuses the level.
    EXPECT_FALSE(ChargeNiveau(Ecrit("Victoire=3\n", "", "")));
    EXPECT_FALSE(ChargeNiveau(Ecrit("", "RetourneSur=37\n", "")));
    EXPECT_FALSE(ChargeNiveau(Ecrit("", "", "NbCachees=53\n")));
}

TEST_F(NiveauFacultatif, LaDonneCacheLeNombreDeCartesDemande) {
    Charge("", "", "NbCachees=1\n");
    ASSERT_TRUE(test::JoueDonne());
    // Place 5 gets a single card: with one face-down card asked, that card lies face down.
    EXPECT_FALSE(Emplacements[5].Visibilite(1));
}

// The shipped games that bear traditional names, started from their level files.
class JeuxTraditionnels : public ReglesFacultatives {
protected:
    static void Demarre(const std::string& categorie, const std::string& jeu) {
        Etat.DossierProgramme = test::DossierConstruction();
        const std::string chemin = test::DossierConstruction() + "bin/" + categorie + "/" + jeu + ".qdr";
        ASSERT_TRUE(DemarrePartieFichier(plateforme::Utf8VersCp1252(chemin)));
        ASSERT_TRUE(test::JoueDonne());
        Repos();
        TextesNumerotes();
    }
    static int CartesSurTable() {
        int n = 0;
        for (int p = 1; p <= NbPlaces; ++p) n += NombreCartes(Emplacements[p].Cartes);
        return n;
    }
    // Cards of a pile set by hand, all face up.
    static void Pose(int p, std::initializer_list<TCarte> cartes) {
        TEmplacement& e = Emplacements[p];
        e.Cartes.fill(0);
        int i = 1;
        for (TCarte c : cartes) e.Cartes[i++] = c;
        for (int j = 1; j <= 53; ++j) e.DefinirVisibilite(j, true);
    }
    // Drags the top card of place p onto the top card of place q, where a player sees them.
    static void GlisseDessus(int p, int q) {
        test::PointeSur(test::DessusX(p), test::DessusY(p));
        DXMouseDown(0);
        DXMouseMove(test::DessusX(q), test::DessusY(q));
        test::Image();
        DXMouseUp(0);
        Repos();
    }
    // Drags the top card of the turned pile of stock s onto place q.
    static void GlisseDuTalon(int s, int q) {
        test::PointeSur(Sabots[s].PositionX + Sabots[s].Largeur + 30, Sabots[s].PositionY + 40);
        DXMouseDown(0);
        DXMouseMove(test::DessusX(q), test::DessusY(q));
        test::Image();
        DXMouseUp(0);
        Repos();
    }
    static void ClicDroit(int p) {
        test::PointeSur(test::DessusX(p), test::DessusY(p));
        DXMouseDown(1);
        DXMouseUp(1);
        Repos();
    }
};

TEST_F(JeuxTraditionnels, AraigneeDonneDixCartesEtRangeUneSuiteComplete) {
    Demarre("Classiques", "Araignée");
    EXPECT_EQ(CartesSurTable(), 54);
    const int sabot = 2;  // the first deck only fed the deal
    EXPECT_EQ(NombreCartes(Sabots[1].Cartes), 0);
    AppuieSabot(sabot);
    EXPECT_EQ(CartesSurTable(), 64);
    for (int p = 9; p <= 18; ++p) EXPECT_TRUE(Emplacements[p].Visibilite(NombreCartes(Emplacements[p].Cartes)));
    // A Roi-to-Deux run of spades with the As beside it: the As completes it and it leaves.
    Pose(9, {Pi(13), Pi(12), Pi(11), Pi(10), Pi(9), Pi(8), Pi(7), Pi(6), Pi(5), Pi(4), Pi(3), Pi(2)});
    Pose(10, {Pi(1)});
    Repos();
    Glisse(10, 0, 9);
    EXPECT_EQ(NombreCartes(Emplacements[9].Cartes), 0);
    EXPECT_EQ(NombreCartes(Emplacements[1].Cartes), 13);
    // An empty column: the next press is refused.
    const int avant = NombreCartes(Sabots[sabot].Cartes);
    AppuieSabot(sabot);
    EXPECT_EQ(NombreCartes(Sabots[sabot].Cartes), avant);
    EXPECT_EQ(Message(), "texte 219");
}

TEST_F(JeuxTraditionnels, PyramideRetireSixEtSeptMaisPasSixEtHuit) {
    Demarre("Pyramides", "Pyramide");
    EXPECT_EQ(CartesSurTable(), 28);
    // The bottom row, places 26..32, is free.
    Pose(26, {Co(6)});
    Pose(27, {Pi(8)});
    Pose(28, {Tr(7)});
    Repos();
    Glisse(26, 0, 27);
    EXPECT_EQ(NombreCartes(Emplacements[27].Cartes), 1);
    Glisse(26, 0, 28);
    EXPECT_EQ(NombreCartes(Emplacements[26].Cartes) + NombreCartes(Emplacements[28].Cartes), 0);
    EXPECT_EQ(NombreCartes(Emplacements[PlaceDefausse].Cartes), 2);
}

TEST_F(JeuxTraditionnels, PyramideConseilleLaCarteDuTas) {
    // The hint button of the toolbar, pressed with the pointer.
    const auto conseil = [] {
        int x = 0, y = 0;
        CentreBoutonBarre(RangBarre::Conseil, x, y);
        test::PointeSur(x, y);
        DXMouseDown(0);
        test::Image();
        DXMouseUp(0);
        test::Image();
    };
    struct Cas {
        const char* nom;
        TCarte tas;      // top card of the pile the stock turns onto (place 2)
        TCarte libre;    // the first free card of the pyramid (place 26)
        int source, destination;
    };
    const Cas cas[] = {
        {"un Six sur le tas, un Sept libre", Co(6), Pi(7), 2, 26},
        {"un Roi seul sur le tas", Co(13), Pi(2), 2, PlaceDefausse},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Demarre("Pyramides", "Pyramide");
        // Nothing else pairs: the other free cards are Deux, that only a Jack would take.
        for (int p = 26; p <= 32; ++p) Pose(p, {Tr(2)});
        Pose(26, {c.libre});
        Pose(2, {c.tas});
        Repos();
        conseil();
        ASSERT_TRUE(EtatConseil.ConseilVisible);
        // A pair can be shown from either of its cards.
        const int source = EtatConseil.PlaceSource, destination = EtatConseil.Destination;
        EXPECT_TRUE((source == c.source && destination == c.destination) ||
                    (c.destination != PlaceDefausse && source == c.destination && destination == c.source))
            << source << " -> " << destination;
        // The move it shows is one the table takes.
        Glisse(source, 0, destination);
        EXPECT_EQ(NombreCartes(Emplacements[2].Cartes), 0);
    }
}

TEST_F(JeuxTraditionnels, QuaranteVoleursDeplaceUneCarteALaFois) {
    for (const char* jeu : {"Quarante voleurs", "Quarante voleurs à volonté"}) {
        SCOPED_TRACE(jeu);
        Demarre("Classiques", jeu);
        // Two decks: the columns follow the eight foundations.
        Pose(9, {Pi(10)});
        Pose(10, {Tr(4), Pi(9), Pi(8)});
        Pose(11, {});
        Repos();
        EXPECT_EQ(NbPris(10, 1), 0);  // the run does not lift as a whole
        Glisse(10, 1, 9);
        EXPECT_EQ(NombreCartes(Emplacements[9].Cartes), 1);
        // Through the empty column, card by card.
        Glisse(10, 2, 11);
        Glisse(10, 1, 9);
        Glisse(11, 0, 9);
        EXPECT_EQ(Contenu(9), (std::vector<int>{Pi(10), Pi(9), Pi(8)}));
        EXPECT_EQ(Contenu(10), (std::vector<int>{Tr(4)}));
    }
}

TEST_F(JeuxTraditionnels, ForteresseMonteOuDescendDansLaCouleurUneCarteALaFois) {
    struct Cas {
        TCarte carte;
        bool prise;
    };
    Demarre("Classiques", "La Forteresse");
    EXPECT_EQ(CartesSurTable(), 52);
    EXPECT_EQ(NombreCartes(Emplacements[5].Cartes), 6);
    EXPECT_EQ(NombreCartes(Emplacements[7].Cartes), 5);
    for (const Cas& c : {Cas{Co(8), true}, Cas{Co(6), true}, Cas{Pi(8), false}, Cas{Co(9), false}}) {
        SCOPED_TRACE(c.carte);
        Pose(5, {Tr(1), Co(7)});
        Pose(6, {Tr(3), c.carte});
        Repos();
        Glisse(6, 1, 5);
        EXPECT_EQ(NombreCartes(Emplacements[5].Cartes), c.prise ? 3 : 2);
    }
    // A run in suit stays put: only its top card moves, and an empty column takes any card.
    Pose(6, {Co(5), Co(4)});
    Pose(7, {});
    Repos();
    EXPECT_EQ(NbPris(6, 0), 0);
    Glisse(6, 1, 7);
    EXPECT_EQ(Contenu(7), (std::vector<int>{Co(4)}));
}

TEST_F(JeuxTraditionnels, GolfPrendUnSeptOuUnNeufSurUnHuitEtSeGagneTableVide) {
    Demarre("Classiques", "Golf");
    struct Cas {
        TCarte carte;
        bool prise;
    };
    for (const Cas& c : {Cas{Pi(7), true}, Cas{Tr(9), true}, Cas{Co(10), false}, Cas{Ca(8), false}}) {
        SCOPED_TRACE(c.carte);
        Pose(1, {Co(8)});
        Pose(5, {Tr(2), c.carte});
        Repos();
        Glisse(5, 1, 1);
        EXPECT_EQ(NombreCartes(Emplacements[1].Cartes), c.prise ? 2 : 1);
    }
    // The stock turns onto the pile.
    const int pile = NombreCartes(Emplacements[1].Cartes);
    AppuieSabot(1);
    EXPECT_EQ(NombreCartes(Emplacements[1].Cartes), pile + 1);
    for (int p = 5; p <= 11; ++p) Pose(p, {});
    VerifieVictoire();
    EXPECT_TRUE(Jeu.PartieGagnee);
}

TEST_F(JeuxTraditionnels, YukonDeplaceUneCarteVisibleCouverteAvecSesCartes) {
    Demarre("Classiques", "Yukon");
    for (int i = 0; i < 7; ++i) {
        const TEmplacement& e = Emplacements[5 + i];
        EXPECT_EQ(NombreCartes(e.Cartes), i == 0 ? 1 : i + 5);
        for (int k = 1; k <= NombreCartes(e.Cartes); ++k) EXPECT_EQ(e.Visibilite(k), k > i) << "colonne " << i;
    }
    Pose(5, {Pi(9)});
    Pose(6, {Co(8), Tr(2), Ca(13)});
    Repos();
    Glisse(6, 0, 5);
    EXPECT_EQ(Contenu(5), (std::vector<int>{Pi(9), Co(8), Tr(2), Ca(13)}));
}

TEST_F(JeuxTraditionnels, CanfieldCommenceSesFondationsALaPremiereCarteDonnee) {
    Demarre("Classiques", "Canfield");
    const TCarte base = CarteDessus(Emplacements[1].Cartes);
    ASSERT_NE(base, 0);
    for (int f = 1; f <= 4; ++f) EXPECT_EQ(Emplacements[f].Preums, ValeurCarte(base)) << "fondation " << f;
    // Another suit's card of that rank starts an empty foundation; the next rank up does not.
    const TCarte memeRang = static_cast<TCarte>((base + 13 - 1) % 52 + 1);
    const TCarte suivante = static_cast<TCarte>(ValeurCarte(memeRang) == 13 ? memeRang - 12 : memeRang + 1);
    Pose(6, {suivante});
    Pose(7, {memeRang});
    Repos();
    Glisse(6, 0, 2);
    EXPECT_EQ(NombreCartes(Emplacements[2].Cartes), 0);
    Glisse(7, 0, 2);
    EXPECT_EQ(NombreCartes(Emplacements[2].Cartes), 1);
    // Its order loops: from a Roi the foundation goes on with the As.
    Pose(3, {Pi(12), Pi(13)});
    Pose(8, {Pi(1)});
    Repos();
    Glisse(8, 0, 3);
    EXPECT_EQ(NombreCartes(Emplacements[3].Cartes), 3);
}

TEST_F(JeuxTraditionnels, AsEnHautEcarteLesCartesDomineesEtSeGagneAvecLesQuatreAs) {
    Demarre("Classiques", "As en haut");
    EXPECT_EQ(CartesSurTable(), 4);
    AppuieSabot(1);
    EXPECT_EQ(CartesSurTable(), 8);
    Pose(5, {Tr(4), Co(3)});
    Pose(6, {Co(10)});
    Pose(7, {});
    Pose(8, {Pi(2)});
    Repos();
    Glisse(5, 1, 1);  // the Trois de Coeur under the Dix de Coeur
    EXPECT_EQ(CarteDessus(Emplacements[1].Cartes), Co(3));
    Glisse(5, 0, 8);  // only an empty column takes a card
    EXPECT_EQ(Contenu(8), (std::vector<int>{Pi(2)}));
    Glisse(5, 0, 7);
    EXPECT_EQ(Contenu(7), (std::vector<int>{Tr(4)}));
    Sabots[1].Cartes.fill(0);
    for (int p = 5; p <= 8; ++p) Pose(p, {static_cast<TCarte>(13 * (p - 5) + 1)});
    VerifieVictoire();
    EXPECT_TRUE(Jeu.PartieGagnee);
}

TEST_F(JeuxTraditionnels, LaDonnePlaceLesAsEtLesRois) {
    Demarre("Classiques", "Le Château assiégé");
    for (int f = 1; f <= 4; ++f) EXPECT_EQ(ValeurCarte(CarteDessus(Emplacements[f].Cartes)), 1) << "fondation " << f;
    for (int p = 5; p <= 12; ++p) EXPECT_EQ(NombreCartes(Emplacements[p].Cartes), 6) << "rangée " << p;

    Demarre("Classiques", "La Douzaine du boulanger");
    for (int p = 5; p <= 17; ++p) {
        const TEmplacement& e = Emplacements[p];
        bool autreVue = false;
        for (int i = 1; i <= NombreCartes(e.Cartes); ++i) {
            const bool roi = ValeurCarte(e.Cartes[i]) == PreumsRoi;
            EXPECT_FALSE(roi && autreVue) << "colonne " << p << " : un Roi au-dessus d'une autre carte";
            autreVue = autreVue || !roi;
        }
    }
}

// The games of two decks shuffled together: every card twice, and the first cards dealt are not
// one whole deck (with the decks apart, the first 52 cards dealt hold no card twice).
TEST_F(JeuxTraditionnels, LesDeuxJeuxSontMelangesEnsemble) {
    const struct {
        const char* categorie;
        const char* jeu;
    } jeux[] = {{"Classiques", "Araignée quatre couleurs"}, {"Classiques", "Gitane"}, {"Classiques", "Quarante voleurs"},
                {"Classiques", "Quarante et huit"},         {"Classiques", "Grand solitaire"},
                {"FreeCells", "Double FreeCell"}};
    for (const auto& j : jeux) {
        SCOPED_TRACE(j.jeu);
        Demarre(j.categorie, j.jeu);
        EXPECT_EQ(ReglesNiveau.MelangeCommun, 1);
        std::array<int, 53> fois{};
        for (int p = 1; p <= NbPlaces; ++p)
            for (int i = 1; i <= CartesParPileMax; ++i) ++fois[Emplacements[p].Cartes[i]];
        int jumelles = 0;
        for (int c = 1; c <= 52; ++c) jumelles += fois[static_cast<std::size_t>(c)] == 2 ? 1 : 0;
        for (int s = 1; s <= NbSabots; ++s)
            for (int i = 1; i <= CartesParPileMax; ++i) ++fois[Sabots[s].Cartes[i]], ++fois[Sabots[s].CartesRetournees[i]];
        for (int c = 1; c <= 52; ++c) EXPECT_EQ(fois[static_cast<std::size_t>(c)], 2) << NomCarte(c);
        EXPECT_GE(jumelles, 4) << "les premières cartes données ne viennent que d'un jeu";
    }
}

// One stock and one turned pile through all the cards the deal left: each press turns the next
// card of the whole stock; the second deck's record is never drawn nor pressed.
TEST_F(JeuxTraditionnels, UnSeulTalonPasseParToutesLesCartes) {
    for (const char* jeu : {"Quarante voleurs", "Quarante voleurs à volonté"}) {
        SCOPED_TRACE(jeu);
        Demarre("Classiques", jeu);
        EXPECT_EQ(CartesSurTable(), 40);
        EXPECT_EQ(CartesDuTalon(1), 64);
        EXPECT_TRUE(SabotInerte(2));
        EXPECT_TRUE(PileRetourneeUtilisee(1));
        std::vector<int> tournees;
        for (int i = 0; i < 64; ++i) {
            AppuieSabot(1);
            tournees.push_back(CarteDessus(Sabots[1].CartesRetournees));
        }
        EXPECT_EQ(NombreCartes(Sabots[1].Cartes) + NombreCartes(Sabots[2].Cartes), 0);
        EXPECT_EQ(CartesDuTalon(1), 64);
        if (Sabots[1].NombredeTour == 1) {
            // One pass: the empty stock stays empty.
            AppuieSabot(1);
            EXPECT_EQ(Message(), "texte 91");
            EXPECT_EQ(CartesDuTalon(1), 64);
            EXPECT_EQ(NombreCartes(Sabots[1].Cartes), 0);
            // The turned pile gives its cards back from the top down, across both records.
            for (int i = 63; i >= 0; --i) {
                ASSERT_EQ(CarteDessus(Sabots[1].CartesRetournees), tournees[static_cast<std::size_t>(i)]) << i;
                DepilerCarte(Sabots[1].CartesRetournees);
                RangeTalonUnique();
            }
            EXPECT_EQ(CartesDuTalon(1), 0);
        } else {
            // Turned over again, the stock deals the same cards in the same order.
            AppuieSabot(1);
            EXPECT_EQ(NombreCartes(Sabots[1].CartesRetournees), 0);
            for (int i = 0; i < 64; ++i) {
                AppuieSabot(1);
                ASSERT_EQ(CarteDessus(Sabots[1].CartesRetournees), tournees[static_cast<std::size_t>(i)]) << i;
            }
        }
    }
}

TEST_F(JeuxTraditionnels, GitaneDonneSesRangeesDUnSeulTalon) {
    Demarre("Classiques", "Gitane");
    EXPECT_EQ(CartesSurTable(), 24);
    EXPECT_EQ(CartesDuTalon(1), 80);
    EXPECT_TRUE(SabotInerte(2));
    for (int i = 1; i <= 10; ++i) {
        AppuieSabot(1);
        EXPECT_EQ(CartesSurTable(), 24 + 8 * i);
    }
    EXPECT_EQ(CartesDuTalon(1), 0);
    AppuieSabot(1);
    EXPECT_EQ(CartesSurTable(), 104);
}


// Canfield: a column gives its top card or the whole column, never part of it; an empty column
// takes at once the top card of the reserve, as part of the move that emptied it, and once the
// reserve is gone only a card of the turned pile.
TEST_F(JeuxTraditionnels, CanfieldRemplitUneColonneVideDeLaReserve) {
    for (const char* jeu : {"Canfield", "Canfield à découvert", "Le Démon à une carte"}) {
        SCOPED_TRACE(jeu);
        Demarre("Classiques", jeu);
        const int reserve = 5;
        ASSERT_EQ(NombreCartes(Emplacements[reserve].Cartes), 13);
        const TCarte suivante = CarteDessus(Emplacements[reserve].Cartes);
        Pose(6, {Pi(10), Co(9), Pi(8)});
        Pose(7, {Co(11)});
        Repos();
        RemplaceCoupCourant();
        EXPECT_EQ(NbPris(6, 1), 0) << "part of a column does not lift";
        EXPECT_EQ(NbPris(6, 2), 1);
        const int coups = Jeu.NbCoups;
        Glisse(6, 0, 7);
        EXPECT_EQ(Contenu(7), (std::vector<int>{Co(11), Pi(10), Co(9), Pi(8)}));
        EXPECT_EQ(Contenu(6), (std::vector<int>{suivante}));
        EXPECT_EQ(NombreCartes(Emplacements[reserve].Cartes), 12);
        EXPECT_TRUE(Emplacements[reserve].Visibilite(12)) << "the reserve shows its next card";
        EXPECT_EQ(Jeu.NbCoups, coups + 1);
        AvantArriere(-1);
        EXPECT_EQ(Contenu(6), (std::vector<int>{Pi(10), Co(9), Pi(8)}));
        EXPECT_EQ(NombreCartes(Emplacements[reserve].Cartes), 13);

        // The reserve used up: a column's card does not go into the gap, the turned pile's does.
        Pose(reserve, {});
        Pose(8, {Ca(4)});
        Pose(9, {});
        Sabots[1].Cartes.fill(0);
        Sabots[1].CartesRetournees.fill(0);
        Sabots[1].CartesRetournees[1] = Tr(6);
        Repos();
        GlisseDessus(8, 9);
        EXPECT_EQ(NombreCartes(Emplacements[9].Cartes), 0);
        GlisseDuTalon(1, 9);
        EXPECT_EQ(Contenu(9), (std::vector<int>{Tr(6)}));
    }
}

// La Belle Lucie: one card at a time, fans of any length, and two redeals that gather the fans,
// shuffle them and deal them again in threes; the same table always redeals alike.
TEST_F(JeuxTraditionnels, BelleLucieRedonneDeuxFoisParTroisEtDeplaceUneCarteALaFois) {
    Demarre("Classiques", "La Belle Lucie");
    Pose(5, {Tr(4), Ca(3), Co(10)});
    Pose(6, {Tr(5)});
    Repos();
    for (int rang = 9; rang >= 6; --rang) {
        Pose(6, {static_cast<TCarte>(Co(rang))});
        Repos();
        GlisseDessus(6, 5);
    }
    EXPECT_EQ(Contenu(5), (std::vector<int>{Tr(4), Ca(3), Co(10), Co(9), Co(8), Co(7), Co(6)}));
    EXPECT_EQ(NbPris(5, 5), 0) << "a run does not lift";

    Demarre("Classiques", "La Belle Lucie");
    ASSERT_EQ(Sabots[1].NombredeTour, 3);
    Pose(5, {});
    Pose(6, {});
    Repos();
    RemplaceCoupCourant();
    std::vector<int> avant;
    for (int p = 7; p <= 22; ++p)
        for (int c : Contenu(p)) avant.push_back(c);
    ASSERT_EQ(avant.size(), 46u);
    AppuieSabot(1);
    const auto fans = [] {
        std::vector<std::vector<int>> f;
        for (int p = 5; p <= 22; ++p) f.push_back(Contenu(p));
        return f;
    };
    const auto apres = fans();
    std::vector<int> redonnees;
    for (int i = 0; i < 18; ++i) {
        const std::size_t attendu = i < 15 ? 3 : i == 15 ? 1 : 0;
        EXPECT_EQ(apres[static_cast<std::size_t>(i)].size(), attendu) << "éventail " << i;
        for (int c : apres[static_cast<std::size_t>(i)]) redonnees.push_back(c);
        for (int k = 1; k <= NombreCartes(Emplacements[5 + i].Cartes); ++k) EXPECT_TRUE(Emplacements[5 + i].Visibilite(k));
    }
    EXPECT_NE(redonnees, avant) << "the cards are shuffled";
    std::vector<int> triees = redonnees, triesAvant = avant;
    std::sort(triees.begin(), triees.end());
    std::sort(triesAvant.begin(), triesAvant.end());
    EXPECT_EQ(triees, triesAvant);
    EXPECT_EQ(Sabots[1].NombredeTour, 2);
    // One move to undo; the same table redeals the same way.
    AvantArriere(-1);
    EXPECT_EQ(Contenu(5).size(), 0u);
    EXPECT_EQ(Sabots[1].NombredeTour, 3);
    AppuieSabot(1);
    EXPECT_EQ(fans(), apres);
    AppuieSabot(1);
    EXPECT_EQ(Sabots[1].NombredeTour, 1);
    EXPECT_TRUE(SabotInerte(1)) << "no third redeal";
}

// Cruel: the aces start home; the empty stock gathers the piles in their order and deals them
// again in fours, unshuffled, as often as the player likes; an emptied pile stays empty.
TEST_F(JeuxTraditionnels, CruelRedonneParQuatreSansMelanger) {
    Demarre("Classiques", "Cruel");
    for (int f = 1; f <= 4; ++f) EXPECT_EQ(ValeurCarte(Emplacements[f].Cartes[1]), 1) << "fondation " << f;
    Pose(5, {});
    Pose(6, {Tr(9), Co(5)});
    Repos();
    RemplaceCoupCourant();
    std::vector<int> avant;
    for (int p = 5; p <= 16; ++p)
        for (int c : Contenu(p)) avant.push_back(c);
    ASSERT_EQ(avant.size(), 42u);
    const int tours = Sabots[1].NombredeTour;
    AppuieSabot(1);
    std::vector<int> redonnees;
    for (int p = 5; p <= 16; ++p) {
        const std::size_t attendu = p < 15 ? 4 : p == 15 ? 2 : 0;
        EXPECT_EQ(Contenu(p).size(), attendu) << "tas " << p;
        for (int c : Contenu(p)) redonnees.push_back(c);
    }
    EXPECT_EQ(redonnees, avant) << "the cards keep their order";
    EXPECT_EQ(Sabots[1].NombredeTour, tours - 1);
    Pose(16, {});
    Pose(15, {Pi(7)});
    Repos();
    GlisseDessus(15, 16);
    EXPECT_EQ(Contenu(16).size(), 0u) << "an emptied pile takes nothing";
    AppuieSabot(1);
    EXPECT_EQ(Sabots[1].NombredeTour, tours - 2) << "redeals are not counted out";
}

// Calcul: an As, a Deux, a Trois and a Quatre start the foundations, which build whatever the
// suit by ones to fours, going round after the Roi; each turned card is played before the next,
// and onto a waste pile only from the stock.
TEST_F(JeuxTraditionnels, CalculMonteParPasEtJoueChaqueCarteRetournee) {
    Demarre("Classiques", "Calcul");
    for (int f = 1; f <= 4; ++f) {
        ASSERT_EQ(NombreCartes(Emplacements[f].Cartes), 1) << "fondation " << f;
        EXPECT_EQ(ValeurCarte(Emplacements[f].Cartes[1]), f);
    }
    EXPECT_EQ(NombreCartes(Sabots[1].Cartes), 48);

    AppuieSabot(1);
    ASSERT_EQ(NombreCartes(Sabots[1].CartesRetournees), 1);
    AppuieSabot(1);
    EXPECT_EQ(NombreCartes(Sabots[1].CartesRetournees), 1) << "the turned card waits to be played";
    EXPECT_EQ(Message(), Tx(TexteCarteEnAttente));
    const TCarte retournee = Sabots[1].CartesRetournees[1];
    GlisseDuTalon(1, 5);
    EXPECT_EQ(Contenu(5), (std::vector<int>{retournee}));
    GlisseDessus(5, 6);
    EXPECT_EQ(Contenu(6).size(), 0u) << "a waste pile takes only the turned card";
    AppuieSabot(1);
    EXPECT_EQ(NombreCartes(Sabots[1].CartesRetournees), 1) << "played, the next card turns";

    struct Cas {
        int fondation;
        TCarte dessus, posee;
        bool prise;
    };
    const Cas cas[] = {
        {2, Pi(2), Co(4), true},   {2, Pi(2), Co(3), false},  {2, Tr(12), Ca(1), true},
        {3, Pi(3), Tr(6), true},   {3, Pi(12), Co(2), true},  {4, Pi(4), Ca(8), true},
        {4, Pi(11), Co(2), true},  {4, Pi(11), Co(1), false}, {1, Pi(7), Tr(8), true},
    };
    for (const Cas& c : cas) {
        Pose(c.fondation, {c.dessus});
        Pose(7, {c.posee});
        Repos();
        GlisseDessus(7, c.fondation);
        EXPECT_EQ(Contenu(c.fondation).size(), c.prise ? 2u : 1u)
            << "fondation " << c.fondation << " : " << int{c.posee} << " sur " << int{c.dessus};
    }
    // Thirteen cards by twos from the Deux, round past the Roi, make a complete foundation.
    Pose(2, {Pi(2), Co(4), Ca(6), Tr(8), Pi(10), Co(12), Ca(1), Tr(3), Pi(5), Co(7), Ca(9), Tr(11), Pi(13)});
    EXPECT_TRUE(CompletePlace(2));
}

// Whitehead: red on red and black on black, but only a run of one suit moves whole; every card is
// dealt face up and an empty column takes any card.
TEST_F(JeuxTraditionnels, WhiteheadBatitParTeinteEtNeDeplaceQueLesSuitesDUneCouleur) {
    Demarre("Classiques", "Whitehead");
    for (int p = 5; p <= 11; ++p) EXPECT_TRUE(PaquetVisible(p, p - 4)) << "colonne " << p;
    Pose(5, {Co(9)});
    Pose(6, {Ca(8)});
    Repos();
    GlisseDessus(6, 5);
    EXPECT_EQ(Contenu(5), (std::vector<int>{Co(9), Ca(8)}));
    Pose(6, {Pi(7)});
    Repos();
    GlisseDessus(6, 5);
    EXPECT_EQ(Contenu(5).size(), 2u);
    EXPECT_EQ(Message(), Tx(TexteMemeTeinte));

    Pose(6, {Ca(10)});
    Pose(7, {});
    EXPECT_FALSE(CoupAutorise(TCoupJeu::DepuisPlace(5, 2, 6))) << "hearts and diamonds move card by card";
    EXPECT_TRUE(CoupAutorise(TCoupJeu::DepuisPlace(5, 1, 7))) << "an empty column takes any card";
    Pose(5, {Co(9), Co(8)});
    EXPECT_TRUE(JoueCoup(TCoupJeu::DepuisPlace(5, 2, 6)));
    EXPECT_EQ(Contenu(6), (std::vector<int>{Ca(10), Co(9), Co(8)}));
}

// Thumb and Pouch: a card goes on one rank higher of any suit but its own, runs moving whole; an
// empty column takes any card.
TEST_F(JeuxTraditionnels, ThumbAndPouchBatitSurToutesLesCouleursSaufLaSienne) {
    Demarre("Classiques", "Thumb and Pouch");
    struct Cas {
        TCarte dessous, posee;
        bool prise;
    };
    const Cas cas[] = {{Co(8), Ca(7), true}, {Co(8), Tr(7), true}, {Co(8), Co(7), false}, {Pi(8), Pi(7), false}};
    for (const Cas& c : cas) {
        Pose(5, {c.dessous});
        Pose(6, {c.posee});
        Repos();
        GlisseDessus(6, 5);
        EXPECT_EQ(Contenu(5).size(), c.prise ? 2u : 1u) << NomCarte(c.posee) << " sur " << NomCarte(c.dessous);
        if (!c.prise) EXPECT_EQ(Message(), Tx(TexteAutreCouleur));
    }
    Pose(5, {Pi(10), Co(9), Ca(8)});
    Pose(6, {Tr(10), Ca(9), Ca(8)});
    Pose(7, {});
    EXPECT_TRUE(CoupAutorise(TCoupJeu::DepuisPlace(5, 2, 7))) << "a run of changing suits onto an empty column";
    EXPECT_FALSE(CoupAutorise(TCoupJeu::DepuisPlace(6, 2, 7))) << "two diamonds are no run";
}

// Le Trou noir: an As starts the one foundation, which takes a card one rank above or below
// whatever the suit, the Roi and the As following each other; seventeen fans of three hold the
// rest, and clearing them wins.
TEST_F(JeuxTraditionnels, LeTrouNoirMonteOuDescendEnBouclant) {
    Demarre("Classiques", "Le Trou noir");
    ASSERT_EQ(NombreCartes(Emplacements[1].Cartes), 1);
    EXPECT_EQ(ValeurCarte(Emplacements[1].Cartes[1]), 1);
    int eventails = 0;
    for (int p = 5; p <= NbPlaces; ++p)
        if (Emplacements[p].Existe) {
            ++eventails;
            EXPECT_EQ(NombreCartes(Emplacements[p].Cartes), 3) << "éventail " << p;
        }
    EXPECT_EQ(eventails, 17);
    struct Cas {
        TCarte dessus, posee;
        bool prise;
    };
    const Cas cas[] = {{Pi(1), Co(2), true}, {Pi(1), Ca(13), true}, {Tr(13), Co(1), true},
                       {Tr(7), Tr(6), true}, {Tr(7), Ca(9), false}, {Tr(7), Co(7), false}};
    for (const Cas& c : cas) {
        Pose(1, {c.dessus});
        Pose(5, {c.posee});
        Repos();
        GlisseDessus(5, 1);
        EXPECT_EQ(Contenu(1).size(), c.prise ? 2u : 1u) << NomCarte(c.posee) << " sur " << NomCarte(c.dessus);
    }
    Pose(1, {Co(4)});
    Pose(6, {Ca(5)});
    EXPECT_FALSE(CoupAutorise(TCoupJeu::DepuisPlace(5, 1, 6))) << "a fan takes nothing";
}

// Agnès Bernauer: a press deals a card on each of the seven reserve piles, not on the columns; the
// columns build down in alternate colours, the Roi on the As, and an empty one takes only the rank
// below the foundations' first.
TEST_F(JeuxTraditionnels, AgnesBernauerDonneSurLesReservesEtRemplitSousLaBase) {
    Demarre("Classiques", "Agnès Bernauer");
    ASSERT_EQ(NombreCartes(Emplacements[1].Cartes), 1);
    const int rang = ValeurCarte(Emplacements[1].Cartes[1]);
    const auto cartes = [](int de, int a) {
        int n = 0;
        for (int p = de; p <= a; ++p) n += NombreCartes(Emplacements[p].Cartes);
        return n;
    };
    EXPECT_EQ(cartes(5, 11), 28);
    EXPECT_EQ(cartes(12, 18), 7);
    ASSERT_EQ(NombreCartes(Sabots[1].Cartes), 16);
    AppuieSabot(1);
    EXPECT_EQ(cartes(5, 11), 28) << "the columns get nothing";
    for (int p = 12; p <= 18; ++p) EXPECT_EQ(NombreCartes(Emplacements[p].Cartes), 2) << "réserve " << p;

    const int dessous = rang == 1 ? 13 : rang - 1;
    EXPECT_EQ(Emplacements[5].Preums, dessous);
    Pose(5, {});
    Pose(12, {Co(dessous)});
    EXPECT_TRUE(CoupAutorise(TCoupJeu::DepuisPlace(12, 1, 5)));
    Pose(12, {Co(rang)});
    EXPECT_FALSE(CoupAutorise(TCoupJeu::DepuisPlace(12, 1, 5))) << "only the rank below the foundations' first";
    Pose(6, {Pi(1)});
    Pose(12, {Co(13)});
    EXPECT_TRUE(CoupAutorise(TCoupJeu::DepuisPlace(12, 1, 6)));
    Pose(13, {Ca(5)});
    Pose(12, {Pi(4)});
    EXPECT_FALSE(CoupAutorise(TCoupJeu::DepuisPlace(12, 1, 13))) << "a reserve pile takes nothing";
}

// Pingouin: the beak stays at the bottom of the first column and the three other cards of its
// rank start the foundations, which build up in suit from it, round past the Roi; the columns
// build down in suit round past the As, and an empty one takes only the rank below the beak's.
TEST_F(JeuxTraditionnels, PingouinCommenceAuRangDuBec) {
    Demarre("FreeCells", "Pingouin");
    const TCarte bec = Emplacements[12].Cartes[1];
    const int rang = ValeurCarte(bec);
    for (int f = 1; f <= 3; ++f) {
        ASSERT_EQ(NombreCartes(Emplacements[f].Cartes), 1) << "fondation " << f;
        EXPECT_EQ(ValeurCarte(Emplacements[f].Cartes[1]), rang);
    }
    EXPECT_EQ(NombreCartes(Emplacements[4].Cartes), 0);
    for (int p = 12; p <= 18; ++p) EXPECT_EQ(NombreCartes(Emplacements[p].Cartes), 7) << "colonne " << p;
    for (int p = 5; p <= 11; ++p) EXPECT_EQ(Emplacements[p].CartesMax, 1) << "cellule " << p;
    const int dessous = rang == 1 ? 13 : rang - 1;
    const int dessus = rang == 13 ? 1 : rang + 1;
    const TCarte frere = Emplacements[1].Cartes[1];
    const auto carte = [](TCarte modele, int r) { return static_cast<TCarte>(modele - ValeurCarte(modele) + r); };

    Pose(13, {});
    Pose(14, {carte(frere, dessus)});
    EXPECT_FALSE(CoupAutorise(TCoupJeu::DepuisPlace(14, 1, 13))) << "an empty column takes only the rank below";
    Pose(14, {carte(frere, dessous)});
    EXPECT_TRUE(CoupAutorise(TCoupJeu::DepuisPlace(14, 1, 13)));
    EXPECT_TRUE(CoupAutorise(TCoupJeu::DepuisPlace(14, 1, 5))) << "a cell takes any card";
    Pose(14, {carte(frere, dessus)});
    EXPECT_TRUE(JoueCoup(TCoupJeu::DepuisPlace(14, 1, 1))) << "the foundation builds up from the beak's rank";
    // Round the corner: an As on a Roi of its suit going home, a Roi on an As of its suit in a column.
    Pose(1, {carte(frere, rang), Pi(13)});
    Pose(14, {Pi(1)});
    EXPECT_TRUE(CoupAutorise(TCoupJeu::DepuisPlace(14, 1, 1)));
    Pose(15, {Co(1)});
    Pose(16, {Co(13)});
    EXPECT_TRUE(CoupAutorise(TCoupJeu::DepuisPlace(16, 1, 15)));
    Pose(16, {Ca(13)});
    EXPECT_FALSE(CoupAutorise(TCoupJeu::DepuisPlace(16, 1, 15))) << "in suit only";
}

// A place whose game sets no length limit takes every card its rules let it take.
TEST_F(JeuxTraditionnels, UneLongueColonneNeRefusePasUnCoupPermis) {
    struct Cas {
        const char* jeu;
        int place, source;
        std::vector<TCarte> base, ajouts;
    };
    std::vector<TCarte> cinqEnBoucle;  // Cinq de Pique, Quatre de Coeur ... twenty cards down, the Roi after the As
    for (int i = 0; i < 20; ++i) {
        const int rang = (5 - i + 26 - 1) % 13 + 1;
        cinqEnBoucle.push_back(static_cast<TCarte>(i % 2 == 0 ? Pi(rang) : Co(rang)));
    }
    const Cas cas[] = {
        {"Rues et ruelles", 5, 9, {Ca(2), Ca(3), Ca(4), Ca(5), Ca(6), Ca(7), Pi(13)},
         {Co(12), Co(11), Co(10), Co(9), Co(8), Co(7), Co(6), Co(5), Co(4), Co(3), Co(2), Co(1)}},
        {"Le Château assiégé", 5, 9, {Ca(2), Ca(3), Ca(4), Ca(5), Ca(6), Pi(13)},
         {Co(12), Co(11), Co(10), Co(9), Co(8), Co(7), Co(6), Co(5), Co(4), Co(3), Co(2)}},
        {"La Belle Lucie", 5, 6, {Tr(4), Ca(3), Co(13)},
         {Co(12), Co(11), Co(10), Co(9), Co(8), Co(7), Co(6), Co(5), Co(4), Co(3), Co(2)}},
        {"Canfield", 6, 7, {cinqEnBoucle.front()}, {cinqEnBoucle.begin() + 1, cinqEnBoucle.end()}},
        {"Les Quatre Saisons", 5, 6, {cinqEnBoucle.front()}, {cinqEnBoucle.begin() + 1, cinqEnBoucle.end()}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.jeu);
        Demarre("Classiques", c.jeu);
        TEmplacement& e = Emplacements[c.place];
        e.Cartes.fill(0);
        for (std::size_t i = 0; i < c.base.size(); ++i) e.Cartes[static_cast<std::size_t>(i + 1)] = c.base[i];
        for (int j = 1; j <= 53; ++j) e.DefinirVisibilite(j, true);
        for (TCarte carte : c.ajouts) {
            Pose(c.source, {carte});
            Repos();
            GlisseDessus(c.source, c.place);
            ASSERT_EQ(CarteDessus(Emplacements[c.place].Cartes), carte) << NomCarte(carte) << " refusé";
        }
        EXPECT_EQ(NombreCartes(e.Cartes), static_cast<int>(c.base.size() + c.ajouts.size()));
    }
    // Yukon: a group of eight lands on a column of twenty.
    Demarre("Classiques", "Yukon");
    std::vector<TCarte> colonne;
    for (int i = 0; i < 19; ++i) colonne.push_back(Ca(2));
    colonne.push_back(Pi(9));
    TEmplacement& e = Emplacements[5];
    e.Cartes.fill(0);
    for (std::size_t i = 0; i < colonne.size(); ++i) e.Cartes[static_cast<std::size_t>(i + 1)] = colonne[i];
    for (int j = 1; j <= 53; ++j) e.DefinirVisibilite(j, true);
    Pose(6, {Co(8), Tr(2), Tr(3), Tr(4), Tr(5), Tr(6), Tr(7), Tr(8)});
    Repos();
    test::PointeSur(X(6), Y(6, 0));
    DXMouseDown(0);
    DXMouseMove(test::DessusX(5), test::DessusY(5));
    test::Image();
    DXMouseUp(0);
    Repos();
    EXPECT_EQ(NombreCartes(Emplacements[5].Cartes), 28);
}

// On the level's own layout, a column grown past the table's room, or a fan grown up to the next
// one, tightens so that every card stays in sight.
TEST_F(JeuxTraditionnels, UneLongueColonneSeResserreSurLaTable) {
    Demarre("Classiques", "Yukon");
    ASSERT_FALSE(Etat.TableZoomee);
    TEmplacement& e = Emplacements[5];
    for (int i = 1; i <= 40; ++i) e.Cartes[static_cast<std::size_t>(i)] = Ca(2);
    for (int j = 1; j <= 53; ++j) e.DefinirVisibilite(j, true);
    Repos();
    EXPECT_LE(DessusPlace(5).y + HauteurCarte, BasTable);
    EXPECT_GT(DessusPlace(5).y, e.PositionY + 39 * 2);

    Demarre("Classiques", "La Belle Lucie");
    Pose(5, {Tr(4), Ca(3), Co(13), Co(12), Co(11), Co(10), Co(9), Co(8), Co(7), Co(6), Co(5), Co(4), Co(3), Co(2)});
    Repos();
    EXPECT_LE(DessusPlace(5).x + LargeurCarte, +Emplacements[6].PositionX);
    EXPECT_GT(DessusPlace(5).x, Emplacements[5].PositionX + 13 * 2);
}

// Pyramide: the turned card put back on its own pile is only put back: it makes no pair with the
// card it covered, and no move is recorded.
TEST_F(JeuxTraditionnels, PyramideLaCarteReposeeSurSonTasNeFaitPasDePaire) {
    Demarre("Pyramides", "Pyramide");
    Pose(2, {Pi(7), Co(6)});
    Repos();
    const int coups = Jeu.NbCoups;
    Glisse(2, 1, 2);
    EXPECT_EQ(Contenu(2), (std::vector<int>{Pi(7), Co(6)}));
    EXPECT_EQ(NombreCartes(Emplacements[PlaceDefausse].Cartes), 0);
    EXPECT_EQ(Jeu.NbCoups, coups);
}

// Automatic play (a right press) sends a card home first, else onto a column it builds on, else to
// an empty column, and only then to a free cell.
TEST_F(JeuxTraditionnels, LeJeuAutomatiqueChoisitCommeUnJoueur) {
    struct Cas {
        const char* nom;
        TCarte carte;
        int attendue;
    };
    const Cas cas[] = {
        {"une fondation", Ca(1), 1},
        {"une colonne qui la prend", Co(8), 9},
        {"une colonne vide", Tr(5), 11},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Demarre("FreeCells", "FreeCell");
        for (int p = 1; p <= 8; ++p) Pose(p, {});
        for (int p = 12; p <= 16; ++p) Pose(p, {Pi(2)});
        Pose(9, {Pi(9)});
        Pose(10, {Tr(13), c.carte});
        Pose(11, {});
        Repos();
        ClicDroit(10);
        EXPECT_EQ(CarteDessus(Emplacements[c.attendue].Cartes), c.carte);
    }
    // No column left: a free cell.
    Demarre("FreeCells", "FreeCell");
    for (int p = 1; p <= 8; ++p) Pose(p, {});
    for (int p = 9; p <= 16; ++p) Pose(p, {Pi(2)});
    Pose(10, {Tr(13), Tr(5)});
    Repos();
    ClicDroit(10);
    EXPECT_EQ(CarteDessus(Emplacements[5].Cartes), Tr(5));
}

}  // namespace
