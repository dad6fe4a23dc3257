// Reader and writer of the window settings file, apart from the settings file that other versions also read.
#include "library/reglages_fenetre.h"

#include <string>

#include "library/avertissement.h"
#include "library/dossiers.h"
#include "model/table.h"
#include "platform/fichiers.h"
#include "platform/ini.h"

namespace {

// CFG\fenetre.ini, an INI file of one section:
//   [Fenetre]
//   Largeur=<window width in pixels, 1..16384>
//   Hauteur=<window height in pixels, 1..16384>
//   PleinEcran=<1 when the window filled the screen, else 0>
// The size is the window's outside full screen. A missing or out-of-range value reads as the default.
constexpr const char* Section = "Fenetre";
constexpr int CoteMax = 16384;

std::string Chemin() { return DossierUtilisateur() + "CFG\\fenetre.ini"; }

int Cote(const plateforme::FichierIni& ini, const char* cle) {
    const int v = ini.LitEntier(Section, cle, 0);
    return v >= 1 && v <= CoteMax ? v : 0;
}

}  // namespace

plateforme::TailleFenetre LitReglagesFenetre() {
    plateforme::TailleFenetre taille;
    if (DossierUtilisateur().empty()) return taille;
    const plateforme::FichierIni ini(Chemin());
    taille.largeur = Cote(ini, "Largeur");
    taille.hauteur = Cote(ini, "Hauteur");
    if (taille.largeur == 0 || taille.hauteur == 0) taille.largeur = taille.hauteur = 0;
    taille.pleinEcran = ini.LitBooleen(Section, "PleinEcran", false);
    return taille;
}

bool EcritReglagesFenetre(const plateforme::TailleFenetre& taille) {
    if (!Etat.DossiersUtilisateurPrets || DossierUtilisateur().empty()) return false;
    const std::string chemin = Chemin();
    plateforme::FichierIni ini(chemin);
    // A file that cannot be read, or without the section this file always has, is not replaced.
    const bool present = plateforme::FichierExiste(chemin);
    if (present && !ini.ASection(Section)) {
        Avertit("Taille de la fen\xEAtre non enregistr\xE9" "e : le fichier illisible " + chemin + " est gard\xE9 tel quel");
        return false;
    }
    ini.EcritEntier(Section, "Largeur", taille.largeur);
    ini.EcritEntier(Section, "Hauteur", taille.hauteur);
    ini.EcritBooleen(Section, "PleinEcran", taille.pleinEcran);
    if (ini.Enregistre()) return true;
    Avertit("Taille de la fen\xEAtre non enregistr\xE9" "e : impossible d'\xE9" "crire " + chemin);
    return false;
}
