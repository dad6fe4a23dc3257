// The deal screen: the number of the deal on the table, its replay, and a deal chosen by its number.
#include <array>
#include <charconv>
#include <string>

#include "library/textes.h"
#include "model/table.h"
#include "render/couleurs.h"
#include "render/widgets.h"
#include "screens/ecrans.h"
#include "screens/ecrans_internes.h"

namespace {

constexpr int TexteTitre = 241;
constexpr int TexteRejouer = 240;
constexpr int TexteSaisieNumero = 243;
constexpr int TexteJouerDonne = 244;


}  // namespace

void DessineEcranDonne() {
    CadreEcran(Tx(TexteTitre));
    // Kept from frame to frame: once grown, the lines allocate nothing.
    static std::string ligne;
    if (Etat.Donne.Connu && !Etat.Donne.NomJeu.empty()) {
        std::array<char, 16> chiffres{};
        const char* fin = std::to_chars(chiffres.data(), chiffres.data() + chiffres.size(), Etat.Donne.Numero).ptr;
        ligne.assign(Etat.Donne.NomJeu);
        ligne += " : ";
        ligne += Tx(TexteDonneNumero);
        ligne += ' ';
        ligne.append(chiffres.data(), static_cast<std::size_t>(fin - chiffres.data()));
        EcritTexte(150, 170, couleurs::Blanc, ligne);
    } else {
        // A loaded game or a journey: said here, where the player looks, and not only on the
        // status line under the screen.
        EcritTexte(150, 170, couleurs::Rouge, Tx(TexteAucuneDonneARejouer));
    }
    if (Bouton(140, 195, ImageJouer, "Rejouer cette donne")) ApresConfirmation(RejoueDonne);
    EcritTexte(200, 212, couleurs::Jaune, Tx(TexteRejouer));

    EcritTexte(150, 275, couleurs::Jaune, Tx(TexteSaisieNumero));
    ligne.assign(Etat.Donne.Saisie);
    ligne += Etat.PhaseClignotement ? '-' : ' ';
    EcritTexte(150, 295, couleurs::Blanc, ligne);
    if (Bouton(140, 320, ImageJouer, "Jouer la donne (Entr\xE9" "e)")) ApresConfirmation(JoueDonneSaisie);
    EcritTexte(200, 337, couleurs::Jaune, Tx(TexteJouerDonne));

    if (Bouton(570, 410, ImageFermer, "Fermer (\xC9" "chap)")) ActionEcran(ActionFerme);
}
