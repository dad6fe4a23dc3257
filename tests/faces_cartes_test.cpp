// The generated card faces on a crowded table: wherever a shipped game overlaps its cards most
// tightly, the part of a covered card left in sight still tells its rank and its suit.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/niveau.h"
#include "model/table.h"
#include "outils_test.h"
#include "platform/images.h"
#include "model/sens.h"

namespace {

namespace fs = std::filesystem;

// Where the covering card lies from the covered one; what of the covered card it leaves in sight.
struct Recouvrement {
    int dx = 0, dy = 0;
    bool operator<(const Recouvrement& o) const { return std::pair(dx, dy) < std::pair(o.dx, o.dy); }
};

// Every way the shipped games lay one card over another, by card set: each spread place at the
// spacing it takes when full, and the fanned turned pile of a stock (top card leftmost, 10 pixels
// apart). A column spread by 10 pixels, the commonest overlap, is checked for every set.
std::map<int, std::set<Recouvrement>> RecouvrementsLivres() {
    std::map<int, std::set<Recouvrement>> parJeu;
    for (int jeu = 1; jeu <= 3; ++jeu) parJeu[jeu].insert({0, 10});
    for (const auto& categorie : fs::directory_iterator(test::DossierConstruction() + "bin")) {
        if (!categorie.is_directory()) continue;
        for (const auto& f : fs::directory_iterator(categorie.path())) {
            if (f.path().extension() != ".qdr") continue;
            test::EtatNeuf();
            EXPECT_TRUE(ChargeNiveau(f.path().string())) << f.path();
            std::set<Recouvrement>& r = parJeu[Niveau.CartesTypes];
            for (int p = 1; p <= NbPlaces; ++p) {
                const TEmplacement& e = Emplacements[p];
                const int capacite = std::min(+e.CartesMax, CartesParPileMax);
                if (!e.Existe || e.Sens < 1 || e.Sens > 8 || capacite < 2) continue;
                const Decalage d = DecalageSens(e.Sens, EcartDessin(capacite), 1);
                r.insert({d.dx, d.dy});
            }
            for (int s = 1; s <= NbSabots; ++s)
                if (Sabots[s].Existe && Sabots[s].Carteretoune > 1) r.insert({-10, 0});
        }
    }
    return parJeu;
}

struct Face {
    plateforme::ImageRGB image;
    int Ecart(const Face& autre, int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.largeur) +
                               static_cast<std::size_t>(x)) * 3;
        int e = 0;
        for (std::size_t c = 0; c < 3; ++c) e = std::max(e, std::abs(image.rgb[i + c] - autre.image.rgb[i + c]));
        return e;
    }
};

// Pixels in sight under the covering card that plainly differ between two faces.
int PixelsDistincts(const Face& a, const Face& b, Recouvrement r) {
    const int l = a.image.largeur, h = a.image.hauteur;
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < l; ++x) {
            const bool couvert = x - r.dx >= 0 && x - r.dx < l && y - r.dy >= 0 && y - r.dy < h;
            if (!couvert && a.Ecart(b, x, y) > 40) ++n;
        }
    return n;
}

}  // namespace

TEST(FacesCartes, LaPartieVisibleDUneCarteCouverteDitSonRangEtSaCouleur) {
    std::map<int, std::set<Recouvrement>> recouvrementsParJeu = RecouvrementsLivres();
    // The French deck's games fan their turned piles and spread rows both ways, or the check
    // below would prove less than it says.
    ASSERT_TRUE(recouvrementsParJeu[1].count({-10, 0}));
    ASSERT_TRUE(recouvrementsParJeu[1].count({13, 0}));
    ASSERT_TRUE(recouvrementsParJeu[1].count({-13, 0}));

    for (int numero = 1; numero <= 3; ++numero) {
        const std::string jeu = numero == 1 ? "cards" : "cards" + std::to_string(numero);
        const std::set<Recouvrement>& recouvrements = recouvrementsParJeu[numero];
        std::vector<Face> faces(53);
        for (int v = 1; v <= 52; ++v) {
            std::string erreur;
            const std::string chemin = test::DossierConstruction() + "bitmaps/" + jeu + "/" + std::to_string(v) + ".bmp";
            ASSERT_TRUE(plateforme::LitImage(chemin, faces[static_cast<std::size_t>(v)].image, erreur)) << erreur;
            ASSERT_EQ(faces[static_cast<std::size_t>(v)].image.largeur, LargeurCarte);
            ASSERT_EQ(faces[static_cast<std::size_t>(v)].image.hauteur, HauteurCarte);
        }
        // Same suit and another rank, or same rank and another suit: the strip in sight must tell
        // them apart by more than a few stray pixels.
        for (int a = 1; a <= 52; ++a)
            for (int b = a + 1; b <= 52; ++b) {
                const bool memeEnseigne = (a - 1) / 13 == (b - 1) / 13, memeRang = (a - 1) % 13 == (b - 1) % 13;
                if (!memeEnseigne && !memeRang) continue;
                for (const Recouvrement r : recouvrements)
                    EXPECT_GE(PixelsDistincts(faces[static_cast<std::size_t>(a)], faces[static_cast<std::size_t>(b)], r), 6)
                        << jeu << " : cartes " << a << " et " << b << " sous une carte décalée de (" << r.dx << ", "
                        << r.dy << ")";
            }
    }
}
