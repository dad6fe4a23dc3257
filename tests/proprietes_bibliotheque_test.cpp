// Random play over every shipped game, through the real pointer handlers and frame loop: whatever
// the player does, no card is made or lost, nothing is lifted that a place does not allow, no
// face-down card is left on top, undo then redo gives the same table, and hints walk through every
// legal move exactly once.
#include <algorithm>
#include <array>
#include <filesystem>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/pointeur.h"
#include "library/partie.h"
#include "library/textes.h"
#include "model/codes_niveau.h"
#include "model/conseil.h"
#include "model/dump.h"
#include "model/grille.h"
#include "model/historique.h"
#include "model/jeu_horloge.h"
#include "model/regles.h"
#include "model/talons.h"
#include "outils_niveau_test.h"
#include "outils_test.h"
#include "platform/encodage.h"
#include "platform/surface.h"
#include "model/sens.h"

namespace {

namespace fs = std::filesystem;

// Sanitized builds run some twenty times slower: one deal a game still walks every rule.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::uint32_t GrainesParJeu = 1;
#else
constexpr std::uint32_t GrainesParJeu = 3;
#endif

std::vector<fs::path> NiveauxLivres() {
    std::vector<fs::path> niveaux;
    for (const auto& categorie : fs::directory_iterator(test::DossierConstruction() + "bin")) {
        // That folder only repeats the games of the others.
        if (!categorie.is_directory() || categorie.path().filename() == "Tous les jeux") continue;
        for (const auto& f : fs::directory_iterator(categorie.path()))
            if (f.path().extension() == ".qdr") niveaux.push_back(f.path());
    }
    std::sort(niveaux.begin(), niveaux.end());
    return niveaux;
}

using Comptes = std::array<int, 53>;

Comptes CompteCartes() {
    Comptes n{};
    const auto ajoute = [&](const TPile& pile) {
        for (int i = 1; i <= CartesParPileMax; ++i)
            if (pile[i] != 0) ++n[pile[i]];
    };
    for (int s = 1; s <= NbSabots; ++s) {
        ajoute(Sabots[s].Cartes);
        ajoute(Sabots[s].CartesRetournees);
    }
    for (int p = 1; p <= NbPlaces; ++p) ajoute(Emplacements[p].Cartes);
    ajoute(Paquet.Cartes);
    return n;
}

// A run the place would build card by card, checked here without the engine's own functions.
bool RunPermis(const TEmplacement& e, int k, const TReglePlace& regle) {
    const int n = NombreCartes(e.Cartes);
    for (int i = n - k + 1; i <= n; ++i)
        if (!e.Visibilite(i)) return false;
    if (k == 1 || regle.Saisie == SaisieLibre) return true;
    if (regle.Saisie == SaisieUneCarte) return false;
    if (e.Mode != ModeMontant && e.Mode != ModeDescendant) return false;
    for (int i = n - k + 1; i < n; ++i) {
        const TCarte a = e.Cartes[i], b = e.Cartes[i + 1];
        const int pas = e.Mode == ModeMontant ? 1 : -1;
        const int attendu = regle.Boucle ? (ValeurCarte(a) + pas + 12) % 13 + 1 : ValeurCarte(a) + pas;
        if (ValeurCarte(b) != attendu) return false;
        if (regle.Saisie == SaisieMemeCouleur && CouleurCarte(a) != CouleurCarte(b)) return false;
        if (e.Recois == RecoisAlterne && EstRouge(a) == EstRouge(b)) return false;
        if ((e.Recois == RecoisMemeCouleur || RecoisUneCouleur(e.Recois)) && CouleurCarte(a) != CouleurCarte(b))
            return false;
    }
    return true;
}

// Every single-card move a hint may suggest: top cards of turned piles and of the places after the
// foundations, onto any other place that takes them.
std::set<std::pair<int, int>> CoupsLegaux() {
    std::set<std::pair<int, int>> coups;
    const int pris = Pointeur.NbPris;
    Pointeur.NbPris = 1;
    const int mode = Jeu.ModeClic;
    Jeu.ModeClic = ModeClicDroit;  // silent: no rule text
    // The rules ask where the card comes from: a card is never measured against itself.
    const TCoup coup = Coup;
    for (int s = 1; s <= NbSabots; ++s) {
        if (!Sabots[s].Existe || NombreCartes(Sabots[s].CartesRetournees) == 0) continue;
        Coup.Source = 0;
        for (int j = 1; j <= NbPlaces; ++j)
            if (Emplacements[j].Existe && AccepteCarte(j, CarteDessus(Sabots[s].CartesRetournees)) && PlaceDegagee(j))
                coups.insert({-s, j});
    }
    for (int i = 1; i <= NbPlaces; ++i) {
        // Among the foundations' places, only the pile a stock turns onto gives cards.
        bool pile = false;
        for (int s = 1; s <= NbSabots; ++s) pile = pile || (Sabots[s].Existe && ReglesNiveau.Sabots[s].RetourneSur == i);
        if (i <= DernierePlaceFondation() && !pile) continue;
        const TEmplacement& e = Emplacements[i];
        if (!e.Existe || !e.Clickable || NombreCartes(e.Cartes) == 0 || !PlaceDegagee(i)) continue;
        Coup.Source = i;
        for (int j = 1; j <= NbPlaces; ++j)
            if (j != i && Emplacements[j].Existe && AccepteCarte(j, CarteDessus(e.Cartes)) && PlaceDegagee(j))
                coups.insert({i, j});
    }
    Pointeur.NbPris = pris;
    Jeu.ModeClic = mode;
    Coup = coup;
    return coups;
}

class ProprietesBibliotheque : public test::TestJeu {
protected:
    void SetUp() override {
        test::TestJeu::SetUp();
        ASSERT_TRUE(plateforme::InitialiseSurface(LargeurSurface, HauteurSurface));
        ChargeCommentaires();
    }
    void TearDown() override { plateforme::TermineSurface(); }

