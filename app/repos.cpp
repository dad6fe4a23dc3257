// The game's rest: frames tick only while something moves, so the program sleeps when nothing does.
#include "app/repos.h"

#include <algorithm>

#include "model/table.h"
#include "platform/horloge.h"
#include "render/bulle.h"
#include "screens/ecrans.h"

namespace {

constexpr int ImagesApresEntree = 3;
constexpr std::uint32_t DureeImageDepart = 4000;
constexpr std::uint32_t DureeMessage = 1500;
constexpr std::uint32_t DureeConseil = 1500;

int imagesDeSuite = 0;
bool boutonTenu = false;
bool sansRepos = false;

// Milliseconds until the frame that sees `duree` passed since `debut` (the checks are strict);
// 0 once it is due.
std::uint32_t Jusqua(std::uint32_t maintenant, std::uint32_t debut, std::uint32_t duree) {
    const std::uint32_t ecoule = maintenant - debut;
    return ecoule > duree ? 0 : duree + 1 - ecoule;
}

bool QuelqueChoseBouge() {
    return sansRepos || boutonTenu || imagesDeSuite > 0 || Jeu.DonneEnCours || VolCarte.EnVol || EnAttente.Actif ||
           Jeu.PartieGagnee != Jeu.ScoreEnregistre || Jeu.TempsDepasse || Jeu.AfficheFPS || Etat.EtatClic == 1;
}

}  // namespace

void NoteEntree() { imagesDeSuite = ImagesApresEntree; }

void NoteBoutonTenu(bool tenu) { boutonTenu = tenu; }

void NoteImage(bool changee) {
    if (imagesDeSuite > 0) --imagesDeSuite;
    if (changee) imagesDeSuite = std::max(imagesDeSuite, 1);
}

BesoinImages ImagesNecessaires() {
    BesoinImages besoin;
    if (QuelqueChoseBouge()) {
        besoin.continu = true;
        return besoin;
    }
    const std::uint32_t maintenant = plateforme::MaintenantMs();
    std::uint32_t delai = UINT32_MAX;
    if (Jeu.ImageDepart) delai = std::min(delai, Jusqua(maintenant, Jeu.TickImageDepart, DureeImageDepart));
    if (Etat.Message.Actif) delai = std::min(delai, Jusqua(maintenant, Etat.Message.Debut, DureeMessage));
    if (EtatConseil.ConseilVisible) delai = std::min(delai, Jusqua(maintenant, EtatConseil.Tick, DureeConseil));
    if (std::uint32_t bulle = 0; BulleAttendue(bulle)) delai = std::min(delai, bulle);
    if (delai == 0) besoin.continu = true;
    else if (delai != UINT32_MAX) besoin.delaiMs = delai;
    return besoin;
}

void ImagesSansRepos() { sansRepos = true; }

bool ClignotementVisible() {
    // Under the title picture the map is not drawn yet.
    const bool carte = Etat.Voyage.CarteAffichee && !Jeu.ImageDepart;
    return carte || Jeu.EcranCourant == EcranJoueur || Jeu.EcranCourant == EcranDonne;
}
