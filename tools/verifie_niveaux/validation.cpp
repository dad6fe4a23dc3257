// Static checks of level files and of the game library: keys, ranges, foundations, deal, layout, names.
#include "tools/verifie_niveaux/validation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "library/partie.h"
#include "library/textes.h"
#include "model/carte.h"
#include "model/regles.h"
#include "model/score.h"
#include "model/cles_niveau.h"
#include "model/codes_niveau.h"
#include "model/table.h"
#include "platform/encodage.h"

namespace fs = std::filesystem;

namespace verification {

std::string Erreur::Texte() const {
    std::string t = fichier;
    if (!section.empty()) t += " [" + section + "]";
    if (!cle.empty()) t += " " + cle;
    return t + " : " + message;
}

bool Rectangle::Croise(const Rectangle& autre) const {
    return x0 < autre.x1 && autre.x0 < x1 && y0 < autre.y1 && autre.y0 < y1;
}

namespace {

std::string Minuscules(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string Rogne(const std::string& s) {
    const auto debut = s.find_first_not_of(" \t\r\n");
    if (debut == std::string::npos) return "";
    const auto fin = s.find_last_not_of(" \t\r\n");
    return s.substr(debut, fin - debut + 1);
}

// ----- The file as written: sections and keys in their order, without regard to case. -----

struct Valeur {
    std::string cle;  // as written
    std::string texte;
    int ligne = 0;
};

struct SectionLue {
    std::string nom;  // as written
    int ligne = 0;
    std::map<std::string, Valeur> cles;  // by lower-case key
};

template <std::size_t N>
const TCleNiveau* Cherche(const TCleNiveau (&cles)[N], const std::string& minuscule) {
    for (const TCleNiveau& c : cles)
        if (Minuscules(c.nom) == minuscule) return &c;
    return nullptr;
}

std::string NomSabot(int k) { return "SABOT " + std::to_string(k); }
std::string NomPlace(int k) { return "PLACE " + std::to_string(k); }

// Strict decimal integer: an optional minus sign and digits, nothing else.
std::optional<std::int64_t> Entier(const std::string& texte) {
    if (texte.empty() || texte.size() > 12) return std::nullopt;
    std::size_t i = texte[0] == '-' ? 1 : 0;
    if (i == texte.size()) return std::nullopt;
    std::int64_t v = 0;
    for (; i < texte.size(); ++i) {
        if (texte[i] < '0' || texte[i] > '9') return std::nullopt;
        v = v * 10 + (texte[i] - '0');
    }
    return texte[0] == '-' ? -v : v;
}

// ----- Values of a level once every key has been read. -----

struct ValeursSabot {
    bool existe = false;
    int carteretoune = 1, x = 0, y = 0, largeur = 71, hauteur = 101, tours = 1, forme = 0;
    bool sansPileRetournee = false;  // a row deal, or cards turned onto a place
};

struct ValeursPlace {
    bool existe = false, clickable = false, cachees = false, visible = true, paquet = false;
    int x = 0, y = 0, largeur = 71, hauteur = 101, cartesMax = 13, nbCartes = 0, sens = 0, preums = 0, recois = 6,
        mode = 3, ecart = 13, saisie = 0, pas = 0;
    bool suiteComplete = false, boucle = false;
};

struct ValeursNiveau {
    int famille = 1, memoiretype = 0, sommeValue = 26, alterne = 0, cartesTypes = 1;
    bool paires = false, tableVide = false, talonUnique = false, horloge = false;
    std::array<ValeursSabot, NbSabots + 1> sabots{};
    std::array<ValeursPlace, NbPlaces + 1> places{};
    int stocks = 0;
};

class Lecteur {
public:
    Lecteur(std::string fichier, std::vector<Erreur>& erreurs) : fichier_(std::move(fichier)), erreurs_(erreurs) {}

    void Signale(const std::string& section, const std::string& cle, const std::string& message) {
        erreurs_.push_back({fichier_, section, cle, message});
    }

    // Reads the sections and keys as written; syntax faults are reported and the line skipped.
    void Lit(const std::string& contenu) {
        std::istringstream flux(contenu);
        std::string ligne;
        int numero = 0;
        SectionLue* courante = nullptr;
        while (std::getline(flux, ligne)) {
            ++numero;
            const std::string l = Rogne(ligne);
            if (l.empty() || l[0] == ';' || l[0] == '#') continue;
            const std::string ou = "ligne " + std::to_string(numero);
            if (l.front() == '[') {
                if (l.back() != ']') {
                    Signale("", "", ou + " : crochet fermant absent");
                    courante = nullptr;
                    continue;
                }
                const std::string nom = Rogne(l.substr(1, l.size() - 2));
                const std::string cle = Minuscules(nom);
                if (sections_.count(cle)) {
                    Signale(nom, "", ou + " : section en double (déjà ligne " + std::to_string(sections_[cle].ligne) + ")");
                    courante = nullptr;
                    continue;
                }
                courante = &sections_[cle];
                courante->nom = nom;
                courante->ligne = numero;
                continue;
            }
            const auto egal = l.find('=');
            if (egal == std::string::npos) {
                Signale(courante ? courante->nom : "", "", ou + " : ni section ni « clé=valeur »");
                continue;
            }
            const std::string cle = Rogne(l.substr(0, egal));
            if (courante == nullptr) {
                Signale("", cle, ou + " : clé hors de toute section");
                continue;
            }
            const std::string minuscule = Minuscules(cle);
            if (courante->cles.count(minuscule)) {
                Signale(courante->nom, cle, ou + " : clé en double (déjà ligne " +
                                                std::to_string(courante->cles[minuscule].ligne) + ")");
                continue;
            }
            courante->cles[minuscule] = {cle, Rogne(l.substr(egal + 1)), numero};
        }
    }

    // Every section and key present, known and within its range; fills `v`.
    void Valeurs(ValeursNiveau& v) {
        std::set<std::string> connues;
        const auto section = [&](const std::string& nom, const auto& cles, auto&& range) {
            connues.insert(Minuscules(nom));
            const auto it = sections_.find(Minuscules(nom));
            if (it == sections_.end()) {
                Signale(nom, cles[0].nom, "section absente (toutes ses clés manquent)");
                return;
            }
            for (const auto& [minuscule, valeur] : it->second.cles)
                if (Cherche(cles, minuscule) == nullptr)
                    Signale(nom, valeur.cle, "clé inconnue (ligne " + std::to_string(valeur.ligne) + ")");
            for (const TCleNiveau& c : cles) {
                const auto k = it->second.cles.find(Minuscules(c.nom));
                if (k == it->second.cles.end()) {
                    if (!c.facultative) Signale(nom, c.nom, "clé absente");
                    continue;
                }
                if (c.sorte == SorteCle::Chaine) continue;
                const auto n = Entier(k->second.texte);
                if (c.sorte == SorteCle::Booleen && k->second.texte != "0" && k->second.texte != "1") {
                    Signale(nom, c.nom, "« " + k->second.texte + " » n'est pas un booléen (1 ou 0)");
                    continue;
                }
                if (!n) {
                    Signale(nom, c.nom, "« " + k->second.texte + " » n'est pas un nombre entier");
                    continue;
                }
                if (!DansBornes(c, *n)) {
                    Signale(nom, c.nom, "ligne " + std::to_string(k->second.ligne) + " : " + TexteHorsBornes(c, *n));
                    continue;
                }
                range(c.nom, static_cast<int>(*n));
            }
        };

        section("LEVEL DATA", ClesEntete, [&](const std::string& cle, int n) {
            if (cle == "Famille") v.famille = n;
            if (cle == "Memoiretype") v.memoiretype = n;
            if (cle == "SommeValue") v.sommeValue = n;
            if (cle == "Alterne") v.alterne = n;
            if (cle == "CartesTypes") v.cartesTypes = n;
            if (cle == "PairesDeTreize") v.paires = n != 0;
            if (cle == "Victoire") v.tableVide = n != VictoireFondations;
            if (cle == "TalonUnique") v.talonUnique = n != 0;
            if (cle == "Horloge") v.horloge = n != 0;
        });
        for (int k = 1; k <= NbSabots; ++k) {
            ValeursSabot& s = v.sabots[static_cast<std::size_t>(k)];
            section(NomSabot(k), ClesSabot, [&](const std::string& cle, int n) {
                if (cle == "Existe") s.existe = n != 0;
                if (cle == "Carteretoune") s.carteretoune = n;
                if (cle == "PositionX") s.x = n;
                if (cle == "PositionY") s.y = n;
                if (cle == "Largeur") s.largeur = n;
                if (cle == "Hauteur") s.hauteur = n;
                if (cle == "NombredeTour") {
                    if (n > 10 && n != 9999)
                        Signale(NomSabot(k), cle, std::to_string(n) + " : ni 0..10 ni 9999 (sans limite)");
                    s.tours = n;
                }
                if (cle == "Forme") s.forme = n;
                if ((cle == "DonneRangee" || cle == "RetourneSur") && n != 0) s.sansPileRetournee = true;
            });
        }
        for (int k = 1; k <= NbPlaces; ++k) {
            ValeursPlace& p = v.places[static_cast<std::size_t>(k)];
            section(NomPlace(k), ClesPlace, [&](const std::string& cle, int n) {
                if (cle == "Existe") p.existe = n != 0;
                if (cle == "Clickable") p.clickable = n != 0;
                if (cle == "PositionX") p.x = n;
                if (cle == "PositionY") p.y = n;
                if (cle == "Largeur") p.largeur = n;
                if (cle == "Hauteur") p.hauteur = n;
                if (cle == "CartesCachees") p.cachees = n != 0;
                if (cle == "Visible") p.visible = n != 0;
                if (cle == "CartesMax") p.cartesMax = n;
                if (cle == "NbCartes") p.nbCartes = n;
                if (cle == "Sens") p.sens = n;
                if (cle == "Preums") p.preums = n;
                if (cle == "Recois") p.recois = n;
                if (cle == "Mode") p.mode = n;
                if (cle == "SuiteComplete") p.suiteComplete = n != 0;
                if (cle == "Boucle") p.boucle = n != 0;
                if (cle == "Pas") p.pas = n;
                if (cle == "Saisie") p.saisie = n;
                if (cle == "PeuSaisirPaquet") p.paquet = n != 0;
                if (cle == "Ecart") p.ecart = n;
            });
        }
        for (const auto& [minuscule, s] : sections_)
            if (!connues.count(minuscule)) Signale(s.nom, "", "section inconnue (ligne " + std::to_string(s.ligne) + ")");
        for (int k = 1; k <= NbSabots; ++k) v.stocks += v.sabots[static_cast<std::size_t>(k)].existe ? 1 : 0;
    }

private:
    std::string fichier_;
    std::vector<Erreur>& erreurs_;
    std::map<std::string, SectionLue> sections_;
};

// ----- Rules of the level. -----

// Suits of the four quarters of the deck a stock receives (the deck compositions of the game).
std::array<int, 4> CouleursDuJeu(int forme) {
    switch (forme) {
        case 0: return {1, 2, 3, 4};
        case 1: case 2: case 3: case 4: return {forme, forme, forme, forme};
        case 5: return {2, 2, 3, 3};
        case 6: return {4, 4, 1, 1};
        case 7: return {3, 3, 1, 1};
        case 8: return {4, 4, 2, 2};
        case 9: return {1, 1, 2, 2};
        case 10: return {3, 3, 4, 4};
        default: return {0, 0, 0, 0};
    }
}

// Whether the place, alone on an empty table, takes the thirteen cards of `couleur` one by one
// in order (As up or Roi down; up from its first rank by its step where the ranks go round) by
// the game's own acceptance rule, ending complete.
bool RecoitSuiteComplete(const ValeursPlace& v, int cartesTypes, int couleur, bool montant) {
    // A place taking whole runs gets them by the engine's own removal of completed runs.
    if (v.suiteComplete) return true;
    ReglesNiveau = TReglesNiveau{};
    ViderEmplacement(1);
    TEmplacement& e = Emplacements[1];
    e.Existe = 1;
    e.Visible = v.visible ? 1 : 0;
    e.CartesMax = v.cartesMax;
    e.Preums = v.preums;
    e.Recois = v.recois;
    e.Mode = v.mode;
    for (int k = 2; k <= NbPlaces; ++k) ViderEmplacement(k);
    ReglesNiveau.Places[1].Boucle = v.boucle ? 1 : 0;
    ReglesNiveau.Places[1].Pas = v.pas;
    const int depart = v.boucle && v.preums >= 1 ? v.preums : 1;
    const int pas = std::max(v.pas, 1);
    Niveau.CartesTypes = cartesTypes;
    Jeu.ModeClic = ModeClicDroit;  // a probe, not a player's move: no rule text
    EtatConseil.ConseilVisible = false;
    Pointeur.NbPris = 1;
    for (int i = 1; i <= 13; ++i) {
        const int rang = montant ? (depart - 1 + (i - 1) * pas) % 13 + 1 : 14 - i;
        const auto carte = static_cast<TCarte>(13 * (couleur - 1) + rang);
        ViderPaquet();
        Paquet.EnMain = true;
        Paquet.Nombre = 1;
        Paquet.Cartes[1] = carte;
        Coup = TCoup{};
        if (!AccepteCarte(1, carte)) return false;
        EmpilerCarte(e.Cartes, carte);
    }
    ViderPaquet();
    return CompletePlace(1);
}

// The key that most likely keeps a foundation from taking a whole suit.
std::string CleFautiveFondation(const ValeursPlace& v) {
    if (v.cartesMax < 13) return "CartesMax";
    if (!v.visible) return "Visible";
    if (v.recois == RecoisAlterne || v.recois == RecoisAutreCouleur) return "Recois";
    if ((v.mode == ModeMontant && v.preums > PreumsAs) ||
        (v.mode == ModeDescendant && v.preums != PreumsIndifferent && v.preums != PreumsRoi))
        return "Preums";
    return "Mode";
}

void ValideFondations(Lecteur& l, const ValeursNiveau& v) {
    const int fondations = 4 * v.stocks;
    std::vector<std::set<int>> recues(static_cast<std::size_t>(fondations + 1));
    bool toutesPresentes = true;
    for (int j = 1; j <= fondations; ++j) {
        const ValeursPlace& p = v.places[static_cast<std::size_t>(j)];
        if (!p.existe) {
            l.Signale(NomPlace(j), "Existe",
                      "la place doit exister : avec " + std::to_string(v.stocks) + " sabot(s), les places 1.." +
                          std::to_string(fondations) + " sont les fondations que la victoire exige complètes");
            toutesPresentes = false;
            continue;
        }
        for (int c = 1; c <= 4; ++c)
            if (RecoitSuiteComplete(p, v.cartesTypes, c, true) || RecoitSuiteComplete(p, v.cartesTypes, c, false))
                recues[static_cast<std::size_t>(j)].insert(c);
        if (recues[static_cast<std::size_t>(j)].empty()) {
            l.Signale(NomPlace(j), CleFautiveFondation(p),
                      "cette fondation ne peut recevoir aucune suite complète As..Roi ou Roi..As d'une couleur");
            toutesPresentes = false;
        }
    }
    if (!toutesPresentes) return;

    // Each deck's four suits must each find their own foundation.
    std::vector<int> suites;
    for (int k = 1; k <= NbSabots; ++k)
        if (v.sabots[static_cast<std::size_t>(k)].existe)
            for (int c : CouleursDuJeu(v.sabots[static_cast<std::size_t>(k)].forme)) suites.push_back(c);
    std::vector<int> suiteDeFondation(static_cast<std::size_t>(fondations + 1), -1);
    std::vector<int> fondationDeSuite(suites.size(), -1);
    std::function<bool(int, std::vector<bool>&)> augmente = [&](int j, std::vector<bool>& vues) {
        for (std::size_t s = 0; s < suites.size(); ++s) {
            if (vues[s] || !recues[static_cast<std::size_t>(j)].count(suites[s])) continue;
            vues[s] = true;
            if (fondationDeSuite[s] < 0 || augmente(fondationDeSuite[s], vues)) {
                fondationDeSuite[s] = j;
                suiteDeFondation[static_cast<std::size_t>(j)] = static_cast<int>(s);
                return true;
            }
        }
        return false;
    };
    for (int j = 1; j <= fondations; ++j) {
        std::vector<bool> vues(suites.size(), false);
        if (!augmente(j, vues)) {
            l.Signale(NomPlace(j), "Recois",
                      "aucune couleur des jeux des sabots (Forme) ne reste pour compléter cette fondation");
            return;
        }
    }
}

// Cards of each suit and rank across the decks of the existing stocks.
std::array<std::array<int, 14>, 5> ComposeJeux(const ValeursNiveau& v) {
    std::array<std::array<int, 14>, 5> n{};
    for (int k = 1; k <= NbSabots; ++k) {
        const ValeursSabot& s = v.sabots[static_cast<std::size_t>(k)];
        if (!s.existe) continue;
        for (int c : CouleursDuJeu(s.forme))
            if (c > 0)
                for (int r = 1; r <= 13; ++r) ++n[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
    }
    return n;
}

void ValideFamilleSpeciale(Lecteur& l, const ValeursNiveau& v) {
    int places = 0;
    for (int k = 1; k <= NbPlaces; ++k) {
        const ValeursPlace& p = v.places[static_cast<std::size_t>(k)];
        if (!p.existe) continue;
        ++places;
        if (p.cartesMax != 1) l.Signale(NomPlace(k), "CartesMax", "chaque place d'un jeu de mémoire ou de sommes tient une carte (1)");
        if (p.nbCartes != 1) l.Signale(NomPlace(k), "NbCartes", "chaque place d'un jeu de mémoire ou de sommes reçoit une carte (1)");
    }
    const auto jeu = ComposeJeux(v);
    const auto nombre = [&](int c, int r) { return jeu[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]; };
    if (v.famille == FamilleMemoires) {
        const int t = v.memoiretype;
        if (t > MemoireCouleurDernier) {
            l.Signale("LEVEL DATA", "Memoiretype", "un jeu de mémoire prend un type 0..15");
            return;
        }
        const int groupe = t <= 2 ? 2 : t == 3 ? 4 : t - 2;
        if (places < groupe)
            l.Signale("LEVEL DATA", "Memoiretype", "un groupe de " + std::to_string(groupe) + " cartes ne tient pas sur " +
                                                       std::to_string(places) + " places");
        for (int r = 1; r <= 13; ++r) {
            const int total = nombre(1, r) + nombre(2, r) + nombre(3, r) + nombre(4, r);
            const bool ok = t == 0   ? total % 2 == 0
                            : t == 3 ? total % 4 == 0
                            : t <= 2 ? nombre(1, r) == nombre(2, r) && nombre(3, r) == nombre(4, r)
                                     : true;
            if (!ok) {
                l.Signale("LEVEL DATA", "Memoiretype",
                          "les jeux des sabots (Forme) laissent des cartes de rang " + std::to_string(r) +
                              " qui ne forment aucun groupe de ce type");
                return;
            }
        }
    } else {
        if (v.memoiretype <= MemoireCouleurDernier) {
            l.Signale("LEVEL DATA", "Memoiretype", "un jeu des sommes prend le type 16 (sinon toute somme vaut 0)");
            return;
        }
        int total = 0;
        for (int c = 1; c <= 4; ++c)
            for (int r = 1; r <= 13; ++r) {
                total += r * nombre(c, r);
                if (nombre(c, r) > 0 && r > v.sommeValue)
                    l.Signale("LEVEL DATA", "SommeValue", "une carte de rang " + std::to_string(r) +
                                                              " dépasse à elle seule la somme visée");
            }
        if (total % v.sommeValue != 0)
            l.Signale("LEVEL DATA", "SommeValue", "le total des rangs (" + std::to_string(total) +
                                                      ") ne se partage pas en sommes de " + std::to_string(v.sommeValue));
    }
}

// ----- Layout on the surface. -----

struct Element {
    std::string section;
    Rectangle etendue;     // everything ever drawn or hit-tested for it
    Rectangle base;        // the card-sized rectangle at its position
    bool peutChevaucher;   // a pyramid card: overlapping is its purpose
    int place;             // 0 for a stock
    int x, y;              // surface position
};

Rectangle Union(const Rectangle& a, const Rectangle& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

Rectangle Carte(int x, int y, int largeur, int hauteur) {
    return {x, y, x + std::max(LargeurCarte, largeur), y + std::max(HauteurCarte, hauteur)};
}

// Position of card i (0 = bottom) of a place spread `e` pixels a card, as the place drawing puts it.
void PositionCarte(int sens, int x, int y, int i, int e, int& cx, int& cy) {
    cx = x;
    cy = y;
    switch (sens) {
        case 0: cx = x + i / 2; cy = y - i / 2; break;
        case 1: cy = y - e * i; break;
        case 2: cx = x + e * i; break;
        case 3: cy = y + e * i; break;
        case 4: cx = x - e * i; break;
        case 5: cx = x + e * i; cy = y - e * i; break;
        case 6: cx = x + e * i; cy = y + e * i; break;
        case 7: cx = x - e * i; cy = y + e * i; break;
        case 8: cx = x - e * i; cy = y - e * i; break;
        default: break;
    }
}

// Spacing of a spread of `cartes` cards of place k, as the game draws it: tightened, down to two
// pixels a card, where it would run off the table or over the slot of the next place in its way.
int EcartResserre(const ValeursNiveau& v, int k, int cartes) {
    const ValeursPlace& p = v.places[static_cast<std::size_t>(k)];
    const int ecart = cartes <= 13 ? 13 : 10;
    if (cartes < 2 || !SensEtale(p.sens)) return ecart;
    const int x = EchelleX(p.x), y = EchelleY(p.y);
    const int haut = y - HautTable, bas = BasTable - p.hauteur - y;
    const int gauche = x, droite = LargeurSurface - p.largeur - x;
    constexpr int Loin = 1 << 20;
    int place = Loin;
    if (SensVersLeHaut(p.sens)) place = std::min(place, haut);
    if (SensVersLeBas(p.sens)) place = std::min(place, bas);
    if (SensVersLaDroite(p.sens)) place = std::min(place, droite);
    if (SensVersLaGauche(p.sens)) place = std::min(place, gauche);
    const bool horizontal = SensHorizontal(p.sens);
    for (int q = 1; q <= NbPlaces && SensDroit(p.sens); ++q) {
        const ValeursPlace& o = v.places[static_cast<std::size_t>(q)];
        if (q == k || !o.existe) continue;
        const int ox = EchelleX(o.x), oy = EchelleY(o.y);
        const bool travers = horizontal ? oy < y + p.hauteur && y < oy + p.hauteur
                                        : ox < x + p.largeur && x < ox + p.largeur;
        if (!travers) continue;
        const int ici = p.sens == SensHaut ? y - oy - p.hauteur
                        : p.sens == SensDroite ? ox - x - p.largeur
                        : p.sens == SensBas ? oy - y - p.hauteur
                                      : x - ox - p.largeur;
        if (ici >= 0) place = std::min(place, ici);
    }
    return std::clamp(place / (cartes - 1), 2, ecart);
}

int CartesAuPlus(const ValeursNiveau& v, const ValeursPlace& p) {
    if (FamilleAChoix(v.famille)) return 1;
    const int place = std::min(CartesParPileMax, std::max(p.nbCartes, p.cartesMax));
    // A run built card by card on the dealt cards adds twelve at most, unless the order loops or
    // any card may be carried there with the cards lying on it.
    const bool ordonnee = p.mode == ModeMontant || p.mode == ModeDescendant;
    if (!ordonnee || p.boucle || p.saisie == SaisieLibre) return place;
    return std::min(place, std::max(p.nbCartes, 1) + 12);
}

void ValideDisposition(Lecteur& l, const ValeursNiveau& v) {
    std::vector<Element> elements;
    int demandees = 0;
    for (int k = 1; k <= NbPlaces; ++k)
        if (v.places[static_cast<std::size_t>(k)].existe) demandees += v.places[static_cast<std::size_t>(k)].nbCartes;
    int rang = 0;
    for (int k = 1; k <= NbSabots; ++k) {
        const ValeursSabot& s = v.sabots[static_cast<std::size_t>(k)];
        if (!s.existe) continue;
        // A stock the deal empties and no press can refill is not drawn once the game starts.
        const bool videParLaDonne = demandees >= 52 * ++rang && (s.tours <= 1 || s.sansPileRetournee);
        // The stocks after the first of a single stock only hold its lower cards: they are never drawn.
        if (videParLaDonne || (v.talonUnique && rang > 1)) continue;
        const int x = EchelleX(s.x), y = EchelleY(s.y);
        // Face-down pile: one layer per ten cards, each a pixel up and right; the turned pile
        // beside it fans `Carteretoune` cards ten pixels apart.
        Rectangle r = Carte(x, y, s.largeur, s.hauteur);
        r = Union(r, Carte(x + 6, y - 6, 0, 0));
        const int xr = x + s.largeur + 10;
        if (!s.sansPileRetournee) {
            r = Union(r, Carte(xr, y, s.largeur, s.hauteur));
            r = Union(r, Carte(xr + 6 + 10 * (s.carteretoune - 1), y - 6, 0, 0));
        }
        elements.push_back({NomSabot(k), r, Carte(x, y, 0, 0), false, 0, x, y});
    }
    for (int k = 1; k <= NbPlaces; ++k) {
        const ValeursPlace& p = v.places[static_cast<std::size_t>(k)];
        if (!p.existe) continue;
        const int x = EchelleX(p.x), y = EchelleY(p.y);
        Rectangle r = Carte(x, y, p.largeur, p.hauteur);
        const int n = CartesAuPlus(v, p);
        for (int c = 1; c <= n; ++c) {
            int cx = 0, cy = 0;
            PositionCarte(p.sens, x, y, c - 1, EcartResserre(v, k, c), cx, cy);
            r = Union(r, Carte(cx, cy, p.largeur, p.hauteur));
        }
        const bool pyramide = v.famille == FamillePyramides && !p.visible;
        elements.push_back({NomPlace(k), r, Carte(x, y, 0, 0), pyramide, k, x, y});
    }

    for (const Element& e : elements) {
        const Rectangle& r = e.etendue;
        const bool baseDedans = e.base.x0 >= 0 && e.base.x1 <= LargeurSurface && e.base.y0 >= HautTable &&
                                e.base.y1 <= BasTable;
        std::string cle = r.x0 < 0 || r.x1 > LargeurSurface ? "PositionX" : "PositionY";
        if (baseDedans && e.place > 0) {
            const ValeursPlace& p = v.places[static_cast<std::size_t>(e.place)];
            cle = p.nbCartes > p.cartesMax ? "NbCartes" : "CartesMax";
        }
        if (r.x0 < 0 || r.x1 > LargeurSurface || r.y0 < HautTable || r.y1 > BasTable)
            l.Signale(e.section, cle,
                      "à (" + std::to_string(e.x) + ", " + std::to_string(e.y) + ") sur la table, ses cartes s'étendent de (" +
                          std::to_string(r.x0) + ", " + std::to_string(r.y0) + ") à (" + std::to_string(r.x1) + ", " +
                          std::to_string(r.y1) + ") : hors de la zone de jeu (0..1244, " + std::to_string(HautTable) +
                          ".." + std::to_string(BasTable) + ")");
    }
    for (std::size_t j = 0; j < elements.size(); ++j)
        for (std::size_t i = 0; i < j; ++i) {
            const Element& a = elements[i];
            const Element& b = elements[j];
            if (a.peutChevaucher && b.peutChevaucher) continue;
            // Heaps laid over one another along a row or a column make a fan, as completed suits in a
            // corner: the game draws each over the one before and keeps them so when it zooms. One
            // laid exactly on another hides it: that is no fan.
            const bool eventail = a.place > 0 && b.place > 0 && v.places[static_cast<std::size_t>(a.place)].sens == SensAucun &&
                                  v.places[static_cast<std::size_t>(b.place)].sens == SensAucun &&
                                  (a.x == b.x) != (a.y == b.y) && a.base.Croise(b.base);
            if (eventail) continue;
            if (a.etendue.Croise(b.etendue)) {
                l.Signale(b.section, "PositionX", "ses cartes passent sur celles de " + a.section);
                continue;
            }
            // A higher place whose corner merely touches a lower one still covers it.
            if (a.place > 0 && b.place > a.place) {
                const Rectangle& r = a.base;
                const auto dedans = [&](int x, int y) { return r.x0 <= x && x <= r.x1 && r.y0 <= y && y <= r.y1; };
                const Rectangle& q = b.base;
                if (dedans(q.x0, q.y0) || dedans(q.x1, q.y0) || dedans(q.x0, q.y1) || dedans(q.x1, q.y1))
                    l.Signale(b.section, "PositionX", "touche " + a.section + " et la couvre tant qu'elle tient une carte");
            }
        }
}

// A heap shows its top card over the others: the pointer reaches no card under it, so a run the
// rules would let the player lift from there could be planned (by the search that proves a game
// winnable) and never played.
void ValideTas(Lecteur& l, const ValeursNiveau& v) {
    for (int k = 4 * v.stocks + 1; k <= NbPlaces; ++k) {
        const ValeursPlace& p = v.places[static_cast<std::size_t>(k)];
        if (!p.existe || !p.clickable || p.sens != SensAucun || std::max(p.cartesMax, p.nbCartes) < 2) continue;
        const bool suites = p.saisie == SaisieLibre ||
                            (p.saisie != SaisieUneCarte && (p.mode == ModeMontant || p.mode == ModeDescendant));
        if (suites)
            l.Signale(NomPlace(k), "Saisie",
                      "place en tas dont les règles laissent soulever une suite : seule sa carte du dessus se voit et se "
                      "prend (Saisie=3, une carte à la fois)");
    }
}

void ValideRegles(Lecteur& l, const ValeursNiveau& v) {
    if (v.stocks == 0) {
        l.Signale("SABOT 1", "Existe", "aucun sabot n'existe : rien n'est distribué et la partie ne se gagne pas");
        return;
    }
    if (v.alterne == 1 && v.famille != FamilleClassique)
        l.Signale("LEVEL DATA", "Alterne", "la donne alternée ne vaut que pour une réussite classique (Famille 1)");

    int demandees = 0;
    for (int k = 1; k <= NbPlaces; ++k) {
        const ValeursPlace& p = v.places[static_cast<std::size_t>(k)];
        if (!p.existe) continue;
        demandees += p.nbCartes;
        if (demandees > 52 * v.stocks) {
            l.Signale(NomPlace(k), "NbCartes", "la donne demande " + std::to_string(demandees) + " cartes, les sabots n'en ont que " +
                                                   std::to_string(52 * v.stocks));
            break;
        }
    }
    if (FamilleAPlaces(v.famille)) {
        // A game won by clearing the table has no foundations to complete; L'Horloge, won by turning
        // every card, has none either, and its cards move without the player taking any.
        if (!v.tableVide && !v.paires && !v.horloge) ValideFondations(l, v);
        bool saisissable = v.horloge;
        for (int k = 1; k <= NbPlaces; ++k) saisissable = saisissable || (v.places[static_cast<std::size_t>(k)].existe &&
                                                                          v.places[static_cast<std::size_t>(k)].clickable);
        if (!saisissable && demandees > 0)
            l.Signale("PLACE 1", "Clickable", "aucune place ne laisse prendre ses cartes (Clickable)");
        ValideTas(l, v);
    } else {
        ValideFamilleSpeciale(l, v);
    }
    ValideDisposition(l, v);
}

std::optional<std::string> LitTout(const fs::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return std::nullopt;
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

}  // namespace

std::vector<Erreur> ValideNiveau(const std::string& chemin) {
    std::vector<Erreur> erreurs;
    Lecteur l(chemin, erreurs);
    const auto contenu = LitTout(fs::path(chemin));
    if (!contenu) {
        l.Signale("", "", "fichier illisible");
        return erreurs;
    }
    l.Lit(*contenu);
    ValeursNiveau v;
    l.Valeurs(v);
    if (!erreurs.empty()) return erreurs;  // the deeper checks need every value
    ValideRegles(l, v);
    return erreurs;
}

int FamilleDeCategorie(const std::string& categorie) {
    static const std::map<std::string, int> familles = {
        {"Classiques", FamilleClassique}, {"Pyramides", FamillePyramides}, {"FreeCells", FamilleFreeCells},
        {"Mémoires", FamilleMemoires},     {"Sommes", FamilleSommes}};
    const auto it = familles.find(categorie);
    return it == familles.end() ? 0 : it->second;
}

std::string DefautNom(const std::string& nomUtf8) {
    if (nomUtf8.empty()) return "nom vide";
    const std::string cp = plateforme::Utf8VersCp1252(nomUtf8);
    if (plateforme::Cp1252VersUtf8(cp) != nomUtf8) return "caractère hors du jeu de caractères du jeu (Windows-1252)";
    if (cp.size() > 26) return std::to_string(cp.size()) + " caractères, 26 au plus";
    for (char c : cp) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || u == 127) return "caractère de contrôle";
        if (std::string("/\\:*?\"<>|").find(c) != std::string::npos) return std::string("caractère interdit « ") + c + " »";
    }
    if (cp.back() == ' ' || cp.back() == '.' || cp.front() == ' ') return "espace ou point en bordure du nom";
    return "";
}

Bibliotheque ValideBibliotheque(const std::string& dossier, bool source) {
    Bibliotheque b;
    const fs::path racine = fs::path(dossier);
    const fs::path bin = racine / "bin";
    const auto signale = [&](const fs::path& f, const std::string& m) { b.erreurs.push_back({f.string(), "", "", m}); };

    // The default category and the journey names are texts of the game's own table.
    Etat.DossierProgramme = plateforme::Utf8VersCp1252(racine.string() + "/");
    ChargeCommentaires();
    const std::string tous = plateforme::Cp1252VersUtf8(Tx(35));
    std::set<std::string> voyages;
    for (int n = 40; n <= 49; ++n) voyages.insert(plateforme::Cp1252VersUtf8(Tx(n)));
    if (tous.empty() || voyages.count("") || voyages.size() != 10) {
        signale(racine / "txt" / "Commentaires.dta", "les textes 35 et 40..49 (catégorie par défaut, voyages) manquent");
        return b;
    }

    std::error_code ec;
    if (!fs::is_directory(bin, ec)) {
        signale(bin, "dossier absent");
        return b;
    }
    // Game name -> file, over all the family folders.
    std::map<std::string, fs::path> jeux;
    bool voyagesVus = false, tousVu = false;
    std::vector<fs::path> categories;
    for (const auto& entree : fs::directory_iterator(bin)) categories.push_back(entree.path());
    std::sort(categories.begin(), categories.end());
    for (const fs::path& categorie : categories) {
        const std::string nom = categorie.filename().string();
        if (!fs::is_directory(categorie)) {
            signale(categorie, "fichier hors de tout dossier de catégorie");
            continue;
        }
        if (nom == tous) {
            tousVu = true;
            continue;
        }
        const bool voyage = nom == "AAAVOYAGE";
        voyagesVus = voyagesVus || voyage;
        const int famille = FamilleDeCategorie(nom);
        if (famille == FamilleAucune && !voyage) {
            signale(categorie, "catégorie inconnue (Classiques, Pyramides, FreeCells, Mémoires, Sommes, AAAVOYAGE)");
            continue;
        }
        std::set<std::string> trouves;
        std::vector<fs::path> fichiers;
        for (const auto& f : fs::directory_iterator(categorie)) fichiers.push_back(f.path());
        std::sort(fichiers.begin(), fichiers.end());
        for (const fs::path& f : fichiers) {
            if (f.extension() != ".qdr") {
                signale(f, "pas un fichier de niveau (.qdr)");
                continue;
            }
            const std::string jeu = f.stem().string();
            if (const std::string defaut = DefautNom(jeu); !defaut.empty()) signale(f, "nom de jeu invalide : " + defaut);
            trouves.insert(jeu);
            b.niveaux.push_back(f.string());
            if (voyage) continue;
            if (jeux.count(jeu))
                signale(f, "même nom que " + jeux[jeu].string() + " : les deux se confondraient dans « " + tous + " »");
            jeux[jeu] = f;
            // The family of the game decides its rules; it must match the folder it is shown in.
            std::ifstream flux(f, std::ios::binary);
            std::string ligne, valeur;
            bool entete = false;
            while (std::getline(flux, ligne)) {
                const std::string r = Minuscules(Rogne(ligne));
                if (!r.empty() && r[0] == '[') entete = r == "[level data]";
                if (entete && r.rfind("famille", 0) == 0 && r.find('=') != std::string::npos)
                    valeur = Rogne(r.substr(r.find('=') + 1));
            }
            if (valeur != std::to_string(famille))
                b.erreurs.push_back({f.string(), "LEVEL DATA", "Famille",
                                     "la catégorie « " + nom + " » tient les jeux de la famille " + std::to_string(famille)});
        }
        if (voyage) {
            for (const std::string& v : voyages)
                if (!trouves.count(v)) signale(categorie / fs::path(v + ".qdr"), "voyage absent");
            for (const std::string& t : trouves)
                if (!voyages.count(t)) signale(categorie / fs::path(t + ".qdr"), "pas le nom d'un des dix voyages (textes 40..49)");
        }
    }
    if (!voyagesVus) signale(bin / "AAAVOYAGE", "dossier des voyages absent");

    const fs::path dossierTous = bin / fs::path(tous);
    if (source) {
        if (tousVu) signale(dossierTous, "les sources ne tiennent chaque jeu qu'une fois ; la copie se fait à la construction");
    } else if (!tousVu) {
        signale(dossierTous, "catégorie par défaut absente");
    } else {
        std::set<std::string> copies;
        for (const auto& f : fs::directory_iterator(dossierTous)) {
            const std::string jeu = f.path().stem().string();
            copies.insert(jeu);
            if (!jeux.count(jeu)) {
                signale(f.path(), "jeu d'aucune catégorie de famille");
                continue;
            }
            if (LitTout(f.path()) != LitTout(jeux[jeu])) signale(f.path(), "copie différente de " + jeux[jeu].string());
        }
        for (const auto& [jeu, f] : jeux)
            if (!copies.count(jeu)) signale(dossierTous / fs::path(jeu + ".qdr"), "copie absente de " + f.string());
    }
    // Journeys last: the family games are the ones a player chooses.
    std::stable_partition(b.niveaux.begin(), b.niveaux.end(),
                          [](const std::string& n) { return n.find("/AAAVOYAGE/") == std::string::npos; });
    return b;
}

}  // namespace verification
