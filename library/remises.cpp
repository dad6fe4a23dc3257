// Resets of the table and of the per-game counters, shared by game start, saves and journeys.
#include "library/remises.h"

#include "library/chargement.h"
#include "library/description.h"
#include "library/listes.h"
#include "library/statistiques.h"
#include "model/codes_niveau.h"
#include "model/familles.h"
#include "model/score.h"
#include "model/table.h"

void RemiseAZero() {
    // The table goes: a deal begun and not finished counts as lost.
    AbandonneSuiviDonne();
    LargeurCarte = 71;
    HauteurCarte = 101;
    Etat.Zoom = 1000;
    Etat.TableZoomee = false;
    ViderPaquet();
    for (int k = 1; k <= NbPlaces; ++k) ViderEmplacement(k);
    for (int k = 1; k <= NbSabots; ++k) ViderSabot(k);
    Coup = TCoup{};
    // A flight still under way would land on the emptied table.
    VolCarte.EnVol = false;

    Jeu.PartieGagnee = false;
    Jeu.TempsDepasse = false;
    Jeu.DonneEnCours = false;
    Etat.Donne.Differee = false;
    // The clock starts again when the next deal ends; time spent dealing is not the player's.
    Etat.HorlogeActive = false;
    Jeu.ScoreEnregistre = false;
    Jeu.NbCoups = 0;
    Jeu.CoupCourant = 0;
    Jeu.CoupAArchiver = false;
    Jeu.EnvoisAttendus = false;
    Jeu.FinEnCours = false;
    Jeu.TexteStatut.clear();
    Jeu.FormeCurseur = CurseurFleche;
    Jeu.LimiteTemps = 2;

    ChargeFond(Etat.Voyage.PartieEnCours ? Etat.Voyage.Fond : Jeu.NumeroFond);
    VideListe(6);
}

void RemiseCompteurs() {
    Etat.Voyage.Arrive = 0;
    Etat.Voyage.SansArgent = 0;
    Jeu.ModeImport = 0;
    Jeu.ModeClic = ModeClicAucun;
    Etat.EtatClic = 0;

    TempsEcoule = TTempsEcoule{};
    EcritTempsEcoule();
    Jeu.NbRetours = 0;
    Jeu.Score = 0;
    EnAttente = TEnAttente{};
    EtatConseil = TEtatConseil{};

    PreparationFamille();
    const int type = Niveau.Memoiretype;
    if (type >= MemoireMemeRang && type <= MemoireNoiresMemeRang)
        Niveau.TailleGroupe = 2;
    else if (type == MemoireCarre)
        Niveau.TailleGroupe = 4;
    else if (type >= MemoireCouleurPremier && type <= MemoireCouleurDernier)
        Niveau.TailleGroupe = type - 2;
    Niveau.Compteur = 0;

    // Before Alterne is cleared: the description tells which columns were dealt alternately.
    DecritJeu();
    Niveau.Alterne = 0;
}
