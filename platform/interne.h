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

// A picture made to one size: premultiplied ARGB, alpha 0 where the picture's key colour was
// (unless made without its key).
struct Variante {
    int largeur = 0, hauteur = 0;
    bool sansCle = false;
    // When it was last asked for, so that the one least used gives way to a new size.
    std::uint64_t demandee = 0;
    std::vector<std::uint32_t> pixels;
};

// A larger picture of the slot's own (a card face drawn three times larger), read when first needed.
struct Fine {
    std::string chemin;
    bool lue = false;
    Variante source;
};

// A slot is drawn at a few sizes at once: its own on the surface, an enlarged table's, and each of
// these in a window larger than the surface (a head picture in the status line and on the player
// screen, say).
constexpr int VariantesParSlot = 4;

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
    Variante faites[VariantesParSlot];
};

// nullptr when (collection, indice) is out of range.
const Slot* SlotImage(int collection, int indice);
Slot* SlotEcrivable(int collection, int indice);

// The slot's picture made to largeur x hauteur with an area filter, from its larger picture when it
// has one (read the first time it is needed), without its colour key when `sansCle`; kept while it
// is among the sizes last asked for, so that a steady frame makes nothing. nullptr when the slot is
// empty.
const Variante* ImageALaTaille(int collection, int indice, int largeur, int hauteur, bool sansCle = false);
// Forgets the sizes made (the slot's picture or key changed).
void OublieVariantes(Slot& slot);
// Lays a variant at (x, y) of a 32-bit picture of `pas` pixels a row, within `clip`.
void PoseVariante(const Variante& v, std::uint32_t* pixels, int pas, int x, int y, const SDL_Rect& clip);

// Draws the last frame again at the window's own pixels into `ecran`, where the surface is shown
// in `cible`: the whole frame, or only what the change in `zoneSurface` (surface pixels) reaches.
// Returns the rectangle of `ecran` drawn.
SDL_Rect DessineFenetre(SDL_Surface* ecran, const SDL_Rect& cible, const SDL_Rect* zoneSurface);
// The size the surface is shown at in the window: texts are measured at that scale too, so that a
// frame redraws the window pixels a text reaches. A new size makes the next frame redraw whole.
void TailleAffichee(int largeur, int hauteur);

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

// Points per inch of text on the surface itself, as the game's sizes were chosen for.
constexpr int DpiSurface = 96;
// Rendered text (ARGB, blended) at `dpi` points per inch, owned by the text cache and valid until
// the next call; nullptr when the text is empty or its font is missing.
SDL_Surface* TexteRendu(int police, int taille, bool gras, std::uint32_t couleur, std::string_view texteCp1252,
                        int dpi = DpiSurface);
// Marks the start of a new frame for the cache's eviction.
void ImageSuivanteTextes();
void VideCacheTextes();

}  // namespace plateforme::interne
