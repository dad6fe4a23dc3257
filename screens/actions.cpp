// The numbered actions of the toolbar and of the screens' buttons.
#include <charconv>
#include <functional>
#include <string>

#include "library/chargement.h"
#include "library/dossiers.h"
#include "library/listes.h"
#include "library/outils_chargement.h"
#include "library/partie.h"
#include "library/remises.h"
#include "library/textes.h"
#include "library/voyage.h"
#include "model/historique.h"
#include "model/message.h"
#include "model/niveau.h"
#include "model/score.h"
#include "model/table.h"
#include "model/trace.h"
#include "platform/fenetre.h"
#include "platform/fichiers.h"
#include "screens/ecrans.h"
#include "screens/ecrans_internes.h"

namespace {

constexpr int TexteDonneInvalide = 245;

constexpr int ListeCategories = 1;
constexpr int ListeJeux = 2;
constexpr int ListeFavoris = 3;
constexpr int ListeDurees = 10;
const std::string CategorieVoyage = "AAAVOYAGE";

// The next screen of a toolbar button: with a screen open the press only closes it.
void BasculeEcran(int ecran) {
    if (Jeu.EcranCourant != AucunEcran) {
        Jeu.EcranCourant = AucunEcran;
        return;
    }
    Jeu.EcranCourant = ecran;
    Trace("Ouverture de l'\xE9" "cran " + std::to_string(ecran));
}

// A won game whose card shower was never acknowledged by a press on the table would lose its
// score when the table goes; it is recorded first, as that press would have.
void EnregistreVictoireEnAttente() {
    if (!Jeu.PartieGagnee || Jeu.ScoreEnregistre) return;
    Jeu.ScoreEnregistre = true;
    Etat.HorlogeActive = false;
    CalculeScore();
    Jeu.NomPartie.clear();
}

void OuvreChoixJeu() {
    if (Jeu.EcranCourant != AucunEcran) {
        Jeu.EcranCourant = AucunEcran;
        return;
    }
    TListe& categories = Listes[ListeCategories];
    if (categories.Selection <= 0) categories.Selection = 1;
    Jeu.EcranCourant = EcranChoixJeu;
    Jeu.Categorie = ElementChoisi(ListeCategories);
    Trace("rep selection\xE9 : " + Jeu.Categorie + " Index: " + std::to_string(categories.Selection));
    ChargeListeJeux();
}

bool ModeVoyage() { return Etat.Voyage.CarteAffichee || Etat.Voyage.PartieEnCours; }

// Starts the game `nom` from its level file, the way the game list and the favourites do, with
// duration option `duree` (0: the option of the last game). A file that is not there, or that no
// rule plays, starts nothing and leaves the game or the journey in progress as it was.
void LanceJeu(const std::string& chemin, const std::string& nom, int duree = 0) {
    if (!plateforme::FichierExiste(chemin)) {
        Trace("Niveau INTROUVABLE " + chemin);
        return;
    }
    if (!NiveauJouable(chemin)) return;
    if (ModeVoyage()) {
        QuitteModeVoyage();
        Jeu.Categorie = ElementChoisi(ListeCategories);
    }
    if (duree > 0) Jeu.OptionDuree = duree;
    EnregistreVictoireEnAttente();
    RemiseCompteurs();
    Jeu.NomPartie = nom;
    if (PartieChoisieDepart(chemin)) RemiseCompteurs();
}

void JoueJeuChoisi() {
    Jeu.EcranCourant = AucunEcran;
    // During a journey the category in use is the journey's: the one chosen in the list is played.
    const std::string categorie = ModeVoyage() ? ElementChoisi(ListeCategories) : Jeu.Categorie;
    if (categorie == CategorieVoyage) {
        QuitteModeVoyage();
        Jeu.Categorie = categorie;
        // A journey that cannot start leaves the game in progress as it was.
        const std::string voyage = ElementChoisi(ListeJeux);
        EnregistreVictoireEnAttente();
        DebutVoyage(voyage);
        return;
    }
    const std::string nom = ElementChoisi(ListeJeux);
    LanceJeu(Etat.DossierProgramme + "BIN\\" + categorie + "\\" + nom + ".qdr", nom, Listes[ListeDurees].Selection);
}

void JoueFavori() {
    Jeu.EcranCourant = AucunEcran;
    // Favourites are found in the default category, which holds every game; a name read from
    // the settings file must stay a file of that folder.
    const std::string nom = ElementChoisi(ListeFavoris);
    if (!NomSansDossier(nom)) {
        Trace("Favori invalide : " + nom);
        return;
    }
    LanceJeu(Etat.DossierProgramme + "bin\\" + Tx(TexteTousLesJeux) + "\\" + nom + ".qdr", nom);
}

// What the statistics screen shows, in the log, for whoever follows the game without seeing it.
void TraceStatistiques() {
    const TStatJeu& e = Etat.Statistiques.Ensemble;
    std::string ligne = "Statistiques affich\xE9" "es : ensemble " + std::to_string(e.Jouees) + " jou\xE9" "es " +
                        std::to_string(e.Gagnees) + " gagn\xE9" "es";
    if (const TStatJeu* j = StatJeu(Etat.Statistiques, Etat.Donne.NomJeu))
        ligne += " ; " + Etat.Donne.NomJeu + " " + std::to_string(j->Jouees) + " jou\xE9" "es " +
                 std::to_string(j->Gagnees) + " gagn\xE9" "es";
    Trace(ligne);
}

// What a yes on the confirmation screen does; empty while it asks whether to quit.
std::function<void()> apresOui;

// The table stays as it is until the player says yes: a no goes back to the game.
void OuvreQuitter() {
    apresOui = nullptr;
    BasculeEcran(EcranQuitter);
}

void Quitte() {
    EnregistreVictoireEnAttente();
    Jeu.NomPartie.clear();
    RemiseAZero();
    if (Etat.Voyage.CarteAffichee || Etat.Voyage.PartieEnCours) QuitteModeVoyage();
    plateforme::DemandeFermeture();
}

void Confirme() {
    Jeu.EcranCourant = AucunEcran;
    if (!apresOui) return Quitte();
    const std::function<void()> action = std::move(apresOui);
    apresOui = nullptr;
    action();
}

// A game with moves that are neither won nor lost yet.
bool PartieEngagee() {
    return !Jeu.NomPartie.empty() && !Jeu.PartieGagnee && !Jeu.TempsDepasse && CoupsJoues() > 0;
}

}  // namespace

