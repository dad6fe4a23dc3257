// EcritTexte on a borrowed view, for callers that format into reused buffers.
#pragma once
#include <string_view>

#include "platform/images.h"

void EcritTexteVue(int x, int y, plateforme::Couleur c, std::string_view texte);
// How far EcritTexteVue's pen moves over the text, in pixels: where a text drawn after it starts.
int AvanceTexteVue(std::string_view texte);
// The text players see for `texte`: the travel category's folder name shows as its real name.
std::string_view TexteMontre(std::string_view texte);
