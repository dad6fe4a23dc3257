// A whole game played the real way: a level file, the frame loop and nothing but pointer events.
#include <array>
#include <map>
#include <sstream>
#include <tuple>
#include <vector>

#include "library/partie.h"
#include "library/remises.h"
#include "library/textes.h"
#include "model/dump.h"
#include "model/historique.h"
#include "outils_niveau_test.h"
#include "outils_test.h"
#include "platform/surface.h"

namespace {

using Piles = std::map<std::string, std::vector<std::string>>;

// The table dump as piles of card tokens: "P05", "S1" (face down) and "S1R" (turned).
Piles LitTable() {
    Piles piles;
    std::istringstream lignes(DumpTable());
    std::string ligne;
    while (std::getline(lignes, ligne)) {
        const std::string nom = ligne.substr(0, ligne.find(' '));
        std::size_t debut = 0;
        for (const std::string suffixe : {"", "R"}) {
            const std::size_t ouvre = ligne.find('[', debut);
            if (ouvre == std::string::npos) break;
            const std::size_t ferme = ligne.find(']', ouvre);
            std::istringstream cartes(ligne.substr(ligne.find(':', ouvre) + 1, ferme - ligne.find(':', ouvre) - 1));
            auto& pile = piles[nom + suffixe];
            for (std::string c; cartes >> c;) pile.push_back(c);
            debut = ferme;
        }
    }
    return piles;
}

std::string Nom(int p) {
    char t[8];
    std::snprintf(t, sizeof t, "P%02d", p);
    return t;
}

std::string FaceVisible(std::string c) { return c.back() == '*' ? c : c + "*"; }

// What the dump must show after k cards went from place a to place b.
Piles Deplace(Piles piles, int a, int b, int k) {
    auto& de = piles[Nom(a)];
    auto& vers = piles[Nom(b)];
    for (auto it = de.end() - k; it != de.end(); ++it) vers.push_back(FaceVisible(*it));
    de.erase(de.end() - k, de.end());
    if (!de.empty()) de.back() = FaceVisible(de.back());
    return piles;
}

// The top card of each column once the deal is over, read from the shuffled stock: the deal
// gives column n its n cards from the top of the stock, place after place.
std::array<TCarte, 12> DessusDesColonnes() {
    std::array<TCarte, 12> dessus{};
    int position = CartesParPileMax;
    for (int p = 5; p <= 11; ++p) {
        const int n = p - 4;
        dessus[static_cast<std::size_t>(p)] = Sabots[1].Cartes[static_cast<std::size_t>(position - n + 1)];
        position -= n;
    }
    return dessus;
}

bool SePose(TCarte dessous, TCarte dessus) {
    return ValeurCarte(dessous) == ValeurCarte(dessus) + 1 && EstRouge(dessous) != EstRouge(dessus);
}

// Four columns whose tops descend in alternate colours (a on b on c on d), and a fifth whose
// top is no As (it will be refused by an empty foundation).
struct Chaine {
    std::array<int, 4> colonnes{};
    int refusee = 0;
};

bool TrouveChaine(const std::array<TCarte, 12>& dessus, Chaine& chaine) {
    for (int a = 5; a <= 11; ++a)
        for (int b = 5; b <= 11; ++b)
            for (int c = 5; c <= 11; ++c)
                for (int d = 5; d <= 11; ++d) {
                    if (a == b || a == c || a == d || b == c || b == d || c == d) continue;
                    const auto t = [&](int p) { return dessus[static_cast<std::size_t>(p)]; };
                    if (!SePose(t(b), t(a)) || !SePose(t(c), t(b)) || !SePose(t(d), t(c))) continue;
                    for (int e = 5; e <= 11; ++e)
                        if (e != a && e != b && e != c && e != d && ValeurCarte(t(e)) != 1) {
                            chaine = Chaine{{a, b, c, d}, e};
                            return true;
                        }
                }
    return false;
}

class PartieSouris : public test::TestJeu {
protected:
    void SetUp() override {
        test::TestJeu::SetUp();
        ASSERT_TRUE(plateforme::InitialiseSurface(LargeurSurface, HauteurSurface));
        ChargeCommentaires();
        chemin = test::DossierTemporaire() + "Colonnes.qdr";
        test::EcritFichier(chemin, test::NiveauClassique());
    }
    void TearDown() override { plateforme::TermineSurface(); }

    // The first seed whose deal offers the moves the test plays.
    std::uint32_t ChoisitGraine(Chaine& chaine) {
        for (std::uint32_t graine = 1; graine <= 5000; ++graine) {
            plateforme::FixeGraine(graine);
            PartieChoisieDepart(chemin);
            if (TrouveChaine(DessusDesColonnes(), chaine)) return graine;
        }
        return 0;
    }

