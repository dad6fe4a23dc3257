// Reads a level file into the level header, the stocks and the places, once every value is known
// to be within the bounds the rest of the engine indexes with.
#include "model/niveau.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/cles_niveau.h"
#include "model/donne.h"
#include "model/message.h"
#include "model/table.h"
#include "model/trace.h"
#include "platform/encodage.h"
#include "platform/ini.h"
#include "platform/systeme.h"

namespace {

const std::string Entete = "LEVEL DATA";

std::string NomSabot(int k) { return "SABOT " + std::to_string(k); }
std::string NomPlace(int k) { return "PLACE " + std::to_string(k); }

const TCleNiveau& CleEntete(std::string_view nom) { return Cle(ClesEntete, nom); }
const TCleNiveau& CleSabot(std::string_view nom) { return Cle(ClesSabot, nom); }
const TCleNiveau& ClePlace(std::string_view nom) { return Cle(ClesPlace, nom); }

// Values are checked before they are read: a missing or malformed one takes its default, which
// the table keeps in bounds.
std::int32_t Entier(const plateforme::FichierIni& ini, const std::string& section, const TCleNiveau& cle) {
    return ini.LitEntier(section, cle.nom, cle.defaut);
}

bool Booleen(const plateforme::FichierIni& ini, const std::string& section, const TCleNiveau& cle) {
    return ini.LitBooleen(section, cle.nom, cle.defaut != 0);
}

// The first value of the file out of its bounds, said with its section and line; none when every
// value is one the game plays. Booleans are read as integers, any of which means true or false.
template <std::size_t N>
std::optional<std::string> HorsBornes(const plateforme::FichierIni& ini, const std::string& section,
                                      const TCleNiveau (&cles)[N]) {
    for (const TCleNiveau& cle : cles) {
        if (cle.sorte != SorteCle::Entier) continue;
        const std::int32_t valeur = Entier(ini, section, cle);
        if (DansBornes(cle, valeur)) continue;
        return "[" + section + "] ligne " + std::to_string(ini.Ligne(section, cle.nom)) + " : " +
               TexteHorsBornes(cle, valeur);
    }
    return std::nullopt;
}

std::optional<std::string> PremiereValeurHorsBornes(const plateforme::FichierIni& ini) {
    if (auto fautif = HorsBornes(ini, Entete, ClesEntete)) return fautif;
    for (int k = 1; k <= NbSabots; ++k)
        if (auto fautif = HorsBornes(ini, NomSabot(k), ClesSabot)) return fautif;
    for (int k = 1; k <= NbPlaces; ++k)
        if (auto fautif = HorsBornes(ini, NomPlace(k), ClesPlace)) return fautif;
    return std::nullopt;
}

// A level with a value no rule plays is refused whole, the game in progress untouched.
bool ValeursJouables(const plateforme::FichierIni& ini, const std::string& chemin) {
    const auto fautif = PremiereValeurHorsBornes(ini);
    if (!fautif) return true;
    const std::string message = plateforme::Utf8VersCp1252("Niveau refusé : ") + chemin + " : " +
                                plateforme::Utf8VersCp1252(*fautif);
    Trace(message);
    AfficheMessageJeu(message);
    return false;
}

void LitEntete(const plateforme::FichierIni& ini) {
    const auto& s = Entete;
    ini.LitChaine(s, "Niveau Creation Date", "");
    Niveau.Famille = Entier(ini, s, CleEntete("Famille"));
    Niveau.Memoiretype = Entier(ini, s, CleEntete("Memoiretype"));
    Niveau.SommeValue = Entier(ini, s, CleEntete("SommeValue"));
    Niveau.Alterne = Entier(ini, s, CleEntete("Alterne"));
    Niveau.CartesTypes = Entier(ini, s, CleEntete("CartesTypes"));
}

void LitSabot(const plateforme::FichierIni& ini, int k) {
    const std::string s = NomSabot(k);
    TSabot& sabot = Sabots[k];
    sabot.Existe = Booleen(ini, s, CleSabot("Existe"));
    sabot.Carteretoune = Entier(ini, s, CleSabot("Carteretoune"));
    sabot.PositionX = Entier(ini, s, CleSabot("PositionX"));
    sabot.PositionY = Entier(ini, s, CleSabot("PositionY"));
    sabot.Largeur = Entier(ini, s, CleSabot("Largeur"));
    sabot.Hauteur = Entier(ini, s, CleSabot("Hauteur"));
    sabot.NombredeTour = Entier(ini, s, CleSabot("NombredeTour"));
    sabot.Forme = Entier(ini, s, CleSabot("Forme"));
}

void LitPlace(const plateforme::FichierIni& ini, int k) {
    const std::string s = NomPlace(k);
    TEmplacement& e = Emplacements[k];
    e.Existe = Booleen(ini, s, ClePlace("Existe"));
    e.Clickable = Booleen(ini, s, ClePlace("Clickable"));
    e.PositionX = Entier(ini, s, ClePlace("PositionX"));
    e.PositionY = Entier(ini, s, ClePlace("PositionY"));
    e.Largeur = Entier(ini, s, ClePlace("Largeur"));
    e.Hauteur = Entier(ini, s, ClePlace("Hauteur"));
    e.CartesCachees = Booleen(ini, s, ClePlace("CartesCachees"));
    e.Visible = Booleen(ini, s, ClePlace("Visible"));
    e.CartesMax = Entier(ini, s, ClePlace("CartesMax"));
    e.NbCartes = Entier(ini, s, ClePlace("NbCartes"));
    e.Sens = Entier(ini, s, ClePlace("Sens"));
    e.Preums = Entier(ini, s, ClePlace("Preums"));
    e.Recois = Entier(ini, s, ClePlace("Recois"));
    e.Mode = Entier(ini, s, ClePlace("Mode"));
    e.PeuSaisirPaquet = Booleen(ini, s, ClePlace("PeuSaisirPaquet"));
    e.Ecart = Entier(ini, s, ClePlace("Ecart"));
    e.LastCartePX = Entier(ini, s, ClePlace("LastCartePX"));
    e.LastCartePY = Entier(ini, s, ClePlace("LastCartePY"));
}

// The optional rules: a file without them plays as it always has.
TReglesNiveau LitRegles(const plateforme::FichierIni& ini) {
    TReglesNiveau r;
    r.PairesDeTreize = Booleen(ini, Entete, CleEntete("PairesDeTreize"));
    r.Victoire = Entier(ini, Entete, CleEntete("Victoire"));
    r.AsAuxFondations = Booleen(ini, Entete, CleEntete("AsAuxFondations"));
    r.RoisDessous = Booleen(ini, Entete, CleEntete("RoisDessous"));
    r.MelangeCommun = Booleen(ini, Entete, CleEntete("MelangeCommun"));
    r.TalonUnique = Booleen(ini, Entete, CleEntete("TalonUnique"));
    r.DepartsAuxFondations = Booleen(ini, Entete, CleEntete("DepartsAuxFondations"));
    r.Horloge = Entier(ini, Entete, CleEntete("Horloge"));
    r.PairesVoisines = Entier(ini, Entete, CleEntete("PairesVoisines"));
    r.Bec = Booleen(ini, Entete, CleEntete("Bec"));
    for (int k = 1; k <= NbSabots; ++k) {
        const std::string s = NomSabot(k);
        TRegleSabot& regle = r.Sabots[k];
        regle.DonneRangee = Entier(ini, s, CleSabot("DonneRangee"));
        regle.RetourneSur = Entier(ini, s, CleSabot("RetourneSur"));
        regle.Redonne = Entier(ini, s, CleSabot("Redonne"));
        regle.JoueChaqueCarte = Booleen(ini, s, CleSabot("JoueChaqueCarte"));
        regle.DonneDepuis = Entier(ini, s, CleSabot("DonneDepuis"));
    }
    for (int k = 1; k <= NbPlaces; ++k) {
        const std::string s = NomPlace(k);
        TReglePlace& regle = r.Places[k];
        regle.Saisie = Entier(ini, s, ClePlace("Saisie"));
        regle.Boucle = Booleen(ini, s, ClePlace("Boucle"));
        regle.SuiteComplete = Booleen(ini, s, ClePlace("SuiteComplete"));
        regle.Base = Entier(ini, s, ClePlace("Base"));
        regle.NbCachees = Entier(ini, s, ClePlace("NbCachees"));
        regle.DefausseBasse = Booleen(ini, s, ClePlace("DefausseBasse"));
        regle.RempliePar = Entier(ini, s, ClePlace("RempliePar"));
        regle.Pas = Entier(ini, s, ClePlace("Pas"));
        regle.DuTalon = Booleen(ini, s, ClePlace("DuTalon"));
    }
    return r;
}

}  // namespace

