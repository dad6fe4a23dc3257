// The dealt table of a seeded level, drawn by the real renderer with the generated pictures,
// compared with the stored reference picture tests/reference/table_donnee.bmp.
//
// After a deliberate change of the drawing or of the pictures, regenerate the reference with
//   VALMORETTE_REGENERE_REFERENCES=1 ./valmorette_tests --gtest_filter='ImageReference.*'
// run from the build folder, look at the new picture, and commit it.
#include <cstdlib>
#include <filesystem>

#include "app/demarrage.h"
#include "library/chargement.h"
#include "library/partie.h"
#include "library/textes.h"
#include "outils_niveau_test.h"
#include "outils_test.h"
#include "platform/images.h"
#include "platform/surface.h"

namespace {

// A channel may differ by this much (picture decoders of other versions round differently),
// and at most this many pixels may differ by more.
constexpr int EcartCanalTolere = 6;
constexpr std::size_t PixelsDifferentsToleres = 200;

class ImageReference : public test::TestJeu {
protected:
    void SetUp() override {
        test::TestJeu::SetUp();
        ASSERT_TRUE(plateforme::InitialiseSurface(LargeurSurface, HauteurSurface));
    }
    void TearDown() override { plateforme::TermineSurface(); }
};

TEST_F(ImageReference, TableDonneeDUnNiveauClassique) {
    if (!std::filesystem::exists(test::DossierConstruction() + "bitmaps/cards/1.bmp"))
        GTEST_SKIP() << "les images générées manquent dans " << test::DossierConstruction();
    // The shipped pictures only: the lists come from the installation, never from a user folder.
    ChargeCommentaires();
    ListeFonds();
    ListeDos();
    ChargeDos(0);
    FormActivate();
    const std::string niveau = test::DossierTemporaire() + "Colonnes.qdr";
    test::EcritFichier(niveau, test::NiveauClassique());
    PartieChoisieDepart(niveau);
    ASSERT_TRUE(test::JoueDonne());
    test::Image();
    const plateforme::ImageRGB obtenue = plateforme::CopieSurface();

    const std::string reference = test::DossierSources() + "tests/reference/table_donnee.bmp";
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
        for (std::size_t c = 0; c < 3; ++c)
            if (std::abs(obtenue.rgb[i + c] - attendue.rgb[i + c]) > EcartCanalTolere) {
                ++differents;
                break;
            }
    if (differents > PixelsDifferentsToleres) {
        const std::string sortie = test::DossierConstruction() + "table_donnee_obtenue.bmp";
        plateforme::EcritBmp(sortie, obtenue);
        FAIL() << differents << " pixels diffèrent de la référence ; image obtenue : " << sortie;
    }
}

}  // namespace
