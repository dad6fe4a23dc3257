// The program's icon at the sizes of the desktop's hicolor theme: two cards on a felt tile.
#include <algorithm>
#include <string>

#include "tools/genere/generation.h"

namespace genere {
namespace {

constexpr int TaillesIcone[] = {16, 24, 32, 48, 64, 128, 256};

Toile DessineIcone(int taille) {
    const float s = static_cast<float>(taille);
    Toile t(taille, taille);
    const Forme tuile = RectangleArrondi(0.04f * s, 0.04f * s, 0.96f * s, 0.96f * s, 0.2f * s);
    Remplit(t, tuile, DegradeRadial(0.45f * s, 0.35f * s, 0.8f * s, Hex(0x2E8B57), Hex(0x0B3D24)));
    Remplit(t, Contour(tuile, std::max(1.f, 0.03f * s)), Hex(0x06281A), 0.8f);

    // Card faces are drawn 71 x 101 at scale 1; both cards fill about two thirds of the tile.
    const float echelle = 0.62f * s / 101.f;
    const Toile dos = [&] {
        Toile c(static_cast<int>(71 * echelle) + 2, static_cast<int>(101 * echelle) + 2);
        const Forme carte = RectangleArrondi(0.5f, 0.5f, 71 * echelle, 101 * echelle, 6 * echelle);
        Remplit(c, carte, Hex(0xF4F1E8));
        Remplit(c, Dilate(carte, -std::max(1.f, 5 * echelle)), DegradeVertical(0, Hex(0xB22234), 101 * echelle, Hex(0x6E1020)));
        return c;
    }();
    ComposeTransforme(t, dos, 0.40f * s, 0.52f * s, -0.30f, 1.f);
    ComposeTransforme(t, DessineCarte(1, 14, echelle), 0.60f * s, 0.50f * s, 0.22f, 1.f);  // As de Coeur
    return t;
}

}  // namespace

void GenereIcones(Sortie& sortie) {
    for (const int taille : TaillesIcone) {
        const std::string dossier = std::to_string(taille) + "x" + std::to_string(taille);
        sortie.Png("icones/" + dossier + "/valmorette.png", DessineIcone(taille));
    }
}

}  // namespace genere
