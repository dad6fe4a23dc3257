// The screen pass: the open screen, the toolbar, then the end of the press they shared.
#include "screens/ecrans.h"

#include "model/table.h"
#include "render/bulle.h"
#include "render/cibles.h"
#include "render/widgets.h"
#include "screens/ecrans_internes.h"

namespace {

struct EcranDessine {
    int numero;
    void (*dessine)();
};

constexpr EcranDessine Ecrans[] = {
    {EcranChoixJeu, DessineEcranChoixJeu},
    {EcranFavoris, DessineEcranFavoris},
    {EcranOptions, DessineEcranOptions},
    {EcranScores, DessineEcranScores},
    {EcranDescription, DessineEcranDescription},
    {EcranJoueur, DessineEcranJoueur},
    {EcranSauvegardes, DessineEcranSauvegardes},
    {EcranQuitter, DessineEcranQuitter},
    {EcranDonne, DessineEcranDonne},
    {EcranStatistiques, DessineEcranStatistiques},
    {EcranAide, DessineEcranAide},
};

}  // namespace

void CadreEcran(const std::string& titre) {
    AfficheFenetre();
    EcritTitreCentre(135, titre);
}

void GereEcran(int n) {
    Jeu.SurWidget = false;
    Etat.DefilementDemande = false;
    VideCiblesEcran();
    OublieListeSurvolee();
    for (const EcranDessine& e : Ecrans)
        if (e.numero == n) e.dessine();
    // The toolbar is drawn last: it lies over the open screen and the table.
    DessineBarreOutils();
    DessineBulle();
    if (Jeu.SurWidget) Jeu.FormeCurseur = CurseurMain;
    if (Etat.EtatClic == 1 && !Etat.DefilementDemande) Etat.EtatClic = 0;
}
