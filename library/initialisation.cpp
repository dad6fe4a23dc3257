// Start-up: texts, the player's folders and settings, the ten lists, the table reset.
#include <string>

#include "library/chargement.h"
#include "library/dossiers.h"
#include "library/listes.h"
#include "library/voyage.h"
#include "library/reglages.h"
#include "library/statistiques.h"
#include "library/remises.h"
#include "library/textes.h"
#include "model/hasard.h"
#include "model/table.h"
#include "model/trace.h"
#include "platform/encodage.h"
#include "platform/fichiers.h"
#include "platform/horloge.h"

namespace {

struct FormatListe {
    int lignes;
    int largeur;
};
// Visible rows and width of lists 1..11: each ends within the frame of the screen that shows it,
// but the rules' and the help's, whose lines are cut to their width counted in characters.
constexpr FormatListe FormatsListes[NbListes] = {{11, 105}, {11, 220}, {11, 440}, {5, 150},  {11, 430}, {11, 700},
                                                  {5, 150},  {5, 200},  {8, 440},  {11, 105}, {11, 700}};

void InitialiseListes() {
    for (int a = 1; a <= NbListes; ++a) {
        TListe& l = Listes[a];
        l = TListe{};
        l.X = 1;
        l.Y = 1;
        l.Decalage = 0;
        l.Nombre = 1;
        l.Selection = -1;
        l.Lignes = FormatsListes[a - 1].lignes;
        l.Largeur = FormatsListes[a - 1].largeur;
    }
}

// List 1: the sub-folders of bin\, in name order, in upper case.
void ListeCategories() {
    const std::string dossier = Etat.DossierProgramme + "bin\\";
    const auto noms = plateforme::ListeDossier(dossier, "*", plateforme::SorteEntree::Dossiers);
    if (!noms) {
        Trace("Je peux pas ouvrir le repertoire " + dossier);
        return;
    }
    for (const std::string& nom : *noms)
        if (!nom.empty() && nom.front() != '.') AjouteLigne(1, plateforme::MajusculesCp1252(nom));
}

}  // namespace

void InitialiseVariables() {
    Jeu.PartieGagnee = false;
    Jeu.TempsDepasse = false;
    Etat.Voyage.PartieEnCours = 0;
    Jeu.SonActif = true;
    Jeu.MusiqueActive = true;
    Jeu.BoutonDroitActif = true;
    Jeu.InterrupteurReserve = true;
    Niveau.CartesTypes = 1;
    Jeu.Categorie.clear();
    Jeu.NomPartie.clear();
    Jeu.ImageDepart = true;

    Trace("initialisation des variable...");
    // Journeys draw their map before any deal has reseeded the generator: seeded here from the
    // start-up clock (or the seed asked for), each run draws journeys of its own.
    FixeEtatHasard(plateforme::GrainePlateforme());
    ChargeCommentaires();
    Chargepays();
    Premierlancement();

    InitialiseListes();
    ChargeFavoris();
    ChargeStatistiques();
    RemiseAZero();
    Jeu.NomEnSaisie = Jeu.NomJoueur;

    ListeCategories();
    ListeFonds();
    ListeDos();
    ListeSauvegardes();
    ChargeDos(Jeu.NumeroDos);

    Jeu.Categorie = Tx(TexteTousLesJeux);
    ChargeListeJeux();
    if (!plateforme::DossierExiste(Etat.DossierProgramme + "bin\\" + Jeu.Categorie))
        Trace("Je peux pas ouvrir le repertoire par defaut");

    Etat.Voyage.CarteAffichee = 0;
    ListeTetes();
    ChargeAide();
}
