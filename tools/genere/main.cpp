// Asset generator: writes every picture and sound of the installation tree, the same bytes on every run.
#include <iostream>
#include <string>

#include "tools/genere/generation.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: valmorette_genere <installation folder> <travel list file voyage.dta>\n";
        return 2;
    }
    genere::Sortie sortie(argv[1]);
    genere::GenereCartes(sortie);
    genere::GenereDos(sortie);
    genere::GenereEmplacements(sortie);
    genere::GenereInterface(sortie);
    genere::GenereFonds(sortie);
    genere::GenereCarteVoyage(sortie, argv[2]);
    genere::GenereFenetre(sortie);
    genere::GenereTetes(sortie);
    genere::GenereSons(sortie);
    genere::GenereIcones(sortie);
    if (sortie.Echecs() > 0) {
        std::cerr << "valmorette_genere: " << sortie.Echecs() << " files could not be written\n";
        return 1;
    }
    return 0;
}
