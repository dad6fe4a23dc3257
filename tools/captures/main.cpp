// Takes the pictures of the README and of the software centre with the game itself: the game-choice
// screen, a Solitaire, a pyramid, a FreeCell and a memory game, drawn headless by the real frame loop.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/boucle.h"
#include "app/demarrage.h"
#include "app/pointeur.h"
#include "library/chargement.h"
#include "model/table.h"
#include "platform/chemins.h"
#include "platform/encodage.h"
#include "platform/horloge.h"
#include "platform/surface.h"
#include "screens/ecrans.h"
#include "tools/genere/png.h"

namespace {

void Images(int n) {
    for (int i = 0; i < n; ++i) {
        DXTimer1Timer();
        plateforme::AvanceHorloge(10);
    }
}

// A click as a player makes it, with frames in between so the screens see it.
void Clique(int x, int y) {
    DXMouseMove(x, y);
    Images(1);
    DXMouseDown(0);
    Images(1);
    DXMouseUp(0);
    Images(1);
}

int Indice(int liste, const std::string& texte) {
    for (int i = 1; i <= LignesListeMax; ++i)
        if (Listes[liste].Items[static_cast<std::size_t>(i)] == texte) return i;
    return 0;
}

// Clicks the row of list `liste` holding `texte`, scrolled into view first.
bool ChoisitLigne(int liste, const std::string& texte) {
    const int i = Indice(liste, plateforme::Utf8VersCp1252(texte));
    if (i == 0) return false;
    TListe& l = Listes[liste];
    if (i > l.Decalage + l.Lignes) l.Decalage = i - l.Lignes;
    if (i <= l.Decalage) l.Decalage = i - 1;
    Images(1);
    Clique(l.X + 12, l.Y + 20 * (i - l.Decalage) + 5);
    return l.Selection == i;
}

bool Capture(const std::string& chemin) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(LargeurSurface) * HauteurSurface * 4);
    for (int y = 0; y < HauteurSurface; ++y)
        for (int x = 0; x < LargeurSurface; ++x) {
            const std::uint32_t p = plateforme::PixelSurface(x, y);
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                                     static_cast<std::uint8_t>(p), 255});
        }
    const bool ecrit = genere::EcritPng(chemin, LargeurSurface, HauteurSurface, rgba);
    std::cout << (ecrit ? "écrit " : "impossible d'écrire ") << chemin << "\n";
    return ecrit;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage : valmorette_captures <dossier d'installation> <dossier des images>\n";
        return 2;
    }
    const std::string installation = std::filesystem::absolute(argv[1]).string() + "/";
    const std::string images = std::filesystem::absolute(argv[2]).string() + "/";
    std::filesystem::create_directories(images);
    // A fresh player, so the pictures show the game as a newcomer meets it.
    const std::string maison = (std::filesystem::temp_directory_path() / "valmorette-captures").string();
    std::filesystem::remove_all(maison);
    std::filesystem::create_directories(maison);
    ::setenv("HOME", maison.c_str(), 1);
    ::setenv("XDG_DATA_HOME", "", 1);
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);

    plateforme::HorlogeManuelle(100000);
    plateforme::FixeGraine(3);
    plateforme::FixeDossierExecutable(plateforme::Utf8VersCp1252(installation));
    FormCreate();
    InitialiseVariables();
    if (!plateforme::InitialiseSurface(LargeurSurface, HauteurSurface)) return 1;
    FormActivate();
    Jeu.ImageDepart = false;
    ChargeFond(Jeu.NumeroFond);

    // A Solitaire a few moves in: the toolbar, the table and the status line.
    Clique(104, 29);  // game choice
    bool pret = ChoisitLigne(1, "CLASSIQUES") && ChoisitLigne(2, "Solitaire") && ChoisitLigne(10, "5 minutes");
    Images(2);
    const bool choixPret = pret;
    if (pret) pret = Capture(images + "choix.png");
    Clique(554, 444);  // play
    Images(600);
    for (int tour = 0; tour < 3; ++tour) {
        Clique(Sabots[1].PositionX + 30, Sabots[1].PositionY + 40);
        Images(20);
    }
    Images(100);
    if (pret) pret = Capture(images + "partie.png");
    // The other families, freshly dealt, for the software centre's pictures.
    struct Famille {
        const char* categorie;
        const char* jeu;
        const char* image;
    };
    for (const Famille f : {Famille{"PYRAMIDES", "Pyramide", "pyramide.png"}, Famille{"FREECELLS", "FreeCell", "freecell.png"},
                            Famille{"MÉMOIRES", "Paires", "memoire.png"}}) {
        Clique(104, 29);
        if (pret) pret = ChoisitLigne(1, f.categorie) && ChoisitLigne(2, f.jeu) && ChoisitLigne(10, "5 minutes");
        Clique(554, 444);
        // The game before has moves: the question is answered yes.
        if (Jeu.EcranCourant == EcranQuitter) Clique(314, 351);
        Images(800);
        if (pret) pret = Capture(images + f.image);
    }
    plateforme::TermineSurface();
    std::filesystem::remove_all(maison);
    if (!choixPret) std::cerr << "la catégorie, le jeu ou la durée n'a pas été trouvé dans les listes\n";
    return pret ? 0 : 1;
}
