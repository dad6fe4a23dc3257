// The installed game started the way the program starts it, with the player's folder in a
// temporary HOME, and a pointer that clicks through the real handlers and frame loop.
#pragma once
#include <cstdlib>
#include <string>

#include "app/boucle.h"
#include "app/demarrage.h"
#include "app/pointeur.h"
#include "library/chargement.h"
#include "model/score.h"
#include "model/table.h"
#include "platform/horloge.h"
#include "platform/surface.h"
#include "tests/outils_test.h"

namespace test {

// Middle of the toolbar button at x.
inline int BoutonBarre(int x) { return x + 24; }
constexpr int YBarre = 29;

// The sanitizer run looks for memory faults, and a whole redraw after every frame would triple
// its time there; the plain run checks the pictures.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool VerifieRedessins = false;
#else
constexpr bool VerifieRedessins = true;
#endif

class TestEcrans : public TestJeu {
protected:
    void SetUp() override {
        TestJeu::SetUp();
        const char* ancienne = std::getenv("HOME");
        ancienneMaison = ancienne ? ancienne : "";
        maison = DossierTemporaire();
        setenv("HOME", maison.c_str(), 1);
        ASSERT_TRUE(plateforme::InitialiseSurface(LargeurSurface, HauteurSurface));
        InitialiseVariables();
        FormActivate();
        Jeu.ImageDepart = false;
        ChargeFond(Jeu.NumeroFond);
    }
    void TearDown() override {
        plateforme::TermineSurface();
        setenv("HOME", ancienneMaison.c_str(), 1);
    }

    // One frame of 10 ms, with the one-second game clock ticking while it runs. The frame
    // redraws only what changed, which must look as drawing it whole would.
    void Image() {
        DXTimer1Timer();
        ++imagesJouees;
        if (VerifieRedessins && plateforme::DernierePresentationRasterisee()) {
            EXPECT_TRUE(plateforme::RedessinCompletIdentique()) << "image " << imagesJouees;
        }
        plateforme::AvanceHorloge(10);
        if (Etat.HorlogeActive && ++imagesDepuisSeconde == 100) {
            imagesDepuisSeconde = 0;
            TopHorloge();
        }
    }
    void Images(int n) {
        for (int i = 0; i < n; ++i) Image();
    }
    // Movement, a frame, press, a frame, release, a frame: one click as a player makes it.
    void Clique(int x, int y, int bouton = 0) {
        DXMouseMove(x, y);
        Image();
        DXMouseDown(bouton);
        Image();
        DXMouseUp(bouton);
        Image();
    }
    void CliqueBarre(int x) { Clique(BoutonBarre(x), YBarre); }
    // A click on row `ligne` (1 = the first visible) of list a, where the screen put it.
    void CliqueLigne(int a, int ligne) { Clique(Listes[a].X + 12, Listes[a].Y + 20 * ligne + 5); }
    // Scrolls list a until item `indice` shows, then clicks it.
    void ChoisitElement(int a, int indice) {
        TListe& l = Listes[a];
        if (indice > l.Decalage + l.Lignes) l.Decalage = indice - l.Lignes;
        if (indice <= l.Decalage) l.Decalage = indice - 1;
        Image();
        CliqueLigne(a, indice - l.Decalage);
    }
    // Index of the item of list a with this text, 0 when none.
    static int Indice(int a, const std::string& texte) {
        for (int i = 1; i <= LignesListeMax; ++i)
            if (Listes[a].Items[static_cast<std::size_t>(i)] == texte) return i;
        return 0;
    }
    // Whether the pointer at (x, y) finds a drawn button there.
    bool BoutonPresent(int x, int y) {
        DXMouseMove(x, y);
        Image();
        return Jeu.SurWidget;
    }

    std::string maison;
    std::string ancienneMaison;
    int imagesDepuisSeconde = 0;
    int imagesJouees = 0;
};

}  // namespace test
