// The two text styles of the interface and the timed message.
#include <string_view>

#include "model/table.h"
#include "platform/horloge.h"
#include "platform/surface.h"
#include "render/couleurs.h"
#include "render/texte_vue.h"
#include "render/widgets.h"

namespace {

constexpr int TexteVoyages = 34;

constexpr int TailleSystem = 11;
constexpr std::uint32_t DureeMessage = 1500;

}  // namespace

void EcritTexteVue(int x, int y, plateforme::Couleur c, std::string_view texte) {
    if (!plateforme::SurfacePrete() || texte.empty()) return;
    if (texte == "AAAVOYAGE" && c == couleurs::Blanc) c = couleurs::Violet;
    texte = TexteMontre(texte);
    using plateforme::Police;
    plateforme::DessineTexte(Police::System, TailleSystem, false, couleurs::Noir, x + 8, y - 3, texte);
    plateforme::DessineTexte(Police::System, TailleSystem, false, c, x + 10, y - 5, texte);
}

// The travel category keeps a folder name that sorts first; players see its real name.
std::string_view TexteMontre(std::string_view texte) {
    return texte == "AAAVOYAGE" ? std::string_view(Tx(TexteVoyages)) : texte;
}

int AvanceTexteVue(std::string_view texte) {
    return plateforme::LargeurTexte(plateforme::Police::System, TailleSystem, false, texte);
}

void EcritTexte(int x, int y, plateforme::Couleur c, const std::string& texte) { EcritTexteVue(x, y, c, texte); }

void EcritTitre(int x, int y, plateforme::Couleur c, const std::string& texte, int taille) {
    if (!plateforme::SurfacePrete() || texte.empty()) return;
    using plateforme::Police;
    plateforme::DessineTexte(Police::Georgia, taille, true, couleurs::Noir, x, y, texte);
    plateforme::DessineTexte(Police::Georgia, taille, true, c, x + 1, y, texte);
}

void EcritTitreCentre(int y, const std::string& texte) {
    const int x = 400 - static_cast<int>(texte.size() / 2) * 13;
    EcritTitre(x, y, couleurs::Jaune, texte, 13);
}

void DessineMessage() {
    TMessage& m = Etat.Message;
    if (!m.Actif) return;
    // Unsigned difference: still right when the tick counter wraps around.
    const std::uint32_t ecoule = plateforme::MaintenantMs() - m.Debut;
    if (ecoule > DureeMessage) {
        m.Actif = false;
        Jeu.TexteStatut.clear();  // the travel map's hover text goes with the message
        return;
    }
    EcritTexte(m.X, m.Y, couleurs::Jaune, m.Texte);
}
