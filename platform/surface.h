// The 1244 x 700 drawing surface: each frame's drawing is recorded, then rasterised and shown.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/images.h"

namespace plateforme {

enum class Police : std::uint8_t { System, Georgia };  // DejaVu Sans, DejaVu Serif Bold

// Creates the software surface (needs no window). Its content persists from frame to frame.
bool InitialiseSurface(int largeur, int hauteur);
void TermineSurface();
// False while the surface cannot be drawn on (no surface, or the window is minimised).
bool SurfacePrete();

// Draws slot (collection, indice) at its natural size, colour-keyed when the slot is transparent.
void DessineImage(int collection, int indice, int x, int y);
// Draws the slot stretched into (x, y, largeur, hauteur), without colour key.
void DessineImageEtiree(int collection, int indice, int x, int y, int largeur, int hauteur);
// Draws the slot made to (largeur, hauteur) with a good filter (from its larger picture when it has
// one), its colour key kept out; the made picture is kept for the next frames.
void DessineImageTaille(int collection, int indice, int x, int y, int largeur, int hauteur);
// Starts looking up the font files in the background, and readies the one the status line is
// written with; the first text drawn waits for them.
void PrepareTextes();
// Text in Windows-1252 with a transparent background; (x, y) is its top-left corner.
void DessineTexte(Police police, int taille, bool gras, Couleur couleur, int x, int y, std::string_view texte);
// Outlines with a one-pixel pen, corners included.
void DessineRectangle(int x1, int y1, int x2, int y2, Couleur stylo);
// Fills the box, corners included.
void RemplitRectangle(int x1, int y1, int x2, int y2, Couleur couleur);
void DessineEllipse(int x1, int y1, int x2, int y2, Couleur stylo);

// Ends the frame. When the frame's drawing repeats the previous frame's exactly, nothing is
// rasterised or presented; otherwise the drawing is rasterised onto the surface and shown.
void Presente();
// Whether the last Presente() rasterised (false when it skipped an identical frame).
bool DernierePresentationRasterisee();
// Rasterises the last frame's whole drawing again over the surface, and says whether every pixel
// came out as the frame had left it (for tests: a frame redraws only what changed).
bool RedessinCompletIdentique();
// Forgets the previous frame so that the next Presente() rasterises (after the window is restored).
void InvalideSurface();

// 0xRRGGBB of a surface pixel (for tests).
std::uint32_t PixelSurface(int x, int y);
// Writes the surface as a BMP file.
bool EnregistreCapture(const std::string& cheminJeu);
ImageRGB CopieSurface();

// Measured width in pixels of a text.
int LargeurTexte(Police police, int taille, bool gras, std::string_view texte);
// Renders text to an alpha mask (for our asset generators).
bool RasteriseTexte(Police police, int taille, bool gras, std::string_view texte, int& largeur, int& hauteur,
                    std::vector<std::uint8_t>& alpha);

}  // namespace plateforme
