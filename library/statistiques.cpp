// Reader and writer of the statistics file, and the game paths that count deals into it.
#include "library/statistiques.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

#include "library/dossiers.h"
#include "library/textes.h"
#include "model/message.h"
#include "model/score.h"
#include "model/table.h"
#include "model/trace.h"
#include "platform/fichiers.h"

namespace {

// CFG\statistiques.qdr, plain text in Windows-1252, one record a line:
//   Valmorette statistiques 1
//   E <played> <won> <best time> <best score> <streak> <longest streak> <last played>
//   J <played> <won> <best time> <best score> <streak> <longest streak> <last played> <game name>
//   ...                                                      (one J line per game)
//   Fin <number of J lines>
// Numbers are decimal; best time (seconds) and best score are -1 before the first win. The last
// played date is the platform's date text with its blank written "_", or "-" when never. The game
// name is the rest of the line. The Fin line tells a cut file from a whole one.
const std::string Entete = "Valmorette statistiques 1";
constexpr std::size_t TailleMax = 1 << 20;
constexpr std::size_t JeuxMax = 10000;
constexpr std::int32_t CompteMax = 1000000000;
constexpr std::int32_t ScoreMax = 10000;
constexpr std::size_t DateMax = 32;
constexpr std::size_t NomMax = 255;

std::string Chemin() { return DossierUtilisateur() + "CFG\\statistiques.qdr"; }

std::string Champs(const TStatJeu& j) {
    std::string date = j.Derniere.empty() ? "-" : j.Derniere;
    for (char& c : date)
        if (c == ' ') c = '_';
    return std::to_string(j.Jouees) + " " + std::to_string(j.Gagnees) + " " + std::to_string(j.MeilleurTemps) + " " +
           std::to_string(j.MeilleurScore) + " " + std::to_string(j.SerieCourante) + " " + std::to_string(j.SerieMax) +
           " " + date;
}

// Cuts the next blank-separated word off `reste`.
bool Mot(std::string& reste, std::string& mot) {
    const std::size_t fin = reste.find(' ');
    mot = reste.substr(0, fin);
    reste = fin == std::string::npos ? std::string() : reste.substr(fin + 1);
    return !mot.empty();
}

bool Entier(const std::string& mot, std::int32_t minimum, std::int32_t maximum, std::int32_t& valeur) {
    const char* fin = mot.data() + mot.size();
    const auto [ptr, ec] = std::from_chars(mot.data(), fin, valeur);
    return ec == std::errc{} && ptr == fin && valeur >= minimum && valeur <= maximum;
}

bool Date(const std::string& mot, std::string& date) {
    if (mot == "-") {
        date.clear();
        return true;
    }
    if (mot.size() > DateMax) return false;
    date = mot;
    for (char& c : date) {
        if (c == '_') c = ' ';
        else if (!(c >= '0' && c <= '9') && c != '/' && c != ':' && c != '-' && c != '.') return false;
    }
    return true;
}

// The seven figures at the start of `reste`, checked against each other.
bool LitChamps(std::string& reste, TStatJeu& j, std::string& raison) {
    std::string m[7];
    for (std::string& mot : m)
        if (!Mot(reste, mot)) {
            raison = "champ manquant";
            return false;
        }
    const bool lu = Entier(m[0], 0, CompteMax, j.Jouees) && Entier(m[1], 0, j.Jouees, j.Gagnees) &&
                    Entier(m[2], -1, CompteMax, j.MeilleurTemps) && Entier(m[3], -1, ScoreMax, j.MeilleurScore) &&
                    Entier(m[5], 0, j.Gagnees, j.SerieMax) && Entier(m[4], 0, j.SerieMax, j.SerieCourante) &&
                    Date(m[6], j.Derniere);
    if (!lu) {
        raison = "valeur hors limite";
        return false;
    }
    if ((j.Gagnees > 0) != (j.MeilleurTemps >= 0) || (j.Gagnees > 0) != (j.MeilleurScore >= 0)) {
        raison = "record sans victoire";
        return false;
    }
    return true;
}

bool NomValide(const std::string& nom) {
    if (nom.empty() || nom.size() > NomMax) return false;
    for (const char c : nom)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

void Refuse(const std::string& raison) {
    Etat.StatistiquesRefusees = true;
    Trace("Fichier des statistiques " + Chemin() + " refus\xE9 : " + raison);
    std::fprintf(stderr, "Valmorette : fichier des statistiques endommag\xC3\xA9 (%s), ni lu ni remplac\xC3\xA9.\n", raison.c_str());
    AfficheMessageJeu(Tx(TexteStatistiquesEndommagees));
}

std::int32_t Secondes(const TTempsEcoule& t) {
    return static_cast<std::int32_t>(t.Jours) * 86400 + static_cast<std::int32_t>(t.Heures) * 3600 +
           static_cast<std::int32_t>(t.Minutes) * 60 + static_cast<std::int32_t>(t.Secondes);
}

void Conclut(bool gagnee) {
    TSuiviDonne& s = Etat.Suivi;
    s.Conclue = true;
    if (gagnee) {
        NoteGagnee(Etat.Statistiques, s.NomJeu, Secondes(TempsEcoule), PointsPartie());
        Trace("Statistiques : donne gagn\xE9" "e de " + s.NomJeu);
    } else {
        NotePerdue(Etat.Statistiques, s.NomJeu);
        Trace("Statistiques : donne perdue de " + s.NomJeu);
    }
    EnregistreStatistiques();
}

}  // namespace

std::string TexteStatistiques(const TStatistiques& s) {
    std::string texte = Entete + "\n";
    texte += "E " + Champs(s.Ensemble) + "\n";
    for (const auto& [nom, j] : s.ParJeu) texte += "J " + Champs(j) + " " + nom + "\n";
    texte += "Fin " + std::to_string(s.ParJeu.size()) + "\n";
    return texte;
}

std::optional<TStatistiques> LitTexteStatistiques(const std::string& texte, std::string& raison) {
    if (texte.size() > TailleMax) {
        raison = "fichier trop grand";
        return std::nullopt;
    }
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    while (debut < texte.size()) {
        std::size_t fin = texte.find('\n', debut);
        if (fin == std::string::npos) fin = texte.size();
        std::string ligne = texte.substr(debut, fin - debut);
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        lignes.push_back(std::move(ligne));
        debut = fin + 1;
    }
    if (lignes.size() < 3 || lignes[0] != Entete) {
        raison = "en-t\xEAte absent";
        return std::nullopt;
    }
    TStatistiques s;
    std::string reste = lignes[1], mot;
    if (!Mot(reste, mot) || mot != "E" || !LitChamps(reste, s.Ensemble, raison) || !reste.empty()) {
        if (raison.empty()) raison = "ligne d'ensemble invalide";
        return std::nullopt;
    }
    for (std::size_t i = 2; i + 1 < lignes.size(); ++i) {
        reste = lignes[i];
        TStatJeu j;
        if (!Mot(reste, mot) || mot != "J" || !LitChamps(reste, j, raison) || !NomValide(reste) || StatJeu(s, reste) ||
            s.ParJeu.size() >= JeuxMax) {
            raison = "ligne " + std::to_string(i + 1) + " invalide" + (raison.empty() ? "" : " (" + raison + ")");
            return std::nullopt;
        }
        s.ParJeu.emplace_back(reste, j);
    }
    reste = lignes.back();
    std::int32_t n = 0;
    if (!Mot(reste, mot) || mot != "Fin" || !Mot(reste, mot) || !Entier(mot, 0, CompteMax, n) || !reste.empty() ||
        static_cast<std::size_t>(n) != s.ParJeu.size()) {
        raison = "fichier incomplet";
        return std::nullopt;
    }
    return s;
}

void ChargeStatistiques() {
    if (!Etat.DossiersUtilisateurPrets || DossierUtilisateur().empty()) return;
    const std::string chemin = Chemin();
    if (!plateforme::FichierExiste(chemin)) return;
    const auto octets = plateforme::LitOctets(chemin);
    if (!octets) return Refuse("illisible");
    std::string raison;
    auto lues = LitTexteStatistiques(std::string(octets->begin(), octets->end()), raison);
    if (!lues) return Refuse(raison);
    Etat.Statistiques = std::move(*lues);
    Etat.StatistiquesRefusees = false;
    Trace("Statistiques charg\xE9" "es : " + std::to_string(Etat.Statistiques.ParJeu.size()) + " jeux");
}

bool EnregistreStatistiques() {
    if (!Etat.DossiersUtilisateurPrets || DossierUtilisateur().empty() || Etat.StatistiquesRefusees) return false;
    const std::string texte = TexteStatistiques(Etat.Statistiques);
    if (plateforme::EcritOctets(Chemin(), std::vector<std::uint8_t>(texte.begin(), texte.end()))) return true;
    Trace("Impossible d'enregistrer " + Chemin());
    return false;
}

void CommenceSuiviDonne() {
    AbandonneSuiviDonne();
    if (Jeu.NomPartie.empty()) return;
    Etat.Suivi = TSuiviDonne{true, false, false, Jeu.NbCoups, Jeu.NomPartie};
}

void SuitDonne() {
    TSuiviDonne& s = Etat.Suivi;
    if (!s.Actif || s.Conclue) return;
    // The first snapshot is the dealt table: a move is a snapshot beyond it.
    if (!s.Jouee && Jeu.NbCoups > std::max(s.CoupsAuDepart, 1)) {
        s.Jouee = true;
        NoteJouee(Etat.Statistiques, s.NomJeu, plateforme::DateHeureTexte());
        EnregistreStatistiques();
    }
    if (!s.Jouee) return;
    if (Jeu.PartieGagnee) Conclut(true);
    else if (Jeu.TempsDepasse) Conclut(false);
}

void AbandonneSuiviDonne() {
    SuitDonne();
    TSuiviDonne& s = Etat.Suivi;
    if (s.Actif && s.Jouee && !s.Conclue) Conclut(false);
    s.Actif = false;
}

void RemetAZeroStatistiquesJeu(const std::string& jeu) {
    RemetAZeroJeu(Etat.Statistiques, jeu);
    EnregistreStatistiques();
}
