// Writes and reads saved games: validated in full before the table is touched, written atomically.
#include "library/sauvegarde.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "library/chargement.h"
#include "library/dossiers.h"
#include "library/listes.h"
#include "library/remises.h"
#include "library/statistiques.h"
#include "library/textes.h"
#include "model/codes_niveau.h"
#include "model/niveau.h"
#include "model/familles.h"
#include "model/historique.h"
#include "model/message.h"
#include "model/talon_unique.h"
#include "model/trace.h"
#include "platform/encodage.h"
#include "platform/fichiers.h"

namespace {

constexpr int TexteEnregistrementRefuse = 59;
constexpr int TexteEnregistrementEchoue = 63;
constexpr int TextePartieEnregistree = 61;
constexpr int TextePartieChargee = 62;

// The file is the records' own bytes, little-endian, one block after the other:
//   stocks and places (TTableau, 6872) | TNiveau (28) | LimiteTemps, OptionDuree, CoupCourant,
//   NbCoups n, NbRetours (4 each) | clock (TTempsEcouleBrut, 31) | game name (TChaine26, 27) |
//   TVoyage (52) | TCarteVoyage (8064) | n snapshots (TTableau each).
static_assert(std::endian::native == std::endian::little, "saved games are the little-endian records");
constexpr std::size_t TailleFixe = sizeof(TTableau) + sizeof(TNiveau) + 5 * 4 + sizeof(TTempsEcouleBrut) +
                                   sizeof(TChaine26) + sizeof(TVoyage) + sizeof(TCarteVoyage);
static_assert(TailleFixe == 15094);
static_assert(sizeof(TTableau) == 6872);

constexpr int ListeCategories = 1;
constexpr int ListeDesSauvegardes = 9;
constexpr std::int32_t CoordonneeMax = 100000;  // as the level reader bounds them
constexpr std::int32_t MontantMax = 1000000;    // money, costs and prizes: sums can never overflow

template <class T>
void Ajoute(std::vector<std::uint8_t>& o, const T& valeur) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&valeur);
    o.insert(o.end(), p, p + sizeof(T));
}

TChaine26 Chaine26(const std::string& texte) {
    TChaine26 c{};
    c.Longueur = static_cast<std::uint8_t>(std::min<std::size_t>(texte.size(), sizeof c.Texte));
    std::memcpy(c.Texte, texte.data(), c.Longueur);
    return c;
}

std::string Texte26(const TChaine26& c) { return std::string(c.Texte, c.Longueur); }

// Reads the blocks in order; any read past the end marks the whole file as short.
class Lecteur {
public:
    explicit Lecteur(const std::vector<std::uint8_t>& octets) : octets_(octets) {}
    template <class T>
    T Lit() {
        T valeur{};
        if (position_ + sizeof(T) > octets_.size()) {
            court_ = true;
            return valeur;
        }
        std::memcpy(&valeur, octets_.data() + position_, sizeof(T));
        position_ += sizeof(T);
        return valeur;
    }
    std::size_t Reste() const { return octets_.size() - position_; }
    bool Court() const { return court_; }

private:
    const std::vector<std::uint8_t>& octets_;
    std::size_t position_ = 0;
    bool court_ = false;
};

bool Dans(std::int32_t v, std::int32_t mini, std::int32_t maxi) { return v >= mini && v <= maxi; }
bool Booleen(std::uint8_t v) { return v <= 1; }

// Cards 1..52 (or the joker) from position 1 up without gaps, position 0 empty.
bool PileSaine(const TPile& pile) {
    if (pile[0] != 0) return false;
    bool fin = false;
    for (std::size_t i = 1; i < pile.size(); ++i) {
        if (pile[i] > Joker) return false;
        if (pile[i] == 0) fin = true;
        else if (fin) return false;
    }
    return true;
}

bool Coordonnees(std::initializer_list<std::int32_t> valeurs) {
    return std::all_of(valeurs.begin(), valeurs.end(), [](std::int32_t v) { return Dans(v, -CoordonneeMax, CoordonneeMax); });
}

