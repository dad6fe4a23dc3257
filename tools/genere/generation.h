// The parts of the installation tree the generator writes, one function per family of files.
#pragma once
#include <string>

#include "tools/genere/raster.h"
#include "tools/genere/sortie.h"

namespace genere {

// A card face of deck 1 (French), 2 (numbers 1..52) or 3 (ranks 1..13); 53 is the joker.
Toile DessineCarte(int jeu, int valeur, float echelle);
Toile DessineMarqueur(float echelle);
// How much larger the second set of faces is drawn.
constexpr float EchelleGrandesCartes = 3;

void GenereCartes(Sortie& sortie);
void GenereDos(Sortie& sortie);
void GenereEmplacements(Sortie& sortie);
void GenereInterface(Sortie& sortie);
void GenereFonds(Sortie& sortie);
// The travel map picture, drawn from the countries of the travel list file.
void GenereCarteVoyage(Sortie& sortie, const std::string& fichierPays);
void GenereFenetre(Sortie& sortie);
void GenereTetes(Sortie& sortie);
void GenereSons(Sortie& sortie);
// Desktop icons (PNG, hicolor sizes) under icones/<n>x<n>/.
void GenereIcones(Sortie& sortie);

}  // namespace genere
