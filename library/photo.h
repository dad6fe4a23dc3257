// Personal pictures: a photo chosen by the player becomes a head picture or a table background.
#pragma once
#include <string>

#include "platform/images.h"

// Runs the desktop's file chooser for a head (mode 1) or a background (mode 2), then imports the file.
void ImportePhoto(int mode);
// Imports the chosen file under the mode set by ImportePhoto: scaled, written as BMP in the user folder.
void AccepteFichierPhoto(const std::string& chemin);
// The picture resampled to largeur x hauteur with a tent filter as wide as the scale asks.
plateforme::ImageRGB Redimensionne(const plateforme::ImageRGB& source, int largeur, int hauteur);
