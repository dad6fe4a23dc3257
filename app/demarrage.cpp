// Start-up order, single-instance rule, activation and closing of the main window, and game start.
#include "app/demarrage.h"

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <limits>

#include "app/donne_gagnable.h"
#include "app/donne_perdue.h"
#include "library/chargement.h"
#include "library/reglages.h"
#include "library/reglages_fenetre.h"
#include "library/remises.h"
#include "library/statistiques.h"
#include "model/niveau.h"
#include "model/trace.h"
#include "model/table.h"
#include "platform/chemins.h"
#include "platform/fenetre.h"
#include "platform/horloge.h"
#include "platform/sons.h"
#include "platform/surface.h"
#include "platform/systeme.h"
#include "render/affichage.h"

namespace {

constexpr int ListeDurees = 10;
constexpr int OptionSansLimite = 4;
const char* const MessageDejaLance = "Merci de ne lancer l'application qu'une seule fois";
const char* const MessageSurface = "Erreur d'initialisation DirectX. Installez Dx 6 minimum et relancez votre ordinateur";

// num / den to the nearest integer, halves to the even one; den > 0. Exact, so that a product
// that is a half in decimals (146.5, 161.5) is treated as one.
int DivisionArrondiePair(std::int64_t num, std::int64_t den) {
    std::int64_t q = num / den;
    std::int64_t r = num % den;
    if (r < 0) {
        r += den;
        --q;
    }
    if (2 * r > den || (2 * r == den && q % 2 != 0)) ++q;
    q = std::clamp<std::int64_t>(q, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    return static_cast<int>(q);
}

// File name without folder and extension, as the game list shows it.
std::string NomDuFichier(const std::string& chemin) {
    const auto separateur = chemin.find_last_of("\\/");
    std::string nom = separateur == std::string::npos ? chemin : chemin.substr(separateur + 1);
    const auto point = nom.rfind('.');
    if (point != std::string::npos && point > 0) nom.erase(point);
    return nom;
}

}  // namespace

int EchelleX(int x) { return DivisionArrondiePair(static_cast<std::int64_t>(x) * 293, 200); }

int EchelleY(int y) { return DivisionArrondiePair(static_cast<std::int64_t>(y) * 323, 300); }

bool VerifieInstanceUnique(bool avecBoite) {
    if (plateforme::PrendVerrouInstance("ARH")) return true;
    // Also on standard error, so that a terminal or a script sees why nothing opened.
    std::fprintf(stderr, "%s\n", MessageDejaLance);
    if (avecBoite && plateforme::InitialiseVideo()) {
        plateforme::BoiteMessage(TitreApplication, MessageDejaLance);
        plateforme::TermineVideo();
    }
    return false;
}

void FormCreate() { Etat.DossierProgramme = plateforme::DossierExecutable(); }

bool DXInitialize() {
    if (plateforme::InitialiseSurface(LargeurSurface, HauteurSurface) && plateforme::SurfacePrete()) return true;
    plateforme::BoiteMessage(TitreApplication, MessageSurface);
    plateforme::FermeFenetre();
    return false;
}

void FormActivate() {
    if (Etat.Active) return;
    if (Jeu.ImageDepart) {
        // The title needs only its own picture: it shows first, and the rest loads behind it.
        ChargeFond(FondTitre);
        DessineFond();
        plateforme::Presente();
        plateforme::PrepareTextes();
        ChargeInterface();
    } else {
        // A game from the command line shows its table at once, with its first frame: the title
        // is never read.
        ChargeInterface();
        ChargeFond(Jeu.NumeroFond);
    }
    Etat.Active = true;
    Jeu.TickImageDepart = plateforme::MaintenantMs();
}

void FormClose() {
    if (plateforme::FenetreOuverte()) EcritReglagesFenetre(plateforme::TailleFenetreActuelle());
    // Leaving with a deal begun loses it, as any other way of leaving it does.
    AbandonneSuiviDonne();
    Quittelejeu();
}

bool Demarre(bool titre) {
    FormCreate();
    if (!plateforme::InitialiseVideo()) {
        plateforme::BoiteMessage(TitreApplication, MessageSurface);
        return false;
    }
    // The first picture's files, and the fonts when it has text, are made ready on workers while
    // the settings are read and the window opens. Not earlier: the video start may fork (the
    // desktop bus library launching a bus), and a child forked while another thread holds a lock
    // can hang for good.
    if (!titre) plateforme::PrepareTextes();
    PrechargeDepart(titre);
    BrancheDonnePerdue();
    InitialiseVariables();
    Jeu.ImageDepart = titre;
    // The settings name the background of a game from the command line.
    if (!titre) PrechargeFondPartie();
    // After the settings: the user folder, named by the text table, holds the window's last size.
    if (!plateforme::OuvreFenetre(TitreApplication, LargeurSurface, HauteurSurface, LitReglagesFenetre())) {
        plateforme::BoiteMessage(TitreApplication, MessageSurface);
        return false;
    }
    // Without an audio device every sound is silent; the game goes on.
    if (!plateforme::InitialiseSon()) {
        Trace("Pas de sortie son");
        std::fputs("Valmorette : aucune sortie son trouvée, le jeu se joue sans le son.\n", stderr);
    }
    if (!DXInitialize()) return false;
    FormActivate();
    return true;
}

bool PartieChoisieDepart(const std::string& chemin) {
    // A file no rule plays is refused while the game in progress is still whole.
    if (!chemin.empty() && !NiveauJouable(chemin)) return false;
    RemiseAZero();
    const std::int32_t typesAvant = Niveau.CartesTypes;
    switch (Jeu.OptionDuree) {
        case 1: Jeu.LimiteTemps = 2; break;
        case 2: Jeu.LimiteTemps = 5; break;
        case 3: Jeu.LimiteTemps = 10; break;
        case 4: Jeu.LimiteTemps = 3600; break;
        default: break;
    }
    if (Jeu.DonnesGagnables && !Etat.Donne.Demande && !chemin.empty()) ChoisitDonneGagnable(chemin);
    // A refused level leaves no game running on an empty table.
    if (chemin.empty() || !ChargeNiveau(chemin)) {
        Jeu.NomPartie.clear();
        Etat.Donne.Demande = false;
        Etat.Donne.Differee = false;
        return false;
    }
    if (Niveau.CartesTypes != typesAvant) ChargeCartes(Niveau.CartesTypes);
    EchelonneTable();
    Etat.Donne.Niveau = chemin;
    Etat.Donne.NomJeu = Jeu.NomPartie;
    CommenceSuiviDonne();
    return true;
}

void EchelonneTable() {
    // Records that do not exist are scaled too: no position of the design space stays unscaled.
    for (int p = 1; p <= NbPlaces; ++p) {
        Emplacements[p].PositionX = EchelleX(Emplacements[p].PositionX);
        Emplacements[p].PositionY = EchelleY(Emplacements[p].PositionY);
    }
    for (int s = 1; s <= NbSabots; ++s) {
        Sabots[s].PositionX = EchelleX(Sabots[s].PositionX);
        Sabots[s].PositionY = EchelleY(Sabots[s].PositionY);
    }
}

bool DemarrePartieFichier(const std::string& chemin) {
    if (!NiveauJouable(chemin)) return false;
    // Nobody chose a duration for it: a game started this way has no time limit.
    Jeu.OptionDuree = OptionSansLimite;
    Listes[ListeDurees].Selection = OptionSansLimite;
    Jeu.NomPartie = NomDuFichier(chemin);
    if (!PartieChoisieDepart(chemin)) return false;
    RemiseCompteurs();
    return true;
}