const char* TableauFautif(const TTableau& t) {
    for (int k = 1; k <= NbSabots; ++k) {
        const TSabot& s = t.Sabots[k];
        if (!Booleen(s.Existe) || !PileSaine(s.Cartes) || !PileSaine(s.CartesRetournees)) return "talon";
        if (!Dans(s.Carteretoune, 0, 99) || !Dans(s.NombredeTour, 0, 9999) ||
            !Coordonnees({s.PositionX, s.PositionY, s.Largeur, s.Hauteur}))
            return "talon";
    }
    for (int k = 1; k <= NbPlaces; ++k) {
        const TEmplacement& e = t.Emplacements[k];
        if (!Booleen(e.Existe) || !Booleen(e.Clickable) || !Booleen(e.Visible) || !Booleen(e.CartesCachees) ||
            !Booleen(e.PeuSaisirPaquet) || !PileSaine(e.Cartes))
            return "emplacement";
        if (!std::all_of(e.Visibles.begin(), e.Visibles.end(), Booleen)) return "emplacement";
        if (!Dans(e.NbCartes, 0, CartesParPileMax) || !Dans(e.CartesMax, 0, CartesParPileMax) || !Dans(e.Preums, 0, 13))
            return "emplacement";
        if (!Coordonnees({e.PositionX, e.PositionY, e.Largeur, e.Hauteur, e.Ecart, e.LastCartePX, e.LastCartePY}))
            return "emplacement";
    }
    return nullptr;
}

bool CaseSaine(std::int32_t x, std::int32_t y, std::int32_t xMax) { return Dans(x, 0, xMax) && Dans(y, 0, RangeesVoyage - 1); }

const char* VoyageFautif(const TVoyage& v, const TCarteVoyage& carte) {
    for (const std::uint8_t b : {v.Arrive, v.SansArgent, v.DeplacementDemande, v.CarteAffichee, v.PartieEnCours})
        if (!Booleen(b)) return "voyage";
    // Column 14 is the start just right of the map of one journey; (-1, -1) is no target.
    const bool sansCible = v.CibleX == -1 && v.CibleY == -1;
    if (!CaseSaine(v.DepartX, v.DepartY, ColonnesVoyage) || !CaseSaine(v.DestinationX, v.DestinationY, ColonnesVoyage) ||
        !CaseSaine(v.CaseX, v.CaseY, ColonnesVoyage) || !(sansCible || CaseSaine(v.CibleX, v.CibleY, ColonnesVoyage - 1)))
        return "voyage";
    if (!Dans(v.Fond, 0, LignesListeMax) || !Dans(v.Argent, -MontantMax, MontantMax)) return "voyage";
    for (const auto& colonne : carte)
        for (const TCaseVoyage& c : colonne)
            if (c.Pays.Longueur > 26 || c.Jeu.Longueur > 26 || !Dans(c.Cout, 0, MontantMax) || !Dans(c.Prime, 0, MontantMax))
                return "carte du voyage";
    return nullptr;
}

std::string CheminSauvegarde(const std::string& nom) { return DossierUtilisateur() + "SAVE\\" + nom + ".sav"; }

// A table saved enlarged is played enlarged: its card size is its places'.
void RetrouveZoom() {
    for (int p = 1; p <= NbPlaces; ++p) {
        const TEmplacement& e = Emplacements[p];
        if (!e.Existe || e.Largeur <= 71) continue;
        Etat.Zoom = static_cast<std::int32_t>((e.Largeur * 1000 + 35) / 71);
        Etat.TableZoomee = true;
        LargeurCarte = e.Largeur;
        HauteurCarte = (e.Largeur * 101 + 35) / 71;
        return;
    }
}

void Refuse(const std::string& nom, const std::string& raison) {
    const std::string message = plateforme::Utf8VersCp1252("Partie sauvée refusée\u00A0: ") + raison;
    Trace(message + " (" + nom + ")");
    AfficheMessageJeu(message);
}

// The table keeps no rule of its level beyond the stored records: the optional ones are read
// again from the game's own file, which every game has in the default category.
std::string NiveauDuJeu(const std::string& nomPartie) {
    return Etat.DossierProgramme + "BIN\\" + Tx(TexteTousLesJeux) + "\\" + nomPartie + ".qdr";
}

TReglesNiveau ReglesDuJeu(const std::string& nomPartie, const TNiveau& niveau) {
    if (niveau.Famille == FamilleAucune) return TReglesNiveau{};
    const std::string chemin = NiveauDuJeu(nomPartie);
    const auto regles = NomSansDossier(nomPartie) ? LitReglesNiveau(chemin) : std::nullopt;
    if (!regles) Trace("Jeu introuvable pour ses r\xE8gles : " + chemin);
    return regles.value_or(TReglesNiveau{});
}

}  // namespace

