// Each in-game screen drawn by the frame loop over a fixed dealt table, compared at half size
// with its stored reference picture tests/reference/ecran_<n>.bmp.
//
// After a deliberate change of a screen or of the pictures, regenerate the references with
//   VALMORETTE_REGENERE_REFERENCES=1 ./valmorette_tests --gtest_filter='ImageEcrans*'
// run from the build folder, look at the new pictures, and commit them.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/demarrage.h"
#include "library/chargement.h"
#include "library/listes.h"
#include "library/partie.h"
#include "library/textes.h"
#include "outils_niveau_test.h"
#include "outils_test.h"
#include "platform/encodage.h"
#include "platform/images.h"
#include "platform/surface.h"
#include "screens/ecrans.h"

namespace {

// A channel of the half-size picture may differ by this much (picture decoders of other
// versions round differently), and at most this many pixels may differ by more.
constexpr int EcartCanalTolere = 6;
constexpr std::size_t PixelsDifferentsToleres = 60;

struct CasEcran {
    int ecran;
    int gauche, haut, droite, bas;  // the part of the surface the screen covers (right, bottom excluded)
    int x, y;                       // where the pointer rests
};

const CasEcran Cas[] = {
    {EcranChoixJeu, 64, 76, 666, 508, 430, 195},  {EcranFavoris, 64, 76, 666, 508, 220, 225},
    {EcranOptions, 64, 76, 666, 508, 170, 400},    {EcranScores, 64, 76, 666, 508, 534, 434},
    {EcranDescription, 64, 76, 666, 508, 230, 225}, {EcranJoueur, 64, 76, 666, 508, 164, 404},
    {EcranSauvegardes, 64, 76, 666, 508, 220, 205}, {EcranQuitter, 244, 182, 556, 418, 314, 351},
};

// Visible rows and width of lists 1..11, as the start-up sets them.
constexpr std::pair<int, int> FormatsListes[NbListes] = {{11, 105}, {11, 220}, {11, 440}, {5, 150},  {11, 430}, {11, 700},
                                                          {5, 150},  {5, 200},  {8, 440},  {11, 105}, {11, 700}};

void Remplit(int a, std::initializer_list<const char*> lignes) {
    Listes[a].Lignes = FormatsListes[a - 1].first;
    Listes[a].Largeur = FormatsListes[a - 1].second;
    VideListe(a);
    for (const char* l : lignes) AjouteLigne(a, plateforme::Utf8VersCp1252(l));
}

// The rectangle at half size: each pixel the mean of a 2 x 2 block.
plateforme::ImageRGB DemiTaille(const plateforme::ImageRGB& image, const CasEcran& c) {
    plateforme::ImageRGB demi;
    demi.largeur = (c.droite - c.gauche) / 2;
    demi.hauteur = (c.bas - c.haut) / 2;
    for (int y = 0; y < demi.hauteur; ++y)
        for (int x = 0; x < demi.largeur; ++x)
            for (int k = 0; k < 3; ++k) {
                int somme = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        somme += image.rgb[3 * static_cast<std::size_t>((c.haut + 2 * y + dy) * image.largeur +
                                                                        c.gauche + 2 * x + dx) + static_cast<std::size_t>(k)];
                demi.rgb.push_back(static_cast<std::uint8_t>((somme + 2) / 4));
            }
    return demi;
}

class ImageEcrans : public test::TestJeu, public ::testing::WithParamInterface<CasEcran> {
protected:
    void SetUp() override {
        test::TestJeu::SetUp();
        ASSERT_TRUE(plateforme::InitialiseSurface(LargeurSurface, HauteurSurface));
    }
    void TearDown() override { plateforme::TermineSurface(); }
};

TEST_P(ImageEcrans, EcranSurUneTableDonnee) {
    const CasEcran& c = GetParam();
    if (!std::filesystem::exists(test::DossierConstruction() + "bitmaps/cards/1.bmp"))
        GTEST_SKIP() << "les images générées manquent dans " << test::DossierConstruction();
    // The shipped pictures and texts; every list holds fixed lines, not the installation's.
    ChargeCommentaires();
    ListeFonds();
    ListeDos();
    ChargeDos(0);
    FormActivate();
    ChargeTete("Camille");
    const std::string niveau = test::DossierTemporaire() + "Colonnes.qdr";
    test::EcritFichier(niveau, test::NiveauClassique());
    Jeu.NomPartie = "Colonnes";
    ASSERT_TRUE(PartieChoisieDepart(niveau));
    ASSERT_TRUE(test::JoueDonne());
    ChargeListeJeux();  // the durations, from the texts
    Remplit(1, {"AAAVOYAGE", "CLASSIQUES", "FREECELLS", "MÉMOIRES"});
    Remplit(2, {"Araignée pique", "La Belle Lucie", "Solitaire", "Une réussite au nom bien trop long"});
    Remplit(3, {"Solitaire", "Le Diamant"});
    Remplit(4, {"01 Tapis bleu", "02 Tapis bordeaux", "03 Bois de noyer"});
    Remplit(5, {"CAMILLE......Solitaire.......00H03MN20S.....7140 5 mn chrono"});
    Remplit(6, {"Règles du Solitaire :", "Les cartes se posent en couleurs alternées.", "Le talon se retourne trois fois."});
    Remplit(7, {"01 Treillis bleu", "02 Rosace rouge", "03 Valmorette"});
    Remplit(8, {"Camille", "Hugo", "Léon", "Mamie Rose", "Zoé"});
    Remplit(9, {"Partie du soir", "Pyramide du dimanche"});
    Listes[1].Selection = 2;
    Listes[2].Selection = 3;
    Listes[10].Selection = 2;
    Listes[3].Selection = 1;
    Listes[7].Selection = 3;
    Listes[8].Selection = 5;
    Listes[9].Selection = 1;
    Jeu.NomEnSaisie = "CAMILLE";
    Etat.PhaseClignotement = true;

    Jeu.EcranCourant = c.ecran;
    DXMouseMove(c.x, c.y);
    test::Image();
    test::Image();
    const plateforme::ImageRGB obtenue = DemiTaille(plateforme::CopieSurface(), c);

    const std::string reference = test::DossierSources() + "tests/reference/ecran_" + std::to_string(c.ecran) + ".bmp";
    if (const char* regenere = std::getenv("VALMORETTE_REGENERE_REFERENCES"); regenere && std::string(regenere) == "1") {
        ASSERT_TRUE(plateforme::EcritBmp(reference, obtenue));
        GTEST_SKIP() << "référence réécrite : " << reference;
    }
    plateforme::ImageRGB attendue;
    std::string erreur;
    ASSERT_TRUE(plateforme::LitImage(reference, attendue, erreur)) << erreur;
    ASSERT_EQ(obtenue.largeur, attendue.largeur);
    ASSERT_EQ(obtenue.hauteur, attendue.hauteur);
    std::size_t differents = 0;
    for (std::size_t i = 0; i + 2 < obtenue.rgb.size(); i += 3)
        for (std::size_t k = 0; k < 3; ++k)
            if (std::abs(obtenue.rgb[i + k] - attendue.rgb[i + k]) > EcartCanalTolere) {
                ++differents;
                break;
            }
    if (differents > PixelsDifferentsToleres) {
        const std::string sortie = test::DossierConstruction() + "ecran_" + std::to_string(c.ecran) + "_obtenu.bmp";
        plateforme::EcritBmp(sortie, obtenue);
        FAIL() << differents << " pixels diffèrent de la référence ; image obtenue : " << sortie;
    }
}

INSTANTIATE_TEST_SUITE_P(Ecrans, ImageEcrans, ::testing::ValuesIn(Cas),
                         [](const ::testing::TestParamInfo<CasEcran>& parametre) {
                             return "Ecran" + std::to_string(parametre.param.ecran);
                         });

}  // namespace