    static void Repos() {
        for (int i = 0; i < 1000 && (VolCarte.EnVol || EnAttente.Actif || Jeu.DonneEnCours); ++i) test::Image();
        test::Image();
    }
    // A point on card i (0 = bottom) of place p, in the part of it that no later card covers.
    static std::pair<int, int> PointSurCarte(int p, int i) {
        const TEmplacement& e = Emplacements[p];
        const int n = NombreCartes(e.Cartes);
        const Decalage d = DecalageSens(e.Sens, EcartDessin(n), i);
        const Decalage suivant = DecalageSens(e.Sens, EcartDessin(n), i + 1);
        const int x = e.PositionX + d.dx + (suivant.dx < d.dx ? LargeurCarte - 3 : 3);
        const int y = e.PositionY + d.dy + (suivant.dy < d.dy ? HauteurCarte - 3 : 3);
        return {x, y};
    }
};

TEST_F(ProprietesBibliotheque, LeJeuAuHasardGardeLesInvariants) {
    const auto niveaux = NiveauxLivres();
    ASSERT_GE(niveaux.size(), 58u);
    long actions = 0, donnes = 0, series = 0, coups = 0;
    for (const fs::path& niveau : niveaux) {
        for (std::uint32_t graine = 1; graine <= GrainesParJeu; ++graine) {
            SCOPED_TRACE(niveau.string() + " graine " + std::to_string(graine));
            test::EtatNeuf();
            ChargeCommentaires();
            plateforme::FixeGraine(graine);
            ASSERT_TRUE(DemarrePartieFichier(plateforme::Utf8VersCp1252(niveau.string())));
            const Comptes depart = CompteCartes();
            Repos();
            ++donnes;
            const bool aChoix = FamilleAChoix(Niveau.Famille);
            std::mt19937 hasard(graine);
            const auto tire = [&](int n) { return static_cast<int>(hasard() % static_cast<unsigned>(std::max(n, 1))); };
            std::vector<int> places, sabots;
            for (int p = 1; p <= NbPlaces; ++p)
                if (Emplacements[p].Existe) places.push_back(p);
            for (int s = 1; s <= NbSabots; ++s)
                if (Sabots[s].Existe) sabots.push_back(s);

            const int coupsApresDonne = Jeu.NbCoups;
            for (int a = 0; a < 60 && !Jeu.PartieGagnee && !Jeu.NomPartie.empty(); ++a) {
                ++actions;
                const int sorte = tire(10);
                if (sorte <= 4) {
                    // A press (left or right) on a random card, then for a lift a drop on a random place.
                    const int p = places[static_cast<std::size_t>(tire(static_cast<int>(places.size())))];
                    const int n = NombreCartes(Emplacements[p].Cartes);
                    if (n == 0) continue;
                    const int i = n - 1 - tire(std::min(n, 4));
                    const auto [x, y] = PointSurCarte(p, i);
                    DXMouseMove(x, y);
                    const TEmplacement avant = Emplacements[p];
                    const int bouton = sorte == 4 ? 1 : 0;
                    DXMouseDown(bouton);
                    if (Paquet.EnMain && Paquet.PlaceSource == p) {
                        EXPECT_TRUE(RunPermis(avant, Paquet.Nombre, ReglesNiveau.Places[p])) << "paquet de " << Paquet.Nombre << " pris en " << p;
                    }
                    if (VolCarte.EnVol && VolCarte.TypeVol == 5 && Coup.Source == p) {
                        EXPECT_TRUE(RunPermis(avant, VolCarte.Nombre, ReglesNiveau.Places[p])) << "jeu automatique de " << p;
                    }
                    if (Paquet.EnMain) {
                        const int q = places[static_cast<std::size_t>(tire(static_cast<int>(places.size())))];
                        const int m = NombreCartes(Emplacements[q].Cartes);
                        const auto [xq, yq] = PointSurCarte(q, std::max(m - 1, 0));
                        DXMouseMove(xq, yq);
                        test::Image();
                    }
                    DXMouseUp(bouton);
                } else if (sorte == 5 && !sabots.empty()) {
                    const TSabot& s = Sabots[sabots[static_cast<std::size_t>(tire(static_cast<int>(sabots.size())))]];
                    const bool retournee = tire(2) == 1;
                    const int x = s.PositionX + (retournee ? s.Largeur + 10 : 0) + s.Largeur / 2;
                    DXMouseMove(x, s.PositionY + s.Hauteur / 2);
                    DXMouseDown(0);
                    if (Paquet.EnMain) {
                        const int q = places[static_cast<std::size_t>(tire(static_cast<int>(places.size())))];
                        const auto [xq, yq] = PointSurCarte(q, std::max(NombreCartes(Emplacements[q].Cartes) - 1, 0));
                        DXMouseMove(xq, yq);
                    }
                    DXMouseUp(0);
                } else if (sorte == 6 || sorte == 7) {
                    // Undo then redo comes back to the same table.
                    if (Jeu.CoupCourant > 1) {
                        const std::string table = DumpTable();
                        AvantArriere(0);
                        AvantArriere(1);
                        EXPECT_EQ(DumpTable(), table);
                    }
                    AvantArriere(sorte == 6 ? 0 : 1);
                } else if (!aChoix) {
                    // A whole hint series: each legal move once, then the closing text. L'Horloge's one
                    // move is a press on the pile marked; where the stock closes the places up, the
                    // series ends saying so.
                    ++series;
                    auto legaux = CoupsLegaux();
                    if (PileARetourner() != 0) legaux.insert({PileARetourner(), 0});
                    bool resserre = false;
                    for (int s : sabots)
                        resserre = resserre || (ReglesNiveau.Sabots[s].DonneRangee == DonneRangeeResserre && RefusAppui(s) == 0);
                    std::set<std::pair<int, int>> montres;
                    for (int h = 0; h < 2000; ++h) {
                        Conseil();
                        if (!EtatConseil.ConseilVisible) break;
                        const int source = EtatConseil.PlaceSource > 0 ? EtatConseil.PlaceSource : -EtatConseil.SabotSource;
                        EXPECT_TRUE(montres.insert({source, EtatConseil.Destination}).second) << "indice répété";
                    }
                    EXPECT_EQ(montres, legaux);
                    EXPECT_EQ(Etat.Message.Texte, Tx(resserre ? TexteResserre : 52));
                    EtatConseil.ConseilVisible = false;
                }
                Repos();

                const Comptes maintenant = CompteCartes();
                for (int c = 1; c <= 52; ++c) {
                    if (aChoix)
                        EXPECT_LE(maintenant[c], depart[c]) << NomCarte(static_cast<TCarte>(c));
                    else
                        EXPECT_EQ(maintenant[c], depart[c]) << NomCarte(static_cast<TCarte>(c));
                }
                // L'Horloge turns each card in its turn only.
                if (!aChoix && !JeuHorloge())
                    for (int p : places) {
                        const int n = NombreCartes(Emplacements[p].Cartes);
                        // A covered card may wait face down until the cards over it are gone.
                        if (n > 0 && PlaceDegagee(p)) {
                            EXPECT_TRUE(Emplacements[p].Visibilite(n)) << "carte cachée que rien ne couvre sur la place " << p;
                        }
                    }
                if (::testing::Test::HasFailure()) return;
            }
            coups += Jeu.NbCoups - coupsApresDonne;
        }
    }
    std::cout << "[ propriétés ] " << donnes << " donnes, " << actions << " actions, " << coups
              << " coups enregistrés, " << series << " séries de conseils\n";
}

}  // namespace
