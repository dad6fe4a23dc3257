// Text through SDL_ttf: the two fonts, and a bounded cache of rendered texts that a hit fills without allocating.
#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <tuple>
#include <vector>

#include "platform/bibliotheque_differee.h"
#include "platform/encodage.h"
#include "platform/fichiers.h"
#include "platform/interne.h"
#include "platform/surface.h"

namespace plateforme {
namespace {

// A frame shows a few dozen texts; beyond this the texts of older frames are dropped.
constexpr std::size_t TextesMaximum = 1024;

// Where the font package the game depends on (fonts-dejavu-core) puts its files.
constexpr const char* DossierDejaVu = "/usr/share/fonts/truetype/dejavu/";

// The font file for the family: the game's "Georgia" is drawn with DejaVu Serif, its "System"
// with DejaVu Sans. The packaged file is taken where it lies, so that the font configuration (some
// 30 ms of parsing at start-up) is read only when it lacks or a configuration is named explicitly;
// empty when the configuration has none either.
std::string CherchePolice(int police, bool gras) {
    const bool serif = police == static_cast<int>(Police::Georgia);
    if (!std::getenv("FONTCONFIG_FILE") && !std::getenv("FONTCONFIG_PATH")) {
        const std::string installee =
            std::string(DossierDejaVu) + (serif ? "DejaVuSerif" : "DejaVuSans") + (gras ? "-Bold" : "") + ".ttf";
        if (::access(installee.c_str(), R_OK) == 0) return installee;
    }
    if (!FcInit()) return {};
    FcPattern* motif = FcPatternCreate();
    const auto* famille = reinterpret_cast<const FcChar8*>(serif ? "DejaVu Serif" : "DejaVu Sans");
    FcPatternAddString(motif, FC_FAMILY, famille);
    FcPatternAddInteger(motif, FC_WEIGHT, gras ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(motif, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, motif, FcMatchPattern);
    FcDefaultSubstitute(motif);
    FcResult resultat = FcResultNoMatch;
    FcPattern* trouve = FcFontMatch(nullptr, motif, &resultat);
    std::string chemin;
    FcChar8* fichier = nullptr;
    if (trouve && FcPatternGetString(trouve, FC_FILE, 0, &fichier) == FcResultMatch && fichier)
        chemin = reinterpret_cast<const char*>(fichier);
    if (trouve) FcPatternDestroy(trouve);
    FcPatternDestroy(motif);
    return chemin;
}

using FichiersPolices = std::array<std::string, 4>;

FichiersPolices ChercheToutesPolices() {
    FichiersPolices f;
    for (int i = 0; i < 4; ++i)
        f[static_cast<std::size_t>(i)] = CherchePolice(i / 2 == 1 ? static_cast<int>(Police::Georgia) : static_cast<int>(Police::System), i % 2 == 1);
    return f;
}

// Said once: a game without text would leave the player guessing what every screen means.
void SignalePoliceAbsente(const std::string& fichier, const char* erreur) {
    static bool signale = false;
    if (signale) return;
    signale = true;
    if (fichier.empty())
        std::fputs("Valmorette : aucune police utilisable (DejaVu Sans ou Serif) dans la configuration des "
                   "polices du système ; les textes du jeu ne peuvent pas s'afficher. Installez fonts-dejavu-core.\n",
                   stderr);
    else
        std::fprintf(stderr, "Valmorette : police %s illisible (%s) ; les textes du jeu ne peuvent pas s'afficher.\n",
                     fichier.c_str(), erreur);
}

// The font library and the shaping libraries it pulls in are opened by the font worker, beside
// the start-up rather than in its first frame.
struct FonctionsPolices {
    decltype(&TTF_WasInit) WasInit;
    decltype(&TTF_Init) Init;
    decltype(&TTF_OpenFontDPIRW) OpenFontDPIRW;
    decltype(&TTF_CloseFont) CloseFont;
    decltype(&TTF_RenderUTF8_Blended) RenderUTF8_Blended;
    decltype(&TTF_SizeUTF8) SizeUTF8;
};

const FonctionsPolices* Ttf() {
    static BibliothequeDifferee bibliotheque("libSDL2_ttf-2.0.so.0");
    static FonctionsPolices fonctions{};
    static const bool complet = [] {
        FonctionsPolices& f = fonctions;
        const bool ok = bibliotheque.Charge(f.WasInit, "TTF_WasInit") && bibliotheque.Charge(f.Init, "TTF_Init") &&
                        bibliotheque.Charge(f.OpenFontDPIRW, "TTF_OpenFontDPIRW") &&
                        bibliotheque.Charge(f.CloseFont, "TTF_CloseFont") &&
                        bibliotheque.Charge(f.RenderUTF8_Blended, "TTF_RenderUTF8_Blended") &&
                        bibliotheque.Charge(f.SizeUTF8, "TTF_SizeUTF8");
        if (!ok)
            std::fprintf(stderr, "Valmorette : %s ; les textes du jeu ne peuvent pas s'afficher. Installez libsdl2-ttf-2.0-0.\n",
                         bibliotheque.Erreur().c_str());
        return ok;
    }();
    return complet ? &fonctions : nullptr;
}

// The four files (serif or not, bold or not) are searched on a worker thread started with the
// start-up's picture workers: reading the font configuration, when it is needed, is a good part of
// the time to the first picture. The worker also reads the first of them, the status line's, and
// opens the font library: done in the first frame, they doubled its time.
struct PolicesPreparees {
    FichiersPolices fichiers;
    std::vector<std::uint8_t> octetsPremiere;
};
std::future<PolicesPreparees> preparationPolices;

PolicesPreparees PreparePolices() {
    PolicesPreparees p;
    p.fichiers = ChercheToutesPolices();
    if (!p.fichiers[0].empty())
        if (auto octets = LitOctetsSysteme(p.fichiers[0])) p.octetsPremiere = std::move(*octets);
    Ttf();
    return p;
}

// The font files' bytes, read once: the font library then takes its glyphs and tables from
// memory, so a new text (the clock's, every second) reads no file. Declared before the open
// fonts, which use them until they are closed.
std::map<std::string, std::vector<std::uint8_t>> octetsPolices;

const std::string& FichierPolice(int police, bool gras) {
    static FichiersPolices fichiers;
    static bool connus = false;
    if (!connus) {
        if (preparationPolices.valid()) {
            PolicesPreparees p = preparationPolices.get();
            fichiers = std::move(p.fichiers);
            if (!p.octetsPremiere.empty()) octetsPolices.emplace(fichiers[0], std::move(p.octetsPremiere));
        } else {
            fichiers = ChercheToutesPolices();
        }
        connus = true;
    }
    const int serif = police == static_cast<int>(Police::Georgia) ? 1 : 0;
    return fichiers[static_cast<std::size_t>(2 * serif + (gras ? 1 : 0))];
}

// A stream over the file's bytes; nullptr when it cannot be read.
SDL_RWops* FluxPolice(const std::string& fichier) {
    auto it = octetsPolices.find(fichier);
    if (it == octetsPolices.end()) {
        std::optional<std::vector<std::uint8_t>> octets = LitOctetsSysteme(fichier);
        if (!octets || octets->empty()) {
            SDL_SetError("fichier illisible");
            return nullptr;
        }
        it = octetsPolices.emplace(fichier, std::move(*octets)).first;
    }
    return SDL_RWFromConstMem(it->second.data(), static_cast<int>(it->second.size()));
}

// The fonts stay open for the life of the process and are closed with it.
struct Polices {
    std::map<std::tuple<int, int, bool, int>, TTF_Font*> ouvertes;
    Polices() = default;
    Polices(const Polices&) = delete;
    Polices& operator=(const Polices&) = delete;
    ~Polices() {
        for (auto& [cle, font] : ouvertes)
            if (font) Ttf()->CloseFont(font);
    }
};
Polices polices;

// A window being resized passes through many sizes: only the fonts of the surface and of the
// window's last size stay open.
void FermePolicesDe(int dpi) {
    for (auto it = polices.ouvertes.begin(); it != polices.ouvertes.end();) {
        if (std::get<3>(it->first) != dpi) {
            ++it;
            continue;
        }
        if (it->second) Ttf()->CloseFont(it->second);
        it = polices.ouvertes.erase(it);
    }
}

TTF_Font* ObtientPolice(int police, int taille, bool gras, int dpi = interne::DpiSurface) {
    static int dpiFenetre = 0;
    const auto cle = std::make_tuple(police, taille, gras, dpi);
    if (const auto it = polices.ouvertes.find(cle); it != polices.ouvertes.end()) return it->second;
    if (dpi != interne::DpiSurface && dpi != dpiFenetre) {
        FermePolicesDe(dpiFenetre);
        dpiFenetre = dpi;
    }
    const FonctionsPolices* ttf = Ttf();
    if (!ttf || (!ttf->WasInit() && ttf->Init() != 0)) return nullptr;
    const std::string& fichier = FichierPolice(police, gras);
    SDL_RWops* flux = fichier.empty() ? nullptr : FluxPolice(fichier);
    TTF_Font* font = flux ? ttf->OpenFontDPIRW(flux, 1, taille, static_cast<unsigned>(dpi), static_cast<unsigned>(dpi)) : nullptr;
    if (!font) SignalePoliceAbsente(fichier, SDL_GetError());
    polices.ouvertes.emplace(cle, font);  // a missing font is remembered too, so it is not searched every frame
    return font;
}

struct CleTexte {
    int police;
    int taille;
    int dpi;
    bool gras;
    std::uint32_t couleur;
    std::string texte;
};
struct VueTexte {
    int police;
    int taille;
    int dpi;
    bool gras;
    std::uint32_t couleur;
    std::string_view texte;
};

// Lets the cache be searched with a view of the frame's text buffer, without building a key string.
struct OrdreTexte {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        const auto x = std::make_tuple(a.police, a.taille, a.dpi, a.gras, a.couleur, std::string_view(a.texte));
        const auto y = std::make_tuple(b.police, b.taille, b.dpi, b.gras, b.couleur, std::string_view(b.texte));
        return x < y;
    }
};

struct TexteCache {
    SDL_Surface* rendu = nullptr;
    std::uint64_t derniereImage = 0;
};

void Libere(TexteCache& entree) {
    if (entree.rendu) SDL_FreeSurface(entree.rendu);
    entree.rendu = nullptr;
}

// Rendered texts are freed when dropped, and with the process when the surface was never ended.
struct CacheTextes : std::map<CleTexte, TexteCache, OrdreTexte> {
    CacheTextes() = default;
    CacheTextes(const CacheTextes&) = delete;
    CacheTextes& operator=(const CacheTextes&) = delete;
    ~CacheTextes() {
        for (auto& [cle, entree] : *this) Libere(entree);
    }
};
CacheTextes cache;
std::uint64_t imageCourante = 1;

void FaitDeLaPlace() {
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->second.derniereImage < imageCourante) {
            Libere(it->second);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
    if (cache.size() >= TextesMaximum) interne::VideCacheTextes();
}

SDL_Surface* RendTexte(int police, int taille, bool gras, SDL_Color couleur, std::string_view texteCp1252,
                       int dpi = interne::DpiSurface) {
    TTF_Font* font = ObtientPolice(police, taille, gras, dpi);
    if (!font || texteCp1252.empty()) return nullptr;
    return Ttf()->RenderUTF8_Blended(font, Cp1252VersUtf8(texteCp1252).c_str(), couleur);
}

}  // namespace

void PrepareTextes() {
    if (!preparationPolices.valid()) preparationPolices = std::async(std::launch::async, PreparePolices);
}

namespace interne {

SDL_Surface* TexteRendu(int police, int taille, bool gras, std::uint32_t couleur, std::string_view texteCp1252, int dpi) {
    if (texteCp1252.empty()) return nullptr;
    const VueTexte vue{police, taille, dpi, gras, couleur, texteCp1252};
    if (const auto it = cache.find(vue); it != cache.end()) {
        it->second.derniereImage = imageCourante;
        return it->second.rendu;
    }
    if (cache.size() >= TextesMaximum) FaitDeLaPlace();
    const SDL_Color sdl{static_cast<std::uint8_t>(couleur >> 16), static_cast<std::uint8_t>(couleur >> 8),
                        static_cast<std::uint8_t>(couleur), 255};
    SDL_Surface* rendu = RendTexte(police, taille, gras, sdl, texteCp1252, dpi);
    cache.emplace(CleTexte{police, taille, dpi, gras, couleur, std::string(texteCp1252)}, TexteCache{rendu, imageCourante});
    return rendu;
}

void ImageSuivanteTextes() { ++imageCourante; }

void VideCacheTextes() {
    for (auto& [cle, entree] : cache) Libere(entree);
    cache.clear();
}

}  // namespace interne

int LargeurTexte(Police police, int taille, bool gras, std::string_view texte) {
    TTF_Font* font = ObtientPolice(static_cast<int>(police), taille, gras);
    int largeur = 0, hauteur = 0;
    if (!font || texte.empty() || Ttf()->SizeUTF8(font, Cp1252VersUtf8(texte).c_str(), &largeur, &hauteur) != 0) return 0;
    return largeur;
}

bool RasteriseTexte(Police police, int taille, bool gras, std::string_view texte, int& largeur, int& hauteur,
                    std::vector<std::uint8_t>& alpha) {
    SDL_Surface* rendu = RendTexte(static_cast<int>(police), taille, gras, SDL_Color{255, 255, 255, 255}, texte);
    if (!rendu) return false;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendu, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendu);
    if (!argb) return false;
    largeur = argb->w;
    hauteur = argb->h;
    alpha.resize(static_cast<std::size_t>(largeur) * static_cast<std::size_t>(hauteur));
    for (int y = 0; y < hauteur; ++y) {
        const auto* ligne = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < largeur; ++x)
            alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(largeur) + static_cast<std::size_t>(x)] =
                static_cast<std::uint8_t>(ligne[x] >> 24);
    }
    SDL_FreeSurface(argb);
    return true;
}

}  // namespace plateforme
