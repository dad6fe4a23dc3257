// Texts fitted to a column, with the measurements kept so that a steady frame measures nothing.
#include "render/texte_ajuste.h"

#include <array>
#include <string>

#include "render/texte_vue.h"

namespace {

constexpr std::string_view Points = "\x85";  // « … » in Windows-1252
constexpr std::size_t TailleMemoire = 96;     // fitted texts remembered: a few screens of rows

struct Mesure {
    std::string texte;
    int largeurMax = -1;
    TexteAjuste resultat;
};

std::array<Mesure, TailleMemoire> mesures;
std::size_t prochaine = 0;

TexteAjuste Calcule(std::string_view texte, int largeurMax) {
    TexteAjuste r;
    r.longueur = texte.size();
    r.largeur = r.largeurDebut = AvanceTexteVue(texte);
    if (r.largeur <= largeurMax) return r;
    // The longest start that leaves room for the ellipsis, found by halving.
    std::size_t bas = 0, haut = texte.size();
    std::string essai;
    while (bas < haut) {
        const std::size_t milieu = (bas + haut + 1) / 2;
        essai.assign(texte.substr(0, milieu)).append(Points);
        if (AvanceTexteVue(essai) <= largeurMax) bas = milieu;
        else haut = milieu - 1;
    }
    while (bas > 0 && texte[bas - 1] == ' ') --bas;  // no blank before the ellipsis
    r.longueur = bas;
    r.coupe = true;
    r.largeurDebut = AvanceTexteVue(texte.substr(0, bas));
    essai.assign(texte.substr(0, bas)).append(Points);
    r.largeur = AvanceTexteVue(essai);
    return r;
}

}  // namespace

TexteAjuste AjusteTexte(std::string_view texte, int largeurMax) {
    for (const Mesure& m : mesures)
        if (m.largeurMax == largeurMax && m.texte == texte) return m.resultat;
    Mesure& m = mesures[prochaine];
    prochaine = (prochaine + 1) % mesures.size();
    m.texte.assign(texte);
    m.largeurMax = largeurMax;
    m.resultat = Calcule(texte, largeurMax);
    return m.resultat;
}

int EcritTexteAjuste(int x, int y, plateforme::Couleur c, std::string_view texte, int largeurMax) {
    const std::string_view montre = TexteMontre(texte);
    const TexteAjuste a = AjusteTexte(montre, largeurMax);
    if (!a.coupe) {
        EcritTexteVue(x, y, c, texte);  // whole, with the colour its own name may carry
        return a.largeur;
    }
    EcritTexteVue(x, y, c, montre.substr(0, a.longueur));
    EcritTexteVue(x + a.largeurDebut, y, c, Points);
    return a.largeur;
}