std::vector<std::uint8_t> ImageSauvegarde() {
    std::vector<std::uint8_t> o;
    o.reserve(TailleFixe + sizeof(TTableau) * static_cast<std::size_t>(std::max(Jeu.NbCoups, 0)));
    Ajoute(o, Etat.Table);
    Ajoute(o, Niveau);
    for (const std::int32_t v : {Jeu.LimiteTemps, Jeu.OptionDuree, Jeu.CoupCourant, Jeu.NbCoups, Jeu.NbRetours}) Ajoute(o, v);
    TTempsEcouleBrut temps{TempsEcoule.Jours, TempsEcoule.Secondes, TempsEcoule.Minutes, TempsEcoule.Heures,
                           Chaine26(TempsEcoule.Texte)};
    Ajoute(o, temps);
    Ajoute(o, Chaine26(Jeu.NomPartie));
    Ajoute(o, Etat.Voyage);
    Ajoute(o, Etat.CarteVoyage);
    for (int i = 1; i <= Jeu.NbCoups; ++i) Ajoute(o, Historique(i));
    return o;
}

std::optional<TSauvegarde> LitSauvegarde(const std::vector<std::uint8_t>& octets, std::string& raison) {
    if (octets.size() < TailleFixe || (octets.size() - TailleFixe) % sizeof(TTableau) != 0) {
        raison = "taille " + std::to_string(octets.size()) + " octets";
        return std::nullopt;
    }
    Lecteur l(octets);
    TSauvegarde s;
    s.Table = l.Lit<TTableau>();
    s.Niveau = l.Lit<TNiveau>();
    s.LimiteTemps = l.Lit<std::int32_t>();
    s.OptionDuree = l.Lit<std::int32_t>();
    s.CoupCourant = l.Lit<std::int32_t>();
    const auto n = l.Lit<std::int32_t>();
    s.NbRetours = l.Lit<std::int32_t>();
    s.Temps = l.Lit<TTempsEcouleBrut>();
    const auto nom = l.Lit<TChaine26>();
    s.Voyage = l.Lit<TVoyage>();
    s.Carte = l.Lit<TCarteVoyage>();
    if (!Dans(n, 0, HistoriqueMax)) {
        raison = std::to_string(n) + " coups (" + std::to_string(HistoriqueMax) + " au plus)";
        return std::nullopt;
    }
    if (l.Reste() != sizeof(TTableau) * static_cast<std::size_t>(n)) {
        raison = "taille " + std::to_string(octets.size()) + " octets pour " + std::to_string(n) + " coups";
        return std::nullopt;
    }
    s.Historique.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) s.Historique.push_back(l.Lit<TTableau>());

    const char* fautif = TableauFautif(s.Table);
    for (std::size_t i = 0; !fautif && i < s.Historique.size(); ++i) fautif = TableauFautif(s.Historique[i]);
    // Family 0: no level was ever read, as on a journey's map before its first game.
    if (!fautif && (!Dans(s.Niveau.Famille, 0, FamilleSommes) || !Dans(s.Niveau.CartesTypes, 0, 3)))
        fautif = "niveau";
    const bool limite = s.LimiteTemps == 2 || s.LimiteTemps == 5 || s.LimiteTemps == 10 || s.LimiteTemps == 3600;
    if (!fautif && (!limite || !Dans(s.OptionDuree, 0, 4) || !Dans(s.CoupCourant, 0, n) || s.NbRetours < 0))
        fautif = "compteurs";
    if (!fautif && (s.Temps.Secondes >= 60 || s.Temps.Minutes >= 60 || s.Temps.Heures >= 24 || s.Temps.Texte.Longueur > 26))
        fautif = "horloge";
    if (!fautif && nom.Longueur > 26) fautif = "nom du jeu";
    if (!fautif) fautif = VoyageFautif(s.Voyage, s.Carte);
    if (fautif) {
        raison = std::string(fautif) + plateforme::Utf8VersCp1252(" hors limites");
        return std::nullopt;
    }
    s.NomPartie = Texte26(nom);
    return s;
}

std::string NomSauvegarde() {
    const bool voyage = Etat.Voyage.CarteAffichee || Etat.Voyage.PartieEnCours;
    std::string nom = Jeu.NomJoueur + " " + plateforme::DateHeureTexte() + " " + (voyage ? Tx(TexteVoyage) + " " : "") +
                      Jeu.NomPartie;
    // "\" too: on this system it separates folders in every game path, like "/".
    std::replace_if(nom.begin(), nom.end(), [](char c) { return c == '/' || c == ':' || c == '\\'; }, '-');
    return nom;
}

