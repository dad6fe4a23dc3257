// Window frame, head picture, status line and frame-rate counter.
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "library/collections.h"
#include "library/textes.h"
#include "model/historique.h"
#include "model/sens.h"
#include "model/table.h"
#include "platform/surface.h"
#include "render/couleurs.h"
#include "render/texte_vue.h"
#include "render/widgets.h"

namespace {

constexpr int TexteCoups = 67;

constexpr int ListeDurees = 10;

// Decimal text of n in a buffer owned by the caller (no allocation per frame).
template <class Entier>
std::string_view Decimal(std::array<char, 16>& tampon, Entier n) {
    const auto fin = std::to_chars(tampon.data(), tampon.data() + tampon.size(), n).ptr;
    return {tampon.data(), static_cast<std::size_t>(fin - tampon.data())};
}

// The running game's duration option as the duration list names it; empty when it has none.
std::string_view TexteDuree() {
    const TListe& l = Listes[ListeDurees];
    const int choix = Jeu.OptionDuree;
    if (choix < 1 || choix >= static_cast<int>(l.Items.size())) return {};
    return l.Items[static_cast<std::size_t>(choix)];
}

// A text's advance, measured again only when the text changes.
class AvanceMemorisee {
public:
    int De(std::string_view texte) {
        if (!mesuree_ || texte != texte_) {
            texte_.assign(texte);
            avance_ = AvanceTexteVue(texte_);
            mesuree_ = true;
        }
        return avance_;
    }

private:
    std::string texte_;
    int avance_ = 0;
    bool mesuree_ = false;
};

}  // namespace

void AfficheFenetre() {
    if (!plateforme::SurfacePrete()) return;
    plateforme::DessineImage(CollectionTable, ImageFenetre, 70, 80);
}

void AfficheTete(int x, int y, int h) {
    if (!plateforme::SurfacePrete()) return;
    // Heads are 8:9 portraits; the stretch draws them without colour key so no pixel drops out.
    const int w = static_cast<int>(std::lrint(h * 8.0 / 9.0));
    plateforme::DessineImageEtiree(CollectionTable, ImageTete, x, y, w, h);
}

void DessineLigneStatut() {
    if (!plateforme::SurfacePrete() || Jeu.NomPartie.empty()) return;
    const bool etapeVoyage = Etat.Voyage.PartieEnCours != 0;
    if (etapeVoyage) EcritTexte(40, 565 + DescenteBandeBas, couleurs::Jaune, Tx(TexteVoyage));

    // The line is drawn in three texts, so that each second of the clock renders and redraws only
    // the clock's own few pixels. Reused from frame to frame: once they have grown, building
    // them allocates nothing.
    static std::string debut, fin;
    static AvanceMemorisee avanceDebut, avanceHorloge;
    std::array<char, 16> chiffres{};
    debut.clear();
    debut += Jeu.NomPartie;
    debut += "  ";
    fin.clear();
    fin += ' ';
    if (!etapeVoyage) fin += TexteDuree();  // a journey step has no duration of its own
    fin += ' ';
    fin += Tx(TexteCoups);
    fin += "  ";
    fin += Decimal(chiffres, CoupsJoues());
    // The deal's number, to be typed back on the deal screen or after --donne.
    if (Etat.Donne.Connu) {
        fin += "  ";
        fin += Tx(TexteDonneNumero);
        fin += ' ';
        fin += Decimal(chiffres, Etat.Donne.Numero);
    }
    const int xHorloge = 40 + avanceDebut.De(debut), y = 580 + DescenteBandeBas;
    EcritTexteVue(40, y, couleurs::Jaune, debut);
    EcritTexteVue(xHorloge, y, couleurs::Jaune, TempsEcoule.Texte);
    EcritTexteVue(xHorloge + avanceHorloge.De(TempsEcoule.Texte), y, couleurs::Jaune, fin);
    AfficheTete(5, 555 + DescenteBandeBas, 40);
}

void DessineFPS(int fps) {
    static std::string ligne;
    std::array<char, 16> chiffres{};
    ligne.assign("FPS: ");
    ligne += Decimal(chiffres, fps);
    EcritTexteVue(10, 100, couleurs::Jaune, ligne);
}
