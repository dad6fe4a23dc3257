// Key presses reach the main window before anything else: the frame-rate switch, the name typed, then keyboard play.
#include "app/clavier.h"

#include "app/jeu_clavier.h"
#include "model/son.h"
#include "model/table.h"
#include "platform/fenetre.h"
#include "screens/ecrans.h"

namespace {

constexpr int ToucheF = 70;
constexpr int EcranNomJoueur = 6;
constexpr std::size_t LongueurNomMax = 10;
constexpr std::size_t LongueurNumeroMax = 10;  // 4294967295, the largest deal number
constexpr int SorteWidget = 4;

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
        JoueSon(SonDonne);
        Jeu.NomJoueur = Jeu.NomEnSaisie;
    }
}

// The deal number typed on the deal screen: digits, Backspace, and Enter to deal it (unless the
// keyboard focus is on a button, which Enter then presses).
void SaisieDonne(int code) {
    std::string& saisie = Etat.Donne.Saisie;
    if (code >= '0' && code <= '9') {
        if (saisie.size() < LongueurNumeroMax) saisie += static_cast<char>(code);
    } else if (code == 8) {
        if (!saisie.empty()) saisie.pop_back();
    } else if (code == 13 && !(Etat.Focus.Visible && Etat.Focus.Sorte == SorteWidget)) {
        ApresConfirmation(JoueDonneSaisie);
    }
}

}  // namespace

void FormKeyDown(int code, unsigned modificateurs) {
    if (code == ToucheF && modificateurs == plateforme::ModAlt) Jeu.AfficheFPS = !Jeu.AfficheFPS;
    const bool saisie = Jeu.EcranCourant == EcranNomJoueur || Jeu.EcranCourant == EcranDonne;
    if (Jeu.EcranCourant == EcranNomJoueur) SaisieNom(code);
    if (Jeu.EcranCourant == EcranDonne) SaisieDonne(code);
    ToucheDeJeu(code, modificateurs, saisie);
}
