// Memory and sums games: the group and sum tests, choosing cards, and the judgement after 500 ms.
#include <vector>

#include "model/familles.h"
#include "model/historique.h"
#include "modele_outils.h"
#include "outils_test.h"

namespace {

using namespace test;
using namespace test::modele;

class Familles : public TestJeu {
protected:
    // Places 1..n hold one card each, face down; `choisies` lists the ones turned up.
    static void Table(std::initializer_list<TCarte> cartes, std::initializer_list<int> choisies) {
        int p = 1;
        for (TCarte c : cartes) Place(p++, {c}, {}, 53);
        for (int q : choisies) Emplacements[q].DefinirVisibilite(1, true);
    }
    static int TailleGroupe(int type) {
        if (type <= 2) return 2;
        if (type == 3) return 4;
        return type - 2;
    }
};

TEST_F(Familles, GroupeCompletParSorteDeMemoire) {
    struct Cas {
        const char* nom;
        int type;
        std::vector<TCarte> cartes;
        std::vector<int> choisies;
        bool complet;
    };
    const Cas cas[] = {
        {"2 de meme rang", 0, {Co(7), Pi(7), Ca(2)}, {1, 2}, true},
        {"2 de rangs differents", 0, {Co(7), Pi(8)}, {1, 2}, false},
        {"une seule carte", 0, {Co(7), Pi(7)}, {2}, false},
        {"rien de choisi", 0, {Co(7), Pi(7)}, {}, false},
        {"2 rouges", 1, {Ca(7), Co(7)}, {1, 2}, true},
        {"rouge et noire", 1, {Ca(7), Pi(7)}, {1, 2}, false},
        {"2 noires", 2, {Tr(7), Pi(7)}, {1, 2}, true},
        {"2 noires acceptent aussi les rouges", 2, {Co(7), Ca(7)}, {1, 2}, true},
        {"4 de meme rang", 3, {Co(7), Pi(7), Ca(7), Tr(7)}, {1, 2, 3, 4}, true},
        {"3 de meme rang sur 4", 3, {Co(7), Pi(7), Ca(7), Tr(7)}, {1, 2, 3}, false},
        {"2 de meme couleur", 4, {Pi(1), Pi(9)}, {1, 2}, true},
        {"3 piques", 5, {Pi(1), Pi(9), Pi(4), Pi(5)}, {1, 2, 3}, true},
        {"2 piques et un coeur", 5, {Pi(1), Pi(9), Co(4), Pi(5)}, {1, 2, 3}, false},
        {"les 2 derniers piques font le groupe de 3", 5, {Pi(1), Pi(9), Co(4)}, {1, 2}, true},
        {"13 de meme couleur",
         15,
         {Co(1), Co(2), Co(3), Co(4), Co(5), Co(6), Co(7), Co(8), Co(9), Co(10), Co(11), Co(12), Co(13)},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
         true},
        {"somme: jamais un groupe", 16, {Co(4), Co(6)}, {1, 2}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EtatNeuf();
        Niveau.Famille = 4;
        Niveau.Memoiretype = c.type;
        Niveau.TailleGroupe = TailleGroupe(c.type);
        int p = 1;
        for (TCarte carte : c.cartes) Place(p++, {carte}, {}, 53);
        for (int q : c.choisies) Emplacements[q].DefinirVisibilite(1, true);
        EXPECT_EQ(GroupeComplet(c.type), c.complet);
    }
}

TEST_F(Familles, LaPiocheCompteDansLesCartesRestantes) {
    Niveau.Famille = 4;
    Niveau.TailleGroupe = 3;
    Table({Pi(1), Pi(9), Co(4)}, {1, 2});
    Sabot(1, {Pi(3)});
    EXPECT_FALSE(GroupeComplet(5));
    Niveau.Famille = 5;
    Sabots[1].Existe = 0;
    EXPECT_FALSE(GroupeComplet(5));  // only memory games form groups
}

TEST_F(Familles, SommesDesCartesChoisies) {
    Table({Co(6), Pi(4), Tr(13)}, {1, 2, 3});
    EXPECT_EQ(SommeSelection(16), 23);
    EXPECT_EQ(SommeSelection(19), 23);
    EXPECT_EQ(SommeSelection(15), 0);
    EXPECT_EQ(SommeSelection(20), 0);
}

TEST_F(Familles, MemoireDeuxSeptsDisparaissentApres500ms) {
    Niveau.Famille = 4;
    Niveau.Memoiretype = 0;
    Niveau.TailleGroupe = 2;
    Table({Co(7), Pi(7), Ca(2)}, {});
    Survole(1);
    ClicFamille();
    EXPECT_TRUE(Emplacements[1].Visibilite(1));
    EXPECT_EQ(Niveau.Compteur, 1);
    EXPECT_EQ(Jeu.NbCoups, 1);
    EXPECT_FALSE(EnAttente.Actif);
    Survole(2);
    ClicFamille();
    ASSERT_TRUE(EnAttente.Actif);
    Survole(3);
    ClicFamille();  // ignored while the choice waits
    EXPECT_FALSE(Emplacements[3].Visibilite(1));
    plateforme::AvanceHorloge(500);
    ResoudSelection();
    EXPECT_EQ(Contenu(1).size(), 1u);  // not before 500 ms have passed
    VideJournalSons();
    plateforme::AvanceHorloge(1);
    ResoudSelection();
    EXPECT_TRUE(Contenu(1).empty());
    EXPECT_TRUE(Contenu(2).empty());
    EXPECT_EQ(Contenu(3), std::vector<int>{Ca(2)});
    EXPECT_EQ(SonsDemandes().nombre, 3);
    EXPECT_EQ(SonsDemandes().sons[0], 2);
    EXPECT_EQ(SonsDemandes().sons[1], 2);
    EXPECT_EQ(SonsDemandes().sons[2], 0);
    EXPECT_EQ(Niveau.Compteur, 0);
    EXPECT_FALSE(EnAttente.Actif);
    EXPECT_EQ(Jeu.NbCoups, 3);
}

TEST_F(Familles, TableVideeAvecUnePiocheRestanteRecoitUneCarte) {
    // Without a card on the table no press could bring the stock's cards in.
    Niveau.Famille = 4;
    Niveau.TailleGroupe = 2;
    Table({Co(7), Pi(7)}, {1, 2});
    Sabot(1, {Ca(3), Tr(3)});
    EnAttente = {true, plateforme::MaintenantMs()};
    plateforme::AvanceHorloge(501);
    ResoudSelection();
    ASSERT_TRUE(VolCarte.EnVol);
    EXPECT_EQ(VolCarte.TypeVol, 4);
    EXPECT_EQ(CurseurDonne.Place, 1);
    AtterrissageVol();
    EXPECT_EQ(Contenu(1), std::vector<int>{Tr(3)});
    EXPECT_FALSE(Emplacements[1].Visibilite(1));
}

TEST_F(Familles, MemoireUnePaireRateeSeRetourne) {
    Niveau.Famille = 4;
    Niveau.TailleGroupe = 2;
    Table({Co(7), Pi(8)}, {});
    Survole(1);
    ClicFamille();
    Survole(2);
    ClicFamille();
    ASSERT_TRUE(EnAttente.Actif);
    for (int i = 0; i < 60; ++i) Image();
    EXPECT_FALSE(Emplacements[1].Visibilite(1));
    EXPECT_FALSE(Emplacements[2].Visibilite(1));
    EXPECT_EQ(Contenu(2), std::vector<int>{Pi(8)});
    EXPECT_EQ(SonsDemandes().Dernier(), 2);
}

TEST_F(Familles, UnClicRemplitLaPremierePlaceVide) {
    Niveau.Famille = 4;
    Niveau.TailleGroupe = 2;
    Table({Co(7), 0, Pi(8)}, {});
    Sabot(1, {Tr(5)});
    Survole(3);
    ClicFamille();
    EXPECT_TRUE(VolCarte.EnVol);
    ImagesJusquAuRepos();
    EXPECT_EQ(Contenu(2), std::vector<int>{Tr(5)});
    EXPECT_FALSE(Emplacements[2].Visibilite(1));
    EXPECT_TRUE(Emplacements[3].Visibilite(1));
}

TEST_F(Familles, SommesJugeesAuDixExactOuAuDela) {
    struct Cas {
        std::vector<TCarte> ordre;
        bool retirees;
    };
    const Cas cas[] = {{{Co(6), Pi(4)}, true}, {{Co(6), Pi(5)}, false}, {{Tr(10)}, true}};
    for (const Cas& c : cas) {
        EtatNeuf();
        Niveau.Famille = 5;
        Niveau.Memoiretype = 16;
        Niveau.SommeValue = 10;
        int p = 1;
        for (TCarte carte : c.ordre) Place(p++, {carte}, {}, 53);
        Place(p, {Ca(1)}, {}, 53);
        for (int q = 1; q < p; ++q) {
            Survole(q);
            ClicFamille();
        }
        ASSERT_TRUE(EnAttente.Actif);
        for (int i = 0; i < 60; ++i) Image();
        for (int q = 1; q < p; ++q) EXPECT_EQ(Contenu(q).empty(), c.retirees) << q;
        EXPECT_EQ(Contenu(p).size(), 1u);
    }
}

TEST_F(Familles, SommeHorsTypeNeJugeJamais) {
    Niveau.Famille = 5;
    Niveau.Memoiretype = 3;
    Niveau.SommeValue = 10;
    Table({Tr(10), Co(9)}, {});
    Survole(1);
    ClicFamille();
    Survole(2);
    ClicFamille();
    EXPECT_FALSE(EnAttente.Actif);
}

TEST_F(Familles, PreparationCacheOuAlterne) {
    Niveau.Famille = 4;
    Table({Co(7), Pi(8)}, {1, 2});
    PreparationFamille();
    EXPECT_FALSE(Emplacements[1].Visibilite(1));
    EXPECT_FALSE(Emplacements[2].Visibilite(1));

    EtatNeuf();
    Niveau.Famille = 1;
    Niveau.Alterne = 1;
    Place(5, {}, {}, 53);
    Place(13, {}, {}, 53);
    PreparationFamille();
    EXPECT_TRUE(Emplacements[5].Visibilite(1));
    EXPECT_FALSE(Emplacements[5].Visibilite(2));
    EXPECT_TRUE(Emplacements[5].Visibilite(33));
    EXPECT_FALSE(Emplacements[5].Visibilite(35));
    EXPECT_FALSE(Emplacements[13].Visibilite(1));
}

}  // namespace
