// Screen 6, the player: head picture, name typed on the keyboard, picture imports.
#include <string>

#include "library/chargement.h"
#include "library/dossiers.h"
#include "library/listes.h"
#include "library/photo.h"
#include "model/message.h"
#include "model/table.h"
#include "render/couleurs.h"
#include "render/widgets.h"
#include "screens/ecrans.h"
#include "screens/ecrans_internes.h"

namespace {

constexpr int TexteTeteSupprimee = 57;
constexpr int TexteTitre = 78;
constexpr int TexteChoisisTete = 79;
constexpr int TexteVotreNom = 80;
constexpr int TexteImporterPhoto = 81;
constexpr int TexteImporterFond = 82;

constexpr int ListeDesTetes = 8;

void SupprimeTete() {
    if (SupprimeFichierUtilisateur("TETE", ElementChoisi(ListeDesTetes), ".bmp"))
        AfficheMessageJeu(Tx(TexteTeteSupprimee));
    SupprimeElement(ListeDesTetes);
}

}  // namespace

void DessineEcranJoueur() {
    CadreEcran(Tx(TexteTitre));
    if (ListeChoix(ListeDesTetes, 200, 180)) ChargeTete(ElementChoisi(ListeDesTetes));
    BoutonsDefilement(ListeDesTetes, 140, 180, 140, 260);
    AfficheTete(400, 200, 90);
    EcritTexte(190, 165, couleurs::Jaune, Tx(TexteChoisisTete));
    // The heads that ship with the game cannot be deleted, however many there are.
    if (Listes[ListeDesTetes].Selection > Etat.TetesLivrees && Bouton(570, 260, ImageSupprimer, "Supprimer la t\xEAte")) SupprimeTete();

    EcritTexte(190, 330, couleurs::Jaune, Tx(TexteVotreNom));
    static std::string nom;  // reused: the blinking line costs no allocation once grown
    nom.assign(Jeu.NomEnSaisie);
    nom += Etat.PhaseClignotement ? '-' : ' ';
    EcritTexte(190, 350, couleurs::Blanc, nom);

    if (Bouton(140, 380, ImageImporter, "Importer une photo")) ImportePhoto(1);
    EcritTexte(190, 400, couleurs::Jaune, Tx(TexteImporterPhoto));
    if (Bouton(140, 435, ImageImporter, "Importer une photo")) ImportePhoto(2);
    EcritTexte(190, 455, couleurs::Jaune, Tx(TexteImporterFond));
    if (Bouton(570, 435, ImageFermer, "Fermer (\xC9" "chap)")) {
        Jeu.NomJoueur = Jeu.NomEnSaisie;
        Jeu.EcranCourant = AucunEcran;
    }
}