bool NiveauJouable(const std::string& chemin) { return ValeursJouables(plateforme::FichierIni(chemin), chemin); }

bool ChargeNiveau(const std::string& chemin) {
    if (chemin.empty()) {
        plateforme::BoiteMessage("Valmorette", plateforme::Utf8VersCp1252("Spécifier un Nom pour le Niveau"));
        return false;
    }
    {
        const plateforme::FichierIni ini(chemin);
        Trace(ini.Existe() ? plateforme::Utf8VersCp1252("Niveau Trouvé Chargement...") : "Niveau INTROUVABLE");
        Trace("Chargement de" + chemin);
        if (!ValeursJouables(ini, chemin)) return false;
        LitEntete(ini);
        ReglesNiveau = LitRegles(ini);
        for (int k = 1; k <= NbSabots; ++k) LitSabot(ini, k);
        for (int k = 1; k <= NbPlaces; ++k) LitPlace(ini, k);
    }
    Trace("Niveau " + chemin + plateforme::Utf8VersCp1252(" Chargé......."));
    // A deal waiting for a winnable number holds the table as a deal does: nothing can be played yet.
    if (Etat.Donne.Differee) {
        Jeu.DonneEnCours = true;
        return true;
    }
    Creationdepartie();
    return true;
}

std::optional<TReglesNiveau> LitReglesNiveau(const std::string& chemin) {
    const plateforme::FichierIni ini(chemin);
    if (!ini.Existe() || PremiereValeurHorsBornes(ini)) return std::nullopt;
    return LitRegles(ini);
}
