// Pictures made to the size they are drawn at, from a larger picture of the same card when there is one.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/images.h"
#include "platform/interne.h"

namespace plateforme {
namespace {

// Colour-keyed pixels become transparent; the rest is opaque.
interne::Variante DepuisSurface(SDL_Surface* image, bool transparente, std::uint32_t cle) {
    interne::Variante v;
    if (!image) return v;
    SDL_Surface* convertie = image->format->format == interne::FormatPixels ? image : interne::ConvertitFormat(image);
    if (!convertie) return v;
    v.largeur = convertie->w;
    v.hauteur = convertie->h;
    v.pixels.resize(static_cast<std::size_t>(v.largeur) * static_cast<std::size_t>(v.hauteur));
    for (int y = 0; y < v.hauteur; ++y) {
        const auto* ligne = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(convertie->pixels) +
                                                                  static_cast<std::ptrdiff_t>(y) * convertie->pitch);
        for (int x = 0; x < v.largeur; ++x) {
            const std::uint32_t rgb = ligne[x] & interne::MasqueRgb;
            v.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(v.largeur) + static_cast<std::size_t>(x)] =
                transparente && rgb == cle ? 0 : 0xFF000000u | rgb;
        }
    }
    if (convertie != image) SDL_FreeSurface(convertie);
    return v;
}

// For each target cell along one axis, the source cells it covers and how much of each.
struct Part {
    int source;
    float poids;
};

void Parts(int tailleSource, int tailleCible, std::vector<int>& debuts, std::vector<Part>& parts) {
    debuts.assign(static_cast<std::size_t>(tailleCible) + 1, 0);
    parts.clear();
    const double pas = static_cast<double>(tailleSource) / tailleCible;
    for (int i = 0; i < tailleCible; ++i) {
        debuts[static_cast<std::size_t>(i)] = static_cast<int>(parts.size());
        // A target cell narrower than a source pixel (a picture made larger) reads a pixel's width
        // around its centre, so enlarging stays smooth rather than blocky.
        double a = i * pas, b = (i + 1) * pas;
        if (pas < 1) {
            const double centre = (a + b) / 2;
            a = centre - 0.5, b = centre + 0.5;
        }
        const double largeur = b - a;
        for (int s = static_cast<int>(std::floor(a)); s < b; ++s) {
            const double recouvre = std::min<double>(b, s + 1) - std::max<double>(a, s);
            if (recouvre <= 0) continue;
            parts.push_back({std::clamp(s, 0, tailleSource - 1), static_cast<float>(recouvre / largeur)});
        }
    }
    debuts[static_cast<std::size_t>(tailleCible)] = static_cast<int>(parts.size());
}

// Area filter on premultiplied colour, so the key colour never bleeds into the edges.
void Reduit(const interne::Variante& source, int largeur, int hauteur, interne::Variante& cible) {
    cible.largeur = largeur;
    cible.hauteur = hauteur;
    cible.pixels.assign(static_cast<std::size_t>(largeur) * static_cast<std::size_t>(hauteur), 0);
    if (source.largeur <= 0 || source.hauteur <= 0) return;
    std::vector<int> debutsX, debutsY;
    std::vector<Part> partsX, partsY;
    Parts(source.largeur, largeur, debutsX, partsX);
    Parts(source.hauteur, hauteur, debutsY, partsY);
    // Premultiplied rows, then each source row reduced across.
    std::vector<float> rangees(static_cast<std::size_t>(source.hauteur) * static_cast<std::size_t>(largeur) * 4, 0.f);
    for (int y = 0; y < source.hauteur; ++y) {
        const std::uint32_t* ligne = source.pixels.data() + static_cast<std::ptrdiff_t>(y) * source.largeur;
        float* sortie = rangees.data() + static_cast<std::ptrdiff_t>(y) * largeur * 4;
        for (int x = 0; x < largeur; ++x)
            for (int k = debutsX[static_cast<std::size_t>(x)]; k < debutsX[static_cast<std::size_t>(x) + 1]; ++k) {
                const std::uint32_t p = ligne[partsX[static_cast<std::size_t>(k)].source];
                const float a = static_cast<float>(p >> 24) / 255.f * partsX[static_cast<std::size_t>(k)].poids;
                sortie[x * 4 + 0] += static_cast<float>((p >> 16) & 0xFF) * a;
                sortie[x * 4 + 1] += static_cast<float>((p >> 8) & 0xFF) * a;
                sortie[x * 4 + 2] += static_cast<float>(p & 0xFF) * a;
                sortie[x * 4 + 3] += a;
            }
    }
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) {
            float somme[4] = {0, 0, 0, 0};
            for (int k = debutsY[static_cast<std::size_t>(y)]; k < debutsY[static_cast<std::size_t>(y) + 1]; ++k) {
                const Part& part = partsY[static_cast<std::size_t>(k)];
                const float* p = rangees.data() + (static_cast<std::ptrdiff_t>(part.source) * largeur + x) * 4;
                for (int c = 0; c < 4; ++c) somme[c] += p[c] * part.poids;
            }
            const auto octet = [](float v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0l, 255l)); };
            cible.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(largeur) + static_cast<std::size_t>(x)] =
                (octet(somme[3] * 255.f) << 24) | (octet(somme[0]) << 16) | (octet(somme[1]) << 8) | octet(somme[2]);
        }
}

}  // namespace

