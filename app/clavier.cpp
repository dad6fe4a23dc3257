// Key presses reach the main window before anything else: the frame-rate switch, the name typed, then keyboard play.
#include "app/clavier.h"

#include "app/jeu_clavier.h"
#include "model/son.h"
#include "model/table.h"
#include "platform/fenetre.h"

namespace {

constexpr int ToucheF = 70;
constexpr int EcranNomJoueur = 6;
constexpr std::size_t LongueurNomMax = 10;

bool CaractereDeNom(int code) {
    // 58 follows the digits and gives ":".
    return code == 32 || (code >= 48 && code <= 58) || (code >= 65 && code <= 90);
}

// The name being typed on the player screen.
void SaisieNom(int code) {
    if (CaractereDeNom(code)) {
        if (Jeu.NomEnSaisie.size() < LongueurNomMax) Jeu.NomEnSaisie += static_cast<char>(code);
    } else if (code == 8) {
        if (!Jeu.NomEnSaisie.empty()) Jeu.NomEnSaisie.pop_back();
    } else if (code == 13) {
        JoueSon(1);
        Jeu.NomJoueur = Jeu.NomEnSaisie;
    }
}

}  // namespace

void FormKeyDown(int code, unsigned modificateurs) {
    if (code == ToucheF && modificateurs == plateforme::ModAlt) Jeu.AfficheFPS = !Jeu.AfficheFPS;
    const bool saisie = Jeu.EcranCourant == EcranNomJoueur;
    if (saisie) SaisieNom(code);
    ToucheDeJeu(code, modificateurs, saisie);
}