    std::string chemin;
};

TEST_F(PartieSouris, DonneTourDeSabotDeposesRefusSuitesEtHistorique) {
    Chaine chaine;
    const std::uint32_t graine = ChoisitGraine(chaine);
    ASSERT_NE(graine, 0u) << "aucune donne ne permet les coups du test";
    const auto [a, b, c, d] = chaine.colonnes;

    // The game starts the way the game list starts it, then the frame loop deals.
    plateforme::FixeGraine(graine);
    Jeu.NomPartie = "Colonnes";
    PartieChoisieDepart(chemin);
    RemiseCompteurs();
    ASSERT_TRUE(test::JoueDonne());
    EXPECT_TRUE(Etat.HorlogeActive);
    ASSERT_EQ(Jeu.NbCoups, 1);
    std::map<int, std::string> historique{{1, DumpTable()}};
    Piles table = LitTable();
    for (int p = 5; p <= 11; ++p) {
        const auto& pile = table[Nom(p)];
        ASSERT_EQ(pile.size(), static_cast<std::size_t>(p - 4));
        for (std::size_t i = 0; i < pile.size(); ++i) EXPECT_EQ(pile[i].back() == '*', i + 1 == pile.size()) << Nom(p);
    }
    ASSERT_EQ(table["S1"].size(), 24u);

    // A press on the stock turns one card.
    const TSabot& sabot = Sabots[1];
    test::PointeSur(sabot.PositionX + 35, sabot.PositionY + 50);
    EXPECT_EQ(Jeu.FormeCurseur, CurseurMain);
    DXMouseDown(0);
    DXMouseUp(0);
    test::Image();
    Piles attendu = table;
    attendu["S1R"].push_back(attendu["S1"].back());
    attendu["S1"].pop_back();
    EXPECT_EQ(LitTable(), attendu);
    ASSERT_EQ(Jeu.NbCoups, 2);
    historique[2] = DumpTable();

    // The turned card dropped on the bare table flies back onto the turned pile.
    const int xRetournee = sabot.PositionX + sabot.Largeur + 10 + 30;
    test::Glisse(xRetournee, sabot.PositionY + 50, 700, 600);
    EXPECT_TRUE(VolCarte.EnVol);
    EXPECT_EQ(VolCarte.TypeVol, 2);
    ASSERT_TRUE(test::AttendAtterrissage());
    EXPECT_EQ(SonsDemandes().Dernier(), 2);
    EXPECT_EQ(DumpTable(), historique[2]);
    EXPECT_FALSE(Paquet.EnMain);

    // A legal drop: the top of column a onto the top of column b.
    table = LitTable();
    test::Glisse(test::DessusX(a), test::DessusY(a), test::DessusX(b), test::DessusY(b));
    EXPECT_EQ(VolCarte.TypeVol, 3);
    ASSERT_TRUE(test::AttendAtterrissage());
    EXPECT_EQ(SonsDemandes().Dernier(), 0);
    EXPECT_EQ(LitTable(), Deplace(table, a, b, 1));
    ASSERT_EQ(Jeu.NbCoups, 3);
    historique[3] = DumpTable();

    // A card that is no As, dropped on the empty first foundation, flies back with the rule's text.
    const int e = chaine.refusee;
    test::Glisse(test::DessusX(e), test::DessusY(e), test::DessusX(1), test::DessusY(1));
    EXPECT_EQ(VolCarte.TypeVol, 1);
    // The first-card rule is the last one to fail, so its text (As required: 1 + 7) stays.
    ASSERT_TRUE(Etat.Message.Actif);
    EXPECT_FALSE(Tx(8).empty());
    EXPECT_EQ(Etat.Message.Texte, Tx(8));
    ASSERT_TRUE(test::AttendAtterrissage());
    EXPECT_EQ(SonsDemandes().Dernier(), 2);
    EXPECT_EQ(DumpTable(), historique[3]);
    EXPECT_EQ(Jeu.NbCoups, 3);

    // Runs: two cards from b onto c, then three from c onto d, each lifted by its deepest card.
    for (const auto& [de, vers, k] : {std::tuple{b, c, 2}, std::tuple{c, d, 3}}) {
        table = LitTable();
        const int n = NombreCartes(Emplacements[de].Cartes);
        test::PointeSur(test::CarteX(de), test::CarteY(de, n - k));
        EXPECT_EQ(Pointeur.Place, de);
        EXPECT_EQ(Pointeur.NbPris, k);
        EXPECT_EQ(Jeu.FormeCurseur, CurseurMain);
        test::Glisse(test::CarteX(de), test::CarteY(de, n - k), test::DessusX(vers), test::DessusY(vers));
        EXPECT_EQ(VolCarte.Nombre, k);
        ASSERT_TRUE(test::AttendAtterrissage());
        EXPECT_EQ(LitTable(), Deplace(table, de, vers, k)) << "suite de " << k;
        historique[Jeu.NbCoups] = DumpTable();
    }
    ASSERT_EQ(Jeu.NbCoups, 5);

    // Back to the deal and forth again; the deal is as far back as one can go.
    for (int coup = 4; coup >= 1; --coup) {
        AvantArriere(0);
        EXPECT_EQ(DumpTable(), historique[coup]) << "retour au coup " << coup;
    }
    AvantArriere(0);
    EXPECT_EQ(Jeu.CoupCourant, 1);
    EXPECT_EQ(DumpTable(), historique[1]);
    for (int coup = 2; coup <= 5; ++coup) {
        AvantArriere(1);
        EXPECT_EQ(DumpTable(), historique[coup]) << "coup rejoué " << coup;
    }
    AvantArriere(0);
    AvantArriere(0);
    AvantArriere(1);
    EXPECT_EQ(DumpTable(), historique[4]);
    EXPECT_EQ(Jeu.NbRetours, 7);

    // The pointer plays on from the replayed table: the run of three again, which replaces the
    // abandoned last snapshot by the same table. Positions are read from a frame drawn after the undo.
    test::Image();
    const int n = NombreCartes(Emplacements[c].Cartes);
    test::Glisse(test::CarteX(c), test::CarteY(c, n - 3), test::DessusX(d), test::DessusY(d));
    ASSERT_TRUE(test::AttendAtterrissage());
    EXPECT_EQ(DumpTable(), historique[5]);
    EXPECT_EQ(Jeu.NbCoups, 5);
    EXPECT_EQ(Jeu.CoupCourant, 5);
}

}  // namespace