void DefinirImageFine(int collection, int indice, const std::string& cheminJeu) {
    interne::Slot* slot = interne::SlotEcrivable(collection, indice);
    if (!slot || slot->fine.chemin == cheminJeu) return;
    slot->fine = interne::Fine{};
    slot->fine.chemin = cheminJeu;
    interne::OublieVariantes(*slot);
}

namespace interne {

void OublieVariantes(Slot& slot) {
    for (Variante& v : slot.faites) v = Variante{};
}

const Variante* ImageALaTaille(int collection, int indice, int largeur, int hauteur, bool sansCle) {
    static std::uint64_t demandes = 0;
    Slot* slot = SlotEcrivable(collection, indice);
    if (!slot || !slot->image || largeur <= 0 || hauteur <= 0) return nullptr;
    ++demandes;
    Variante* remplacee = &slot->faites[0];
    for (Variante& v : slot->faites) {
        if (v.largeur == largeur && v.hauteur == hauteur && v.sansCle == sansCle) {
            v.demandee = demandes;
            return &v;
        }
        if (v.demandee < remplacee->demandee) remplacee = &v;
    }
    if (!slot->fine.chemin.empty() && !slot->fine.lue) {
        slot->fine.lue = true;
        FichierDecode d = DecodeFichier(slot->fine.chemin);
        slot->fine.source = DepuisSurface(d.surface, slot->transparente, slot->cle);
        if (d.surface) SDL_FreeSurface(d.surface);
    }
    // The larger picture has its key made transparent: a picture drawn without its key is made
    // from the slot's own.
    if (slot->fine.source.largeur > 0 && !sansCle) {
        Reduit(slot->fine.source, largeur, hauteur, *remplacee);
    } else {
        const Variante propre = DepuisSurface(slot->image, slot->transparente && !sansCle, slot->cle);
        Reduit(propre, largeur, hauteur, *remplacee);
    }
    remplacee->sansCle = sansCle;
    remplacee->demandee = demandes;
    return remplacee;
}

void PoseVariante(const Variante& v, std::uint32_t* pixels, int pas, int x, int y, const SDL_Rect& clip) {
    const int x0 = std::max(x, clip.x), y0 = std::max(y, clip.y);
    const int x1 = std::min(x + v.largeur, clip.x + clip.w), y1 = std::min(y + v.hauteur, clip.y + clip.h);
    for (int j = y0; j < y1; ++j) {
        const std::uint32_t* source = v.pixels.data() + static_cast<std::ptrdiff_t>(j - y) * v.largeur;
        std::uint32_t* cible = pixels + static_cast<std::ptrdiff_t>(j) * pas;
        for (int i = x0; i < x1; ++i) {
            const std::uint32_t p = source[i - x];
            const std::uint32_t a = p >> 24;
            if (a == 255) {
                cible[i] = p & MasqueRgb;
            } else if (a != 0) {
                const std::uint32_t d = cible[i], reste = 255 - a;
                const auto canal = [&](int decalage) {
                    return std::min<std::uint32_t>(255, ((p >> decalage) & 0xFF) + (((d >> decalage) & 0xFF) * reste + 127) / 255)
                           << decalage;
                };
                cible[i] = canal(16) | canal(8) | canal(0);
            }
        }
    }
}

}  // namespace interne
}  // namespace plateforme