bool LanceDonneNumero(std::uint32_t numero) {
    // Copies: starting the game resets what they are read from.
    const std::string chemin = Etat.Donne.Niveau;
    const std::string nom = Etat.Donne.NomJeu;
    if (chemin.empty() || nom.empty() || Etat.Voyage.CarteAffichee || Etat.Voyage.PartieEnCours) {
        AfficheMessageJeu(Tx(TexteAucuneDonneARejouer));
        return false;
    }
    Jeu.EcranCourant = AucunEcran;
    Etat.Donne.Demande = true;
    Etat.Donne.NumeroDemande = numero;
    LanceJeu(chemin, nom);
    Etat.Donne.Demande = false;
    return !Jeu.NomPartie.empty() && Etat.Donne.Connu && Etat.Donne.Numero == numero;
}

void RejoueDonne() {
    if (!Etat.Donne.Connu) {
        AfficheMessageJeu(Tx(TexteAucuneDonneARejouer));
        return;
    }
    LanceDonneNumero(Etat.Donne.Numero);
}

void JoueDonneSaisie() {
    std::uint32_t numero = 0;
    const std::string& s = Etat.Donne.Saisie;
    const auto [fin, ec] = std::from_chars(s.data(), s.data() + s.size(), numero);
    if (s.empty() || ec != std::errc{} || fin != s.data() + s.size()) {
        AfficheMessageJeu(Tx(TexteDonneInvalide));
        return;
    }
    LanceDonneNumero(numero);
}

const std::string& ElementChoisi(int a) { return LigneListe(a, Listes[a].Selection); }

void QuitteModeVoyage() {
    Etat.Voyage.CarteAffichee = 0;
    Etat.Voyage.PartieEnCours = 0;
}

bool QuestionAbandon() { return static_cast<bool>(apresOui); }

void ApresConfirmation(std::function<void()> action) {
    if (!PartieEngagee()) return action();
    apresOui = std::move(action);
    Jeu.EcranCourant = EcranQuitter;
    Trace("Confirmation demand\xE9" "e avant d'abandonner la partie en cours");
}

void QuitteApresConfirmation() { ApresConfirmation(Quitte); }

void ActionEcran(Action code) {
    switch (code) {
        case ActionChoixJeu: OuvreChoixJeu(); break;
        case ActionFavoris:
        case ActionOptions:
        case ActionScores:
        case ActionDescription:
        case ActionJoueur:
        case ActionSauvegardes:
        case ActionDonne: BasculeEcran(code); break;
        case ActionStatistiques:
            BasculeEcran(code);
            if (Jeu.EcranCourant == EcranStatistiques) TraceStatistiques();
            break;
        // The help opens over whatever screen is open, and closes as the others do.
        case ActionAide:
            Jeu.EcranCourant = Jeu.EcranCourant == EcranAide ? AucunEcran : EcranAide;
            if (Jeu.EcranCourant == EcranAide) Trace("Ouverture de l'aide");
            break;
        case ActionAjouteFavori: AjouteFavori(); break;
        case ActionJoueJeuChoisi: ApresConfirmation(JoueJeuChoisi); break;
        case ActionRetireFavori: SupprimeElement(ListeFavoris); break;
        case ActionJoueFavori: ApresConfirmation(JoueFavori); break;
        case ActionFerme: Jeu.EcranCourant = AucunEcran; break;
        case ActionNon:
            apresOui = nullptr;
            Jeu.EcranCourant = AucunEcran;
            break;
        case ActionQuitter: OuvreQuitter(); break;
        case ActionOui: Confirme(); break;
        default: Trace("Action d'\xE9" "cran inconnue : " + std::to_string(code)); break;
    }
}