void SauveJeu() {
    // A journey between two games, on its map, is a state worth keeping as well.
    const bool surCarte = Etat.Voyage.CarteAffichee && !VolCarte.EnVol;
    if (!surCarte && (Jeu.PartieGagnee || Jeu.TempsDepasse || Jeu.ScoreEnregistre || Jeu.NomPartie.empty() ||
                      Jeu.DonneEnCours)) {
        AfficheMessageJeu(Tx(TexteEnregistrementRefuse));
        return;
    }
    if (!Etat.DossiersUtilisateurPrets || DossierUtilisateur().empty()) {
        AfficheMessageJeu(Tx(TexteEnregistrementEchoue));
        return;
    }
    // Names are made to the second: a second save within it gets a number rather than being
    // dropped without a word or written over the first.
    const std::string base = NomSauvegarde();
    std::string nom = base;
    for (int n = 2; plateforme::FichierExiste(CheminSauvegarde(nom)) && n <= 99; ++n)
        nom = base + " (" + std::to_string(n) + ")";
    const std::string chemin = CheminSauvegarde(nom);
    if (plateforme::FichierExiste(chemin) || !plateforme::EcritOctets(chemin, ImageSauvegarde())) {
        Trace("Impossible d'enregistrer " + chemin);
        AfficheMessageJeu(Tx(TexteEnregistrementEchoue));
        return;
    }
    AjouteLigne(ListeDesSauvegardes, nom);
    AfficheMessageJeu(Tx(TextePartieEnregistree));
}

void ChargeSauvegarde(const std::string& nom) {
    if (!Etat.DossiersUtilisateurPrets || !NomSansDossier(nom)) {
        Refuse(nom, "nom de fichier invalide");
        return;
    }
    const std::string chemin = CheminSauvegarde(nom);
    const auto octets = plateforme::LitOctets(chemin);
    if (!octets) {
        Refuse(nom, "fichier absent");
        return;
    }
    std::string raison;
    const auto lue = LitSauvegarde(*octets, raison);
    if (!lue) {
        Refuse(nom, raison);
        return;
    }

    const TReglesNiveau regles = ReglesDuJeu(lue->NomPartie, lue->Niveau);

    Etat.HorlogeActive = false;
    RemiseAZero();
    Etat.Voyage.CarteAffichee = 0;
    Etat.Voyage.PartieEnCours = 0;
    Jeu.Categorie = Tx(TexteTousLesJeux);
    Listes[ListeCategories].Selection = LigneDeTexte(ListeCategories, plateforme::MajusculesCp1252(Jeu.Categorie));
    Trace("chargement de sauvegarde : " + chemin);

    Etat.Table = lue->Table;
    RetrouveZoom();
    Niveau = lue->Niveau;
    ReglesNiveau = regles;
    // A game saved while its stocks were played apart goes on with them as one, no card lost.
    RangeTalonUnique();
    Jeu.LimiteTemps = lue->LimiteTemps;
    Jeu.OptionDuree = lue->OptionDuree;
    RemiseCompteurs();

    Jeu.CoupCourant = lue->CoupCourant;
    Jeu.NbCoups = static_cast<std::int32_t>(lue->Historique.size());
    Jeu.NbRetours = lue->NbRetours;
    TempsEcoule.Jours = lue->Temps.Jours;
    TempsEcoule.Secondes = lue->Temps.Secondes;
    TempsEcoule.Minutes = lue->Temps.Minutes;
    TempsEcoule.Heures = lue->Temps.Heures;
    TempsEcoule.Texte = Texte26(lue->Temps.Texte);
    Etat.Voyage = lue->Voyage;
    Etat.CarteVoyage = lue->Carte;
    for (int i = 1; i <= Jeu.NbCoups; ++i) Historique(i) = lue->Historique[static_cast<std::size_t>(i - 1)];
    // The memory or sums choice is part of the table just read, as after an undo.
    RetablitSelection();

    Jeu.NomPartie = lue->NomPartie;
    // The seed of a saved deal is not in the file: its number is unknown and it cannot be replayed.
    // Other deals of the same game can: its level file is the one of the default category.
    Etat.Donne.Connu = false;
    Etat.Donne.Niveau.clear();
    const bool voyage = Etat.Voyage.CarteAffichee || Etat.Voyage.PartieEnCours;
    if (!voyage && NomSansDossier(Jeu.NomPartie) && plateforme::FichierExiste(NiveauDuJeu(Jeu.NomPartie)))
        Etat.Donne.Niveau = NiveauDuJeu(Jeu.NomPartie);
    Etat.Donne.NomJeu = Jeu.NomPartie;
    CommenceSuiviDonne();
    AfficheMessageJeu(Tx(TextePartieChargee));
    Etat.HorlogeActive = !Etat.Voyage.CarteAffichee;
    if (Etat.Voyage.CarteAffichee || Etat.Voyage.PartieEnCours) ChargeFond(Etat.Voyage.CarteAffichee ? 51 : Etat.Voyage.Fond);
}
