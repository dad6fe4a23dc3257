// The toolbar along the top edge: screens, undo and redo, hint, abandon or quit, and « Terminer »
// once the game is decided.
#include <string>
#include <string_view>

#include "library/remises.h"
#include "library/sauvegarde.h"
#include "model/conseil.h"
#include "model/historique.h"
#include "model/table.h"
#include "model/terminer.h"
#include "platform/horloge.h"
#include "platform/surface.h"
#include "render/couleurs.h"
#include "render/widgets.h"
#include "screens/ecrans.h"
#include "screens/ecrans_internes.h"

namespace {

struct BoutonBarre {
    int x;
    int image;
    void (*action)();
    std::string_view bulle;  // its name and key, shown when the pointer rests on it
};

constexpr int YBarre = 5;
constexpr BoutonBarre Barre[] = {
    {15, ImageJoueur, [] { ActionEcran(ActionJoueur); }, "Joueur"},
    {80, ImageChoixJeu, [] { ActionEcran(ActionChoixJeu); }, "Choix du jeu (N)"},
    {145, ImageFavoris, [] { ActionEcran(ActionFavoris); }, "Favoris"},
    {210, ImageSauvegardes, [] { ActionEcran(ActionSauvegardes); }, "Parties enregistr\xE9" "es"},
    {275, ImageEnregistrer, SauveJeu, "Enregistrer la partie"},
    {340, ImageAnnuler, [] { AvantArriere(HistoriqueArriere); }, "Annuler (Ctrl+Z)"},
    {405, ImageRefaire, [] { AvantArriere(HistoriqueAvant); }, "Refaire (Ctrl+Y)"},
    {470, ImageConseil, Conseil, "Conseil (H)"},
    {535, ImageRegles, [] { ActionEcran(ActionDescription); }, "R\xE8gles du jeu"},
    {600, ImageScores, [] { ActionEcran(ActionScores); }, "Scores"},
    {665, ImageOptions, [] { ActionEcran(ActionOptions); }, "Options"},
    // Past the abandon button, so that the buttons of old stay where players know them.
    {795, ImageDonne, [] { ActionEcran(ActionDonne); }, "Donne (D)"},
    {860, ImageStatistiques, [] { ActionEcran(ActionStatistiques); }, "Statistiques (S)"},
    {925, ImageAide, [] { ActionEcran(ActionAide); }, "Aide (F1)"},
};
constexpr int XFin = 730;
// Shown only while the game is decided, past the last button: its coming says the game is.
constexpr int XTerminer = 990;

// The game counts as lost; the frame loop shows the time-up picture and empties the table.
void Abandonne() {
    Jeu.TickTempsDepasse = plateforme::MaintenantMs();
    Jeu.TempsDepasse = true;
    // As at a time-out: the clock of an abandoned game does not run on into the next deal.
    Etat.HorlogeActive = false;
    if (Etat.Voyage.CarteAffichee) {
        RemiseAZero();
        QuitteModeVoyage();
    }
    Jeu.NomPartie.clear();
}

bool PartieAbandonnable() {
    return (!Jeu.TempsDepasse && !Jeu.PartieGagnee && !Jeu.NomPartie.empty()) || Etat.Voyage.CarteAffichee;
}

// Until a first game is chosen, an empty table shows where games are chosen: a frame round that
// button, an arrow up to it and a line under it. Gone once the game choice is open.
void ConseilPremierDepart() {
    if (Jeu.JeuDejaChoisi || !Jeu.NomPartie.empty() || Jeu.EcranCourant != AucunEcran || Etat.Voyage.CarteAffichee ||
        !plateforme::SurfacePrete())
        return;
    static const std::string texte =
        "Pour commencer, choisissez un jeu ici\xA0: bouton \xAB\xA0" "Choix du jeu\xA0\xBB (touche N)";
    const int x = Barre[static_cast<int>(RangBarre::ChoixJeu)].x, milieu = x + 24;
    plateforme::DessineRectangle(x - 3, YBarre - 3, x + 50, YBarre + 50, couleurs::Jaune);
    plateforme::DessineRectangle(x - 4, YBarre - 4, x + 51, YBarre + 51, couleurs::Jaune);
    for (int i = 0; i < 9; ++i)
        plateforme::RemplitRectangle(milieu - i, YBarre + 56 + i, milieu + i + 1, YBarre + 57 + i, couleurs::Jaune);
    plateforme::RemplitRectangle(milieu - 2, YBarre + 65, milieu + 3, YBarre + 90, couleurs::Jaune);
    EcritTitre(x - 40, YBarre + 95, couleurs::Jaune, texte, 13);
}

}  // namespace

void DessineBarreOutils() {
    for (const BoutonBarre& b : Barre)
        if (Bouton(b.x, YBarre, b.image, b.bulle)) b.action();
    ConseilPremierDepart();
    if (PartieAbandonnable()) {
        if (Bouton(XFin, YBarre, ImageAbandon, "Abandonner la partie")) ApresConfirmation(Abandonne);
    } else if (Bouton(XFin, YBarre, ImageFermer, "Quitter (Ctrl+Q)")) {
        ActionEcran(ActionQuitter);
    }
    if (PartieDecidee() && Bouton(XTerminer, YBarre, ImageTerminer, "Terminer (T)")) DemandeFin();
}

void CentreBoutonBarre(RangBarre b, int& x, int& y) {
    x = Barre[static_cast<int>(b)].x + 24;
    y = YBarre + 24;
}

bool SurBarreOutils() {
    for (const BoutonBarre& b : Barre)
        if (SurBouton(b.x, YBarre)) return true;
    return SurBouton(XFin, YBarre) || (PartieDecidee() && SurBouton(XTerminer, YBarre));
}
