// The tooltip of the toolbar and screen buttons, drawn over everything in the screen pass.
#include "render/bulle.h"

#include <algorithm>
#include <string>

#include "model/table.h"
#include "model/trace.h"
#include "platform/horloge.h"
#include "platform/surface.h"
#include "render/couleurs.h"
#include "render/texte_vue.h"

namespace {

constexpr std::uint32_t DelaiBulle = 500;
constexpr int TailleBouton = 48;
constexpr int Marge = 4;
constexpr int HauteurBulle = 18;
constexpr plateforme::Couleur FondBulle{40, 40, 40};

struct Survol {
    int x = -1, y = -1;
    std::string_view texte;
    std::uint32_t debut = 0;
    bool cachee = false;
    bool montree = false;  // drawn already: it asks for no more frames
    int largeur = 0;       // of its text, measured when it first shows
};

Survol survol;
bool vuCettePasse = false;

}  // namespace

void NoteSurvolBulle(int x, int y, std::string_view texte, bool presse) {
    vuCettePasse = true;
    if (x != survol.x || y != survol.y || texte != survol.texte) survol = {x, y, texte, plateforme::MaintenantMs(), false, false, 0};
    if (presse) survol.cachee = true;
}

void DessineBulle() {
    if (!vuCettePasse) survol = {};
    vuCettePasse = false;
    if (survol.texte.empty() || survol.cachee || plateforme::MaintenantMs() - survol.debut < DelaiBulle ||
        !plateforme::SurfacePrete())
        return;
    if (!survol.montree) {
        // Told once, for whoever follows the game without seeing it.
        Trace("Bulle : " + std::string(survol.texte));
        survol.largeur = AvanceTexteVue(survol.texte) + 2 * Marge;
        survol.montree = true;
    }
    const int largeur = survol.largeur;
    // Below its button, kept within the surface at the right-hand end of the toolbar.
    const int x = std::clamp(survol.x, 0, LargeurSurface - largeur - 1);
    const int y = survol.y + TailleBouton + 2;
    plateforme::RemplitRectangle(x, y, x + largeur, y + HauteurBulle, FondBulle);
    plateforme::DessineRectangle(x, y, x + largeur, y + HauteurBulle, couleurs::Jaune);
    // EcritTexteVue writes 10 pixels right of its pen and 5 above it.
    EcritTexteVue(x + Marge - 10, y + 5 + 2, couleurs::Jaune, survol.texte);
}

bool BulleAttendue(std::uint32_t& delaiMs) {
    if (survol.texte.empty() || survol.cachee || survol.montree) return false;
    const std::uint32_t ecoule = plateforme::MaintenantMs() - survol.debut;
    delaiMs = ecoule >= DelaiBulle ? 0 : DelaiBulle - ecoule;
    return true;
}
