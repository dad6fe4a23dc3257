// Bilinear stretch by tables: each target pixel depends only on the tables and four source
// pixels, so a part computed alone joins the rest to the pixel.
#include "platform/etirement.h"

#include <algorithm>
#include <cstring>

namespace plateforme {

namespace {

// Red and blue share one multiply, green has its own: 8-bit channels times weights out of 256,
// plus a half for rounding, never overflow their 16-bit lanes.
inline std::uint32_t Melange(std::uint32_t a, std::uint32_t b, std::uint32_t poids) {
    const std::uint32_t reste = 256 - poids;
    const std::uint32_t rb = (((a & 0xFF00FFu) * reste + (b & 0xFF00FFu) * poids + 0x800080u) >> 8) & 0xFF00FFu;
    const std::uint32_t g = (((a & 0xFF00u) * reste + (b & 0xFF00u) * poids + 0x8000u) >> 8) & 0xFF00u;
    return rb | g;
}

// Two rows mixed channel by channel: byte lanes, so that the compiler can mix many pixels at once.
void MelangeLignes(const std::uint32_t* haut, const std::uint32_t* bas, std::uint32_t* sortie, int n, std::uint8_t poids) {
    const auto* __restrict a = reinterpret_cast<const std::uint8_t*>(haut);
    const auto* __restrict b = reinterpret_cast<const std::uint8_t*>(bas);
    auto* __restrict s = reinterpret_cast<std::uint8_t*>(sortie);
    const std::uint16_t p = poids, reste = static_cast<std::uint16_t>(256 - poids);
    for (int i = 0; i < 4 * n; ++i) s[i] = static_cast<std::uint8_t>((a[i] * reste + b[i] * p + 128) >> 8);
}

}  // namespace

std::vector<Etirement::Echantillon> Etirement::Echantillons(int tailleSource, int tailleCible) {
    std::vector<Echantillon> e(static_cast<std::size_t>(std::max(tailleCible, 0)));
    // A target pixel's centre, (i + 1/2) * source / target - 1/2 in source pixels, as a fraction
    // over 2 * target: the same mapping as the pointer's, so a press lands on the pixel shown.
    const std::int64_t ts = tailleSource, tc = tailleCible;
    for (std::int64_t i = 0; i < tc; ++i) {
        Echantillon& s = e[static_cast<std::size_t>(i)];
        const std::int64_t numerateur = (2 * i + 1) * ts - tc;
        if (numerateur <= 0) continue;
        // The weight rounded to the nearest 256th; a weight that rounds to the whole goes to
        // the next pixel.
        std::int64_t indice = numerateur / (2 * tc);
        std::uint32_t poids = static_cast<std::uint32_t>(((numerateur % (2 * tc)) * 256 + tc) / (2 * tc));
        if (poids == 256) ++indice, poids = 0;
        if (indice >= ts - 1) {
            s.avant = s.apres = static_cast<std::int32_t>(ts - 1);
            continue;
        }
        s.avant = static_cast<std::int32_t>(indice);
        s.apres = poids ? s.avant + 1 : s.avant;
        s.poids = poids;
    }
    return e;
}

void Etirement::Prepare(int largeurSource, int hauteurSource, int largeurCible, int hauteurCible) {
    largeurSource_ = std::max(largeurSource, 0);
    hauteurSource_ = std::max(hauteurSource, 0);
    colonnes_ = Echantillons(largeurSource_, largeurCible);
    lignes_ = Echantillons(hauteurSource_, hauteurCible);
    for (std::vector<std::uint32_t>& t : tampons_) t.assign(colonnes_.size(), 0);
}

bool Etirement::PretPour(int largeurSource, int hauteurSource, int largeurCible, int hauteurCible) const {
    return largeurSource == largeurSource_ && hauteurSource == hauteurSource_ &&
           static_cast<std::size_t>(std::max(largeurCible, 0)) == colonnes_.size() &&
           static_cast<std::size_t>(std::max(hauteurCible, 0)) == lignes_.size();
}

void Etirement::LigneEtiree(const std::uint32_t* ligneSource, std::uint32_t* sortie, int x0, int x1) const {
    for (int x = x0; x < x1; ++x) {
        const Echantillon& c = colonnes_[static_cast<std::size_t>(x)];
        sortie[x] = Melange(ligneSource[c.avant], ligneSource[c.apres], c.poids);
    }
}

void Etirement::Etire(const std::uint32_t* source, int pasSource, std::uint32_t* cible, int pasCible, const Cadre& zone) {
    if (largeurSource_ <= 0 || hauteurSource_ <= 0) return;
    const int x0 = std::max(zone.x, 0), y0 = std::max(zone.y, 0);
    const int x1 = std::min(zone.x + zone.largeur, static_cast<int>(colonnes_.size()));
    const int y1 = std::min(zone.y + zone.hauteur, static_cast<int>(lignes_.size()));
    if (x1 <= x0 || y1 <= y0) return;
    std::int32_t ligneTamponnee[2] = {-1, -1};
    // The slot holding source row r stretched across, filling one if needed but never `garde`.
    // Target rows go down the source, so a row still needed is always found before it is lost.
    const auto tampon = [&](std::int32_t r, int garde) {
        for (int k = 0; k < 2; ++k)
            if (ligneTamponnee[k] == r) return k;
        const int k = garde == 0 ? 1 : 0;
        LigneEtiree(source + static_cast<std::ptrdiff_t>(r) * pasSource, tampons_[k].data(), x0, x1);
        ligneTamponnee[k] = r;
        return k;
    };
    for (int y = y0; y < y1; ++y) {
        const Echantillon& l = lignes_[static_cast<std::size_t>(y)];
        const int haut = tampon(l.avant, -1);
        const std::uint32_t* a = tampons_[haut].data();
        std::uint32_t* sortie = cible + static_cast<std::ptrdiff_t>(y) * pasCible;
        if (l.poids == 0) {
            std::memcpy(sortie + x0, a + x0, static_cast<std::size_t>(x1 - x0) * sizeof(std::uint32_t));
            continue;
        }
        MelangeLignes(a + x0, tampons_[tampon(l.apres, haut)].data() + x0, sortie + x0, x1 - x0,
                      static_cast<std::uint8_t>(l.poids));
    }
}

std::int32_t Etirement::PremierTouche(const std::vector<Echantillon>& e, int debutSource) {
    return static_cast<std::int32_t>(
        std::partition_point(e.begin(), e.end(), [&](const Echantillon& s) { return s.apres < debutSource; }) - e.begin());
}

std::int32_t Etirement::FinTouchee(const std::vector<Echantillon>& e, int finSource) {
    return static_cast<std::int32_t>(
        std::partition_point(e.begin(), e.end(), [&](const Echantillon& s) { return s.avant < finSource; }) - e.begin());
}

Cadre Etirement::ZoneCible(const Cadre& zoneSource) const {
    const int sx0 = std::max(zoneSource.x, 0), sy0 = std::max(zoneSource.y, 0);
    const int sx1 = std::min(zoneSource.x + zoneSource.largeur, largeurSource_);
    const int sy1 = std::min(zoneSource.y + zoneSource.hauteur, hauteurSource_);
    if (sx1 <= sx0 || sy1 <= sy0) return {};
    const std::int32_t x0 = PremierTouche(colonnes_, sx0), x1 = FinTouchee(colonnes_, sx1);
    const std::int32_t y0 = PremierTouche(lignes_, sy0), y1 = FinTouchee(lignes_, sy1);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace plateforme
