// Hooks shared by the platform's own files: picture slots, the drawing surface, the window (not for use outside platform/).
#pragma once
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plateforme::interne {

// Every picture, loaded or drawn on, is kept in this one format so that blits are plain copies.
constexpr std::uint32_t FormatPixels = SDL_PIXELFORMAT_XRGB8888;
constexpr std::uint32_t MasqueRgb = 0x00FFFFFFu;

// A picture made to one size: premultiplied ARGB, alpha 0 where the picture's key colour was.
struct Variante {
    int largeur = 0, hauteur = 0;
    std::vector<std::uint32_t> pixels;
};

// Where a picture drawn larger than the slot's own lies, and the slot made to the two sizes it is
// drawn at now: on the surface (a zoomed table) and in the window (a window larger than the surface).
enum Usage { UsageSurface = 0, UsageFenetre = 1 };
struct Fine {
    std::string chemin;
    bool lue = false;
    Variante source;
    Variante faites[2];
};

struct Slot {
    SDL_Surface* image = nullptr;
    bool transparente = false;
    std::uint32_t cle = 0x0000FFu;  // 0xRRGGBB
    // Bumped on every change, so a frame drawing the same slot after a reload is not taken as unchanged.
    std::uint32_t version = 0;
    // The file bytes the image was decoded from (fingerprint and size): the same file again is not
    // decoded again, as when a new game reloads the background already on the table.
    std::uint64_t empreinte = 0;
    std::size_t taille = 0;
    Fine fine;
    // Made from the slot's own picture when it has no larger one.
    Variante faites[2];
};

// nullptr when (collection, indice) is out of range.
const Slot* SlotImage(int collection, int indice);
Slot* SlotEcrivable(int collection, int indice);

// Whether the slot has a larger picture of itself, to be drawn at the window's own pixels.
bool AImageFine(int collection, int indice);
// The slot's picture made to largeur x hauteur with an area filter, from its larger picture when it
// has one (read the first time it is needed); kept until another size is asked for the same use, so
// that a steady frame makes nothing. nullptr when the slot is empty.
const Variante* ImageALaTaille(int collection, int indice, int largeur, int hauteur, Usage usage);
// Lays a variant at (x, y) of a 32-bit picture of `pas` pixels a row, within `clip`.
void PoseVariante(const Variante& v, std::uint32_t* pixels, int pas, int x, int y, const SDL_Rect& clip);
// Draws again, at the window's own pixels, the pictures of the last frame that have a larger
// picture and lie under nothing else; `pixels` is where the surface's top-left corner is shown
// at largeur x hauteur, and only `zone` of it is touched.
void DessineNettes(std::uint32_t* pixels, int pas, int largeur, int hauteur, const SDL_Rect& zone);

// A picture file read and decoded: the surface (nullptr with the reason when the file is absent
// or cannot be decoded) and the fingerprint and size of the bytes it came from.
struct FichierDecode {
    SDL_Surface* surface = nullptr;
    std::string erreur;
    std::uint64_t empreinte = 0;
    std::size_t taille = 0;
};
FichierDecode DecodeFichier(const std::string& cheminJeu);
// The file as the preloading worker decoded it, handed over once; nullopt when it was not queued.
std::optional<FichierDecode> PrendFichierPrecharge(const std::string& cheminJeu);

// A new surface in FormatPixels holding a copy of `source` (nullptr on failure).
SDL_Surface* ConvertitFormat(SDL_Surface* source);

// The drawing surface to show (nullptr before InitialiseSurface and until a first frame is drawn).
SDL_Surface* SurfaceDessin();
// Shows the surface in the window, when one is open and not minimised: only the zone of it when
// one is given (the rest of the window already shows the surface as it is).
void AfficheDansFenetre(SDL_Surface* surface, const SDL_Rect* zone = nullptr);
bool FenetreMinimisee();

// Rendered text (ARGB, blended), owned by the text cache and valid until the next call; nullptr when
// the text is empty or its font is missing.
SDL_Surface* TexteRendu(int police, int taille, bool gras, std::uint32_t couleur, std::string_view texteCp1252);
// Marks the start of a new frame for the cache's eviction.
void ImageSuivanteTextes();
void VideCacheTextes();

}  // namespace plateforme::interne
