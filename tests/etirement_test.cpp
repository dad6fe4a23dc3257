// The window's smooth stretch: a true bilinear filter, and any part of it computed alone equals
// the same part of a whole stretch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/etirement.h"

namespace {

using plateforme::Cadre;
using plateforme::Etirement;

struct Image {
    int largeur = 0, hauteur = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t& operator()(int x, int y) { return pixels[static_cast<std::size_t>(y * largeur + x)]; }
};

Image Aleatoire(int largeur, int hauteur, std::uint32_t graine) {
    std::mt19937 hasard(graine);
    Image image{largeur, hauteur, std::vector<std::uint32_t>(static_cast<std::size_t>(largeur * hauteur))};
    for (std::uint32_t& p : image.pixels) p = hasard() & 0xFFFFFFu;
    return image;
}

Image Etire(Etirement& etirement, const Image& source, int largeur, int hauteur, const Cadre& zone, const Image* fond) {
    Image cible = fond ? *fond : Image{largeur, hauteur, std::vector<std::uint32_t>(static_cast<std::size_t>(largeur * hauteur))};
    etirement.Etire(source.pixels.data(), source.largeur, cible.pixels.data(), largeur, zone);
    return cible;
}

struct Tailles {
    int ls, hs, lc, hc;
    std::string Nom() const {
        return std::to_string(ls) + "x" + std::to_string(hs) + " vers " + std::to_string(lc) + "x" + std::to_string(hc);
    }
};

const Tailles TaillesEssayees[] = {
    {1244, 700, 2560, 1440}, {1244, 700, 1000, 563}, {1244, 700, 1244, 700},
    {1244, 700, 1551, 873},  {7, 5, 31, 4},          {1, 1, 5, 3},
    {40, 30, 3, 2},
};

// Parts stretched one after the other, over a target holding garbage, must give exactly the
// whole stretch: rows and columns at the edges, single pixels, parts running off the target.
TEST(Etirement, DesPartiesCalculeesSeulesDonnentLeTout) {
    for (const Tailles& t : TaillesEssayees) {
        SCOPED_TRACE(t.Nom());
        const Image source = Aleatoire(t.ls, t.hs, 3);
        Etirement etirement;
        etirement.Prepare(t.ls, t.hs, t.lc, t.hc);
        const Image entiere = Etire(etirement, source, t.lc, t.hc, {0, 0, t.lc, t.hc}, nullptr);
        Image morceaux = Aleatoire(t.lc, t.hc, 4);
        std::mt19937 hasard(5);
        std::vector<Cadre> parts = {{0, 0, 1, t.hc}, {t.lc - 1, 0, 1, t.hc}, {0, t.hc - 1, t.lc, 1}, {-5, -5, 8, 8}};
        // Random parts, then a tiling that leaves nothing out.
        for (int i = 0; i < 20; ++i) {
            const int x = static_cast<int>(hasard() % static_cast<unsigned>(t.lc));
            const int y = static_cast<int>(hasard() % static_cast<unsigned>(t.hc));
            parts.push_back({x, y, 1 + static_cast<int>(hasard() % 300), 1 + static_cast<int>(hasard() % 300)});
        }
        const int pasX = std::max(1, t.lc / 3 + 1), pasY = std::max(1, t.hc / 4 + 1);
        for (int y = 0; y < t.hc; y += pasY)
            for (int x = 0; x < t.lc; x += pasX) parts.push_back({x, y, pasX, pasY});
        for (const Cadre& p : parts) morceaux = Etire(etirement, source, t.lc, t.hc, p, &morceaux);
        EXPECT_TRUE(morceaux.pixels == entiere.pixels);
    }
}

// Each target pixel is within one step of a bilinear filter in exact arithmetic, centres
// aligned; a flat colour stays exactly itself; equal sizes copy.
TEST(Etirement, UnFiltreBilineaireExact) {
    for (const Tailles& t : TaillesEssayees) {
        SCOPED_TRACE(t.Nom());
        Image source = Aleatoire(t.ls, t.hs, 6);
        Etirement etirement;
        etirement.Prepare(t.ls, t.hs, t.lc, t.hc);
        Image cible = Etire(etirement, source, t.lc, t.hc, {0, 0, t.lc, t.hc}, nullptr);
        const auto coordonnee = [](int i, int ts, int tc, int& avant, double& poids) {
            const double s = std::clamp((i + 0.5) * ts / tc - 0.5, 0.0, ts - 1.0);
            avant = std::min(static_cast<int>(s), ts - 1);
            poids = s - avant;
        };
        int pire = 0;
        for (int y = 0; y < t.hc; ++y)
            for (int x = 0; x < t.lc; ++x) {
                int x0 = 0, y0 = 0;
                double fx = 0, fy = 0;
                coordonnee(x, t.ls, t.lc, x0, fx);
                coordonnee(y, t.hs, t.hc, y0, fy);
                const int x1 = std::min(x0 + 1, t.ls - 1), y1 = std::min(y0 + 1, t.hs - 1);
                for (int decalage : {0, 8, 16}) {
                    const auto canal = [&](int sx, int sy) { return static_cast<double>((source(sx, sy) >> decalage) & 0xFF); };
                    const double attendu = (canal(x0, y0) * (1 - fx) + canal(x1, y0) * fx) * (1 - fy) +
                                           (canal(x0, y1) * (1 - fx) + canal(x1, y1) * fx) * fy;
                    const int obtenu = static_cast<int>((cible(x, y) >> decalage) & 0xFF);
                    pire = std::max(pire, static_cast<int>(std::ceil(std::abs(obtenu - attendu))));
                }
            }
        EXPECT_LE(pire, 2);
        if (t.ls == t.lc && t.hs == t.hc) {
            EXPECT_TRUE(cible.pixels == source.pixels);
        }
        std::fill(source.pixels.begin(), source.pixels.end(), 0x35C7A1u);
        cible = Etire(etirement, source, t.lc, t.hc, {0, 0, t.lc, t.hc}, nullptr);
        EXPECT_TRUE(std::all_of(cible.pixels.begin(), cible.pixels.end(), [](std::uint32_t p) { return p == 0x35C7A1u; }));
    }
}

// After a change to a part of the source, every target pixel that differs lies in ZoneCible,
// and ZoneCible stays within a pixel of the part's own scaled size.
TEST(Etirement, LaZoneCibleCouvreToutCeQuUnChangementAtteint) {
    const Cadre changements[] = {{0, 0, 1, 1}, {300, 120, 71, 96}, {1243, 699, 1, 1}, {600, 0, 1, 700}, {-10, 650, 40, 100}};
    for (const Tailles& t : {Tailles{1244, 700, 2560, 1440}, Tailles{1244, 700, 1000, 563}, Tailles{1244, 700, 1244, 700}}) {
        Etirement etirement;
        etirement.Prepare(t.ls, t.hs, t.lc, t.hc);
        const Image avant = Aleatoire(t.ls, t.hs, 7);
        const Image etireAvant = Etire(etirement, avant, t.lc, t.hc, {0, 0, t.lc, t.hc}, nullptr);
        for (const Cadre& c : changements) {
            SCOPED_TRACE(t.Nom() + ", changement en " + std::to_string(c.x) + "," + std::to_string(c.y));
            Image apres = avant;
            for (int y = std::max(c.y, 0); y < std::min(c.y + c.hauteur, t.hs); ++y)
                for (int x = std::max(c.x, 0); x < std::min(c.x + c.largeur, t.ls); ++x) apres(x, y) ^= 0x808080u;
            const Image etireApres = Etire(etirement, apres, t.lc, t.hc, {0, 0, t.lc, t.hc}, nullptr);
            const Cadre z = etirement.ZoneCible(c);
            bool dehors = false;
            for (int y = 0; y < t.hc; ++y)
                for (int x = 0; x < t.lc; ++x) {
                    const std::size_t i = static_cast<std::size_t>(y * t.lc + x);
                    const bool dedans = x >= z.x && x < z.x + z.largeur && y >= z.y && y < z.y + z.hauteur;
                    dehors |= etireAvant.pixels[i] != etireApres.pixels[i] && !dedans;
                }
            EXPECT_FALSE(dehors);
            const int largeurSource = std::min(c.x + c.largeur, t.ls) - std::max(c.x, 0);
            const int hauteurSource = std::min(c.y + c.hauteur, t.hs) - std::max(c.y, 0);
            EXPECT_LE(z.largeur, (largeurSource + 2) * t.lc / t.ls + 2);
            EXPECT_LE(z.hauteur, (hauteurSource + 2) * t.hc / t.hs + 2);
        }
    }
    Etirement etirement;
    etirement.Prepare(1244, 700, 2560, 1440);
    const Cadre hors = etirement.ZoneCible({2000, 10, 50, 50});
    EXPECT_TRUE(hors.largeur <= 0 || hors.hauteur <= 0);
}

}  // namespace
