// The statistics screen: the figures of the game last started and of all games, a bar chart of
// won and lost deals by game, and the reset of the game shown.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "library/statistiques.h"
#include "library/textes.h"
#include "model/message.h"
#include "model/nombres.h"
#include "model/table.h"
#include "platform/surface.h"
#include "render/couleurs.h"
#include "render/texte_ajuste.h"
#include "render/widgets.h"
#include "screens/ecrans.h"
#include "screens/ecrans_internes.h"

namespace {

constexpr int TexteTitre = 247;
constexpr int TexteEnsemble = 249;
constexpr int TexteResultatsParJeu = 260;
constexpr int TexteStatistiquesRemises = 259;
constexpr int TexteAucuneDonneJouee = 258;
constexpr int TexteLibelles = 250;  // + rank 0..7, from "Donnes jou\xE9" "es" to "Derni\xE8" "re partie"

constexpr int XLibelle = 125, XJeu = 290, XEnsemble = 465, XFinCadre = 635;
constexpr int EcartColonnes = 15;  // between a figure fitted to its column and the next column
constexpr int YPremiereLigne = 175, Interligne = 17;
// The chart: one column per game, the most played first.
constexpr int XGraphique = 125, YBasGraphique = 385, HauteurGraphique = 50, LargeurColonne = 46, ColonnesMax = 10;
// Names under the bars take two rows in turn, so that each has two columns' width.
constexpr int RangeesNoms = 2, InterligneNoms = 13;
constexpr int LargeurBarre = 9;
constexpr plateforme::Couleur VertBarre{60, 200, 90};
constexpr plateforme::Couleur RougeBarre{220, 60, 60};

// One figure of a game's record as text, in a buffer that lives from frame to frame.
void Valeur(std::string& texte, const TStatJeu& j, int rang) {
    std::array<char, 32> t{};
    switch (rang) {
        case 0: std::snprintf(t.data(), t.size(), "%d", j.Jouees); break;
        case 1: std::snprintf(t.data(), t.size(), "%d", j.Gagnees); break;
        case 2: std::snprintf(t.data(), t.size(), "%d %%", TauxVictoires(j)); break;
        case 3:
            if (j.MeilleurTemps >= 0) {
                const int h = j.MeilleurTemps / 3600, m = j.MeilleurTemps / 60 % 60, s = j.MeilleurTemps % 60;
                if (h > 0) std::snprintf(t.data(), t.size(), "%02dH %02dmn %02ds", h, m, s);
                else std::snprintf(t.data(), t.size(), "%02dmn %02ds", m, s);
            } else {
                std::snprintf(t.data(), t.size(), "-");
            }
            break;
        case 4:
            texte.clear();
            if (j.MeilleurScore >= 0) AjouteNombre(texte, j.MeilleurScore);
            else texte += '-';
            return;
        case 5: std::snprintf(t.data(), t.size(), "%d", j.SerieCourante); break;
        case 6: std::snprintf(t.data(), t.size(), "%d", j.SerieMax); break;
        case 7:
            if (!j.Derniere.empty()) {
                texte.assign(j.Derniere);
                return;
            }
            std::snprintf(t.data(), t.size(), "-");
            break;
        default: break;
    }
    texte.assign(t.data());
}

// A filled bar from its outline drawn one pixel column at a time.
constexpr int LargeurJeu = XEnsemble - XJeu - EcartColonnes, LargeurEnsemble = XFinCadre - XEnsemble - EcartColonnes;

void Barre(int x, int hauteur, plateforme::Couleur c) {
    for (int i = 0; i < LargeurBarre && hauteur > 0; ++i)
        plateforme::DessineRectangle(x + i, YBasGraphique - hauteur, x + i, YBasGraphique, c);
}

void Graphique() {
    const auto& jeux = Etat.Statistiques.ParJeu;
    // The most played games, by their index, without copying names in a frame.
    static std::array<int, ColonnesMax> rangs{};
    const auto jouees = [&](int c) { return jeux[static_cast<std::size_t>(rangs[static_cast<std::size_t>(c)])].second.Jouees; };
    int n = 0;
    for (int i = 0; i < static_cast<int>(jeux.size()); ++i) {
        const int j = jeux[static_cast<std::size_t>(i)].second.Jouees;
        if (j == 0 || (n == ColonnesMax && j <= jouees(ColonnesMax - 1))) continue;
        if (n < ColonnesMax) ++n;
        rangs[static_cast<std::size_t>(n - 1)] = i;
        for (int k = n - 1; k > 0 && jouees(k) > jouees(k - 1); --k)
            std::swap(rangs[static_cast<std::size_t>(k)], rangs[static_cast<std::size_t>(k - 1)]);
    }
    if (n == 0) {
        EcritTexte(XGraphique, YBasGraphique - 30, couleurs::Blanc, Tx(TexteAucuneDonneJouee));
        return;
    }
    const int plusJouees = jeux[static_cast<std::size_t>(rangs[0])].second.Jouees;
    for (int c = 0; c < n; ++c) {
        const auto& [jeu, j] = jeux[static_cast<std::size_t>(rangs[static_cast<std::size_t>(c)])];
        const int x = XGraphique + c * LargeurColonne;
        Barre(x + 8, HauteurGraphique * j.Gagnees / plusJouees, VertBarre);
        Barre(x + 8 + LargeurBarre + 2, HauteurGraphique * (j.Jouees - j.Gagnees) / plusJouees, RougeBarre);
        EcritTexteAjuste(x, YBasGraphique + 2 + (c % RangeesNoms) * InterligneNoms, couleurs::Blanc, jeu,
                         RangeesNoms * LargeurColonne - EcartColonnes);
    }
}

}  // namespace

void DessineEcranStatistiques() {
    CadreEcran(Tx(TexteTitre));
    const TStatJeu* duJeu = StatJeu(Etat.Statistiques, Etat.Donne.NomJeu);
    static std::string texte;
    if (!Etat.Donne.NomJeu.empty()) {
        EcritTexteAjuste(XJeu, YPremiereLigne - Interligne, couleurs::Jaune, Etat.Donne.NomJeu, LargeurJeu);
    }
    EcritTexte(XEnsemble, YPremiereLigne - Interligne, couleurs::Jaune, Tx(TexteEnsemble));
    for (int rang = 0; rang < 8; ++rang) {
        const int y = YPremiereLigne + rang * Interligne;
        EcritTexte(XLibelle, y, couleurs::Jaune, Tx(TexteLibelles + rang));
        if (duJeu) {
            Valeur(texte, *duJeu, rang);
            EcritTexteAjuste(XJeu, y, couleurs::Blanc, texte, LargeurJeu);
        }
        Valeur(texte, Etat.Statistiques.Ensemble, rang);
        EcritTexteAjuste(XEnsemble, y, couleurs::Blanc, texte, LargeurEnsemble);
    }
    EcritTexte(XLibelle, YBasGraphique - HauteurGraphique - 20, couleurs::Jaune, Tx(TexteResultatsParJeu));
    Graphique();
    if (Etat.StatistiquesRefusees) EcritTexte(XLibelle, 415, couleurs::Rouge, Tx(TexteStatistiquesEndommagees));
    if (duJeu && Bouton(510, 410, ImageToutEffacer, "Remettre \xE0 z\xE9ro les statistiques de ce jeu")) {
        RemetAZeroStatistiquesJeu(Etat.Donne.NomJeu);
        AfficheMessageJeu(Tx(TexteStatistiquesRemises));
    }
    if (Bouton(570, 410, ImageFermer, "Fermer (\xC9" "chap)")) ActionEcran(ActionFerme);
}
