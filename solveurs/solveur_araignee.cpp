// A search by stages on a compact copy of a Spider table. Between two presses on the stock, a
// best-first search over the moves of runs goes through the tables the player can reach; the most
// promising ones the stock may be pressed from, judged by the table the row would leave (the
// search knows the stock), are dealt from in turn, and each deal opens the next stage.
#include "solveurs/solveur_araignee.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <queue>
#include <unordered_map>
#include <utility>
#include <vector>

#include "solveurs/positions_vues.h"
#include "solveurs/regles_connues.h"
#include "model/carte.h"
#include "model/codes_niveau.h"
#include "model/regles.h"
#include "model/table.h"

namespace solveur::araignee {

namespace {

constexpr int ColonnesMax = 13;
constexpr int Candidats = 3;       // tables a stage deals from, best first
constexpr int PartsParEtape = 20;  // a stage works out at most this share of the bound...
constexpr int DerniereEtape = 2;   // ... and twice that with the stock empty, when it has to win

// Weights of the evaluation that orders the tables of a stage and picks the ones to deal from. A
// card in order on one of another suit weighs nothing: it is neither lifted with it nor in the way.
constexpr int PoidsRangee = 1000;  // a run put away
constexpr int PoidsCachee = 50;    // a card still face down
constexpr int PoidsVide = 20;      // an empty column while rows are left to deal: it must be filled first
constexpr int PoidsVideFin = 100;  // an empty column once the stock is empty: room to sort the runs
constexpr int PoidsSuite = 30;     // a face-up card on the next higher card of its suit
constexpr int PoidsRupture = 4;    // a face-up card on a card neither next higher nor face down

// What a level says, read once per search.
struct Regles {
    int sabot = 0;  // the stock pressed in play; 0 when none holds cards
    int donne = DonneRangeeAucune;
    int nbColonnes = 0;
    std::array<int, ColonnesMax> places{};
    std::array<int, ColonnesMax> capacite{};  // cards a player's move may fill the column up to
    int preums = PreumsIndifferent;           // the rank an empty column takes
    bool memeCapacite = true;                 // then the order of the columns only matters to the rows
    std::vector<std::uint8_t> talon;          // the stock's cards in the order the presses deal them
    int suites = 0;                           // runs to put away for the win
    bool toutSuit = false;                    // any descending sequence lifts as one, whatever its suits
};

struct Colonne {
    std::uint8_t n = 0;
    std::uint8_t cachees = 0;  // face-down cards at the bottom
    std::array<std::uint8_t, CartesParPileMax> c{};
};

struct Table {
    std::uint8_t rangees = 0;  // runs put away
    std::uint8_t donnees = 0;  // cards of the stock dealt
    std::array<Colonne, ColonnesMax> col{};
    std::array<std::uint64_t, ColonnesMax> cle{};  // each column's part of the position code; 0 until worked out
    std::array<std::int32_t, ColonnesMax> note{};  // its part of the evaluation, worked out with it
};

int Couleur(int c) { return (c - 1) / 13; }
int Rang(int c) { return (c - 1) % 13 + 1; }

// A move of the search: `nombre` cards from column `source` onto column `destination`.
struct Mouvement {
    std::int8_t source = 0;
    std::int8_t destination = 0;
    std::uint8_t nombre = 0;
};

// The tables of one stage, packed one after the other, each with the move that led to it.
class Etape {
public:
    explicit Etape(int colonnes) : colonnes_(colonnes) {}

    std::uint32_t Ajoute(const Table& t, std::uint32_t parent, Mouvement m) {
        noeuds_.push_back({static_cast<std::uint32_t>(octets_.size()), parent, m});
        octets_.push_back(t.rangees);
        octets_.push_back(t.donnees);
        for (int i = 0; i < colonnes_; ++i) {
            const Colonne& k = t.col[static_cast<std::size_t>(i)];
            octets_.push_back(k.n);
            octets_.push_back(k.cachees);
            octets_.insert(octets_.end(), k.c.begin(), k.c.begin() + k.n);
        }
        return static_cast<std::uint32_t>(noeuds_.size() - 1);
    }

    void Lit(std::uint32_t i, Table& t) const {
        const std::uint8_t* o = octets_.data() + noeuds_[i].debut;
        t.rangees = *o++;
        t.donnees = *o++;
        for (int j = 0; j < colonnes_; ++j) {
            Colonne& k = t.col[static_cast<std::size_t>(j)];
            k.n = *o++;
            k.cachees = *o++;
            std::copy(o, o + k.n, k.c.begin());
            o += k.n;
            t.cle[static_cast<std::size_t>(j)] = 0;
        }
    }

    // The moves from the stage's first table to table i.
    std::vector<Mouvement> Chemin(std::uint32_t i) const {
        std::vector<Mouvement> chemin;
        for (; noeuds_[i].parent != Racine; i = noeuds_[i].parent) chemin.push_back(noeuds_[i].mouvement);
        std::reverse(chemin.begin(), chemin.end());
        return chemin;
    }

    std::uint32_t Taille() const { return static_cast<std::uint32_t>(noeuds_.size()); }
    static constexpr std::uint32_t Racine = 0xFFFFFFFFu;

private:
    struct Noeud {
        std::uint32_t debut;
        std::uint32_t parent;
        Mouvement mouvement;
    };
    int colonnes_;
    std::vector<Noeud> noeuds_;
    std::vector<std::uint8_t> octets_;
};

class Recherche {
public:
    // `elague`: moves that only shift a part from one card in order to another are left out.
    Recherche(const Regles& regles, long noeudsMax, bool elague)
        : r_(regles), noeudsMax_(noeudsMax), parEtape_(std::max(noeudsMax / PartsParEtape, 1L)), elague_(elague) {}

    Verdict Cherche(const Table& t) {
        if (Gagnee(t)) return Verdict::Gagne;
        // The line of the best deals first, then those that turn from it once, twice...
        for (int ecarts = 0;; ++ecarts) {
            coupee_ = false;
            if (Suit(t, ecarts, true)) return Verdict::Gagne;
            if (interrompue_ || !coupee_) break;
        }
        return interrompue_ || !complete_ ? Verdict::Inconnu : Verdict::Perdu;
    }
    long noeuds = 0;
    std::vector<Coup> chemin;

private:
    bool Gagnee(const Table& t) const { return t.rangees == r_.suites; }

    // The length of the run of one suit on top of the column, face up: what can be lifted.
    int Suite(const Colonne& k) const {
        if (r_.toutSuit) return Sequence(k);
        if (k.n == 0) return 0;
        int l = 1;
        while (l < k.n - k.cachees && Couleur(k.c[k.n - l - 1]) == Couleur(k.c[k.n - l]) &&
               Rang(k.c[k.n - l - 1]) == Rang(k.c[k.n - l]) + 1)
            ++l;
        return l;
    }

    // The column's new top card turns face up.
    static void Retourne(Colonne& k) {
        if (k.cachees >= k.n) k.cachees = static_cast<std::uint8_t>(k.n > 0 ? k.n - 1 : 0);
    }

    // Every whole run of one suit on top of a column leaves for a foundation, the columns in
    // their order, one run each, as the game puts them away.
    void RangeSuites(Table& t) const {
        for (int i = 0; i < r_.nbColonnes; ++i) {
            Colonne& k = t.col[static_cast<std::size_t>(i)];
            if (k.n < CartesParSuite || k.n - CartesParSuite < k.cachees || Rang(k.c[k.n - 1]) != 1) continue;
            const int couleur = Couleur(k.c[k.n - 1]);
            bool complete = true;
            for (int j = 0; j < CartesParSuite && complete; ++j) {
                const int c = k.c[static_cast<std::size_t>(k.n - 1 - j)];
                complete = Rang(c) == j + 1 && Couleur(c) == couleur;
            }
            if (!complete) continue;
            k.n = static_cast<std::uint8_t>(k.n - CartesParSuite);
            ++t.rangees;
            Retourne(k);
            t.cle[static_cast<std::size_t>(i)] = 0;
        }
    }

    // One run of one suit lifted and dropped as the player does it; false when the rules refuse
    // it, or when a run was put away by an earlier step of the same move (the steps after it were
    // worked out on the table as it was).
    bool Pose(Table& t, int de, int vers, int nombre, std::uint8_t rangees, std::vector<Mouvement>* pas) const {
        Colonne& a = t.col[static_cast<std::size_t>(de)];
        Colonne& b = t.col[static_cast<std::size_t>(vers)];
        if (t.rangees != rangees || nombre > Suite(a)) return false;
        const int base = Rang(a.c[static_cast<std::size_t>(a.n - nombre)]);
        if (b.n == 0 ? r_.preums != PreumsIndifferent && base != r_.preums : Rang(b.c[b.n - 1]) != base + 1) return false;
        if (b.n + nombre > r_.capacite[static_cast<std::size_t>(vers)]) return false;
        std::copy_n(a.c.begin() + (a.n - nombre), nombre, b.c.begin() + b.n);
        b.n = static_cast<std::uint8_t>(b.n + nombre);
        a.n = static_cast<std::uint8_t>(a.n - nombre);
        Retourne(a);
        t.cle[static_cast<std::size_t>(de)] = t.cle[static_cast<std::size_t>(vers)] = 0;
        RangeSuites(t);
        if (pas) pas->push_back({static_cast<std::int8_t>(de), static_cast<std::int8_t>(vers), static_cast<std::uint8_t>(nombre)});
        return true;
    }

    // Carries `nb` runs of one suit (sizes top first) from the top of column `de` onto `vers`
    // the way a player does with empty columns: the upper runs parked on one while the others go
    // (with the rest of the empty columns), then brought over. With e empty columns 2^e runs go.
    bool Transporte(Table& t, int de, int vers, const int* tailles, int nb, const int* libres, int nbLibres,
                    std::uint8_t rangees, std::vector<Mouvement>* pas) const {
        if (nb == 1) return Pose(t, de, vers, tailles[0], rangees, pas);
        if (nbLibres == 0) return false;
        const int moitie = 1 << (nbLibres - 1);
        const int haut = std::min(nb - 1, moitie);
        if (nb - haut > moitie) return false;
        const int parc = libres[0];
        return Transporte(t, de, parc, tailles, haut, libres + 1, nbLibres - 1, rangees, pas) &&
               Transporte(t, de, vers, tailles + haut, nb - haut, libres + 1, nbLibres - 1, rangees, pas) &&
               Transporte(t, parc, vers, tailles, haut, libres + 1, nbLibres - 1, rangees, pas);
    }

    // The sizes, top first, of the runs that lift as one among the top `nombre` cards of the
    // column (the last one may be cut); how many there are.
    int Tailles(const Colonne& k, int nombre, std::array<int, CartesParPileMax>& tailles) const {
        if (r_.toutSuit) {
            tailles[0] = nombre;
            return 1;
        }
        int nb = 0, taille = 1;
        for (int j = 1; j < nombre; ++j) {
            if (Couleur(k.c[static_cast<std::size_t>(k.n - j - 1)]) == Couleur(k.c[static_cast<std::size_t>(k.n - j)])) {
                ++taille;
                continue;
            }
            tailles[static_cast<std::size_t>(nb++)] = taille;
            taille = 1;
        }
        tailles[static_cast<std::size_t>(nb++)] = taille;
        return nb;
    }

    // Carries the top `nombre` cards of a column, a descending sequence face up, onto another; the
    // steps the player makes are added to `pas`. False when the move cannot be made.
    bool Deplace(Table& t, const Mouvement& m, std::vector<Mouvement>* pas = nullptr) const {
        std::array<int, CartesParPileMax> tailles{};
        const int nb = Tailles(t.col[static_cast<std::size_t>(m.source)], m.nombre, tailles);
        std::array<int, ColonnesMax> libres{};
        int nbLibres = 0;
        for (int i = 0; i < r_.nbColonnes; ++i)
            if (i != m.destination && t.col[static_cast<std::size_t>(i)].n == 0) libres[static_cast<std::size_t>(nbLibres++)] = i;
        return Transporte(t, m.source, m.destination, tailles.data(), nb, libres.data(), nbLibres, t.rangees, pas);
    }

    bool PeutDonner(const Table& t) const {
        if (t.donnees >= r_.talon.size()) return false;
        if (r_.donne == DonneRangeeSansVide)
            for (int i = 0; i < r_.nbColonnes; ++i)
                if (t.col[static_cast<std::size_t>(i)].n == 0) return false;
        return true;
    }

    // A press on the stock: a card face up on each column in turn while the stock has some.
    void Donne(Table& t) const {
        for (int i = 0; i < r_.nbColonnes && t.donnees < r_.talon.size(); ++i) {
            Colonne& k = t.col[static_cast<std::size_t>(i)];
            if (k.n >= CartesParPileMax) continue;
            k.c[k.n++] = r_.talon[t.donnees++];
            t.cle[static_cast<std::size_t>(i)] = 0;
        }
        RangeSuites(t);
    }

    void Resume(Table& t, int i) const {
        const Colonne& k = t.col[static_cast<std::size_t>(i)];
        std::uint64_t x = 0xCBF29CE484222325ull ^ (static_cast<std::uint64_t>(k.cachees) << 8 | k.n);
        for (int j = 0; j < k.n; ++j) x = (x ^ k.c[static_cast<std::size_t>(j)]) * 0x100000001B3ull;
        int note = -PoidsCachee * k.cachees;
        for (int j = k.cachees + 1; j < k.n; ++j) {
            const int dessous = k.c[static_cast<std::size_t>(j - 1)], dessus = k.c[static_cast<std::size_t>(j)];
            if (Rang(dessous) != Rang(dessus) + 1)
                note -= PoidsRupture;
            else if (Couleur(dessous) == Couleur(dessus))
                note += PoidsSuite;
        }
        t.cle[static_cast<std::size_t>(i)] = Melange(x) | 1;
        t.note[static_cast<std::size_t>(i)] = note;
    }

    void Resumes(Table& t) const {
        for (int i = 0; i < r_.nbColonnes; ++i)
            if (t.cle[static_cast<std::size_t>(i)] == 0) Resume(t, i);
    }

    int Note(Table& t) const {
        Resumes(t);
        // An empty column is room to sort the runs, but while rows are left to deal it must be
        // filled again first.
        const int vide = t.donnees < r_.talon.size() ? PoidsVide : PoidsVideFin;
        int note = PoidsRangee * t.rangees;
        for (int i = 0; i < r_.nbColonnes; ++i)
            note += t.col[static_cast<std::size_t>(i)].n == 0 ? vide : t.note[static_cast<std::size_t>(i)];
        return note;
    }

    // The position without what does not matter: once the stock is empty, and the columns all
    // alike, their order.
    std::uint64_t Cle(Table& t) const {
        Resumes(t);
        std::array<std::uint64_t, ColonnesMax> h = t.cle;
        if (r_.memeCapacite && t.donnees == r_.talon.size()) std::sort(h.begin(), h.begin() + r_.nbColonnes);
        std::uint64_t x = Melange(static_cast<std::uint64_t>(t.rangees) | static_cast<std::uint64_t>(t.donnees) << 8);
        for (int i = 0; i < r_.nbColonnes; ++i) x = Melange(x ^ h[static_cast<std::size_t>(i)]);
        return x;
    }

    // The length of the descending sequence on top of the column, face up, whatever the suits.
    static int Sequence(const Colonne& k) {
        if (k.n == 0) return 0;
        int l = 1;
        while (l < k.n - k.cachees && Rang(k.c[k.n - l - 1]) == Rang(k.c[k.n - l]) + 1) ++l;
        return l;
    }

    // How well the card `nombre` from the top of the column lies: on a face-down card or
    // nothing (0), on a card out of order (1), on the next higher card of another suit (2), of
    // its own suit (3).
    static int Assise(const Colonne& k, int nombre) {
        const int p = k.n - nombre;
        if (p <= k.cachees) return 0;
        const int dessous = k.c[static_cast<std::size_t>(p - 1)], carte = k.c[static_cast<std::size_t>(p)];
        if (Rang(dessous) != Rang(carte) + 1) return 1;
        return Couleur(dessous) == Couleur(carte) ? 3 : 2;
    }

    // Whether a card of rank just below `carte` lies worse elsewhere than it would on it, within
    // reach: uncovering `carte` is then worth it.
    bool Attendue(const Table& t, int carte, int exclue1, int exclue2) const {
        for (int k = 0; k < r_.nbColonnes; ++k) {
            const Colonne& c = t.col[static_cast<std::size_t>(k)];
            if (k == exclue1 || k == exclue2 || c.n == 0) continue;
            const int nombre = Rang(carte) - Rang(c.c[c.n - 1]);
            if (nombre < 1 || nombre > Sequence(c)) continue;
            const int base = c.c[static_cast<std::size_t>(c.n - nombre)];
            if (Assise(c, nombre) < (Couleur(base) == Couleur(carte) ? 3 : 2)) return true;
        }
        return false;
    }

    // Every part of the sequence on top of a column that can go onto another column's top card
    // or onto the first empty column, save those that only change the order of the columns (onto
    // another empty column, a whole column onto an empty one) and those that take a part away
    // from a card it lies on in order no worse than where it goes, unless the card they uncover
    // then takes a part that lies worse elsewhere. Some moves may still prove impossible when
    // made (too few empty columns on the way, a full column).
    void Genere(const Table& t, std::vector<Mouvement>& coups) {
        coups.clear();
        int premiereVide = -1, vides = 0;
        for (int i = 0; i < r_.nbColonnes; ++i)
            if (t.col[static_cast<std::size_t>(i)].n == 0) {
                if (premiereVide < 0) premiereVide = i;
                ++vides;
            }
        const bool ordreCompte = !r_.memeCapacite || t.donnees < r_.talon.size();
        if (ordreCompte && vides > 1) complete_ = false;
        for (int i = 0; i < r_.nbColonnes; ++i) {
            const Colonne& a = t.col[static_cast<std::size_t>(i)];
            if (a.n == 0) continue;
            const int sequence = Sequence(a);
            const int dessus = Rang(a.c[a.n - 1]);
            // Whether the move is worth making, from how the part lies now and where it goes.
            const auto utile = [&](int j, int nombre, int arrivee) {
                const int assise = Assise(a, nombre);
                if (assise < arrivee || !elague_) return true;
                complete_ = false;
                return Attendue(t, a.c[static_cast<std::size_t>(a.n - nombre - 1)], i, j);
            };
            const auto ajoute = [&](int j, int nombre) {
                coups.push_back({static_cast<std::int8_t>(i), static_cast<std::int8_t>(j), static_cast<std::uint8_t>(nombre)});
            };
            for (int j = 0; j < r_.nbColonnes; ++j) {
                const Colonne& b = t.col[static_cast<std::size_t>(j)];
                if (j == i || b.n == 0) continue;
                const int nombre = Rang(b.c[b.n - 1]) - dessus;  // the base goes one rank below b's top card
                if (nombre < 1 || nombre > sequence) continue;
                const int base = a.c[static_cast<std::size_t>(a.n - nombre)];
                if (utile(j, nombre, Couleur(b.c[b.n - 1]) == Couleur(base) ? 3 : 2)) ajoute(j, nombre);
            }
            if (premiereVide < 0) continue;
            const int suite = Suite(a);
            for (int nombre = 1; nombre <= sequence; ++nombre) {
                const bool finDeSuite = nombre == sequence || Couleur(a.c[static_cast<std::size_t>(a.n - nombre - 1)]) !=
                                                                 Couleur(a.c[static_cast<std::size_t>(a.n - nombre)]);
                if (nombre > suite && !finDeSuite) continue;
                if (nombre == a.n) {
                    if (ordreCompte) complete_ = false;
                    continue;
                }
                if (utile(premiereVide, nombre, 2)) ajoute(premiereVide, nombre);
            }
        }
    }

    // The player's steps of the moves, played from `depart`, added to the line.
    void Ajoute(Table depart, const std::vector<Mouvement>& mouvements) {
        std::vector<Mouvement> pas;
        for (const Mouvement& m : mouvements) Deplace(depart, m, &pas);
        for (const Mouvement& m : pas)
            chemin.push_back({r_.places[static_cast<std::size_t>(m.source)], m.nombre,
                              r_.places[static_cast<std::size_t>(m.destination)]});
    }

    // A table the stock can be pressed from, with the moves that lead to it and the table the
    // press leaves.
    struct Candidat {
        int note = 0;
        std::uint32_t noeud = 0;
        std::vector<Mouvement> chemin;
        Table apres;
    };

    // What the stage from a table found: a win, or the best tables to deal from, best first.
    struct Bilan {
        bool gagne = false;
        std::vector<Mouvement> victoire;
        std::vector<Candidat> candidats;
    };

    // The stage from `depart`: its tables best first, within its share of the bound (the whole
    // bound for a first stage that deals nothing), then the tables to deal from.
    Bilan Explore(const Table& depart, bool premiere) {
        Bilan bilan;
        Etape etape(r_.nbColonnes);
        Vus vus;
        std::priority_queue<std::pair<int, std::uint32_t>> attente;  // evaluation, then the newest first
        Table t = depart;
        vus.Ajoute(Cle(t));
        attente.emplace(Note(t), etape.Ajoute(t, Etape::Racine, {}));
        std::vector<Mouvement> coups;
        long travail = 0;
        // With the stock empty, the stage has to win: it takes more.
        const bool derniere = depart.donnees >= r_.talon.size();
        const long budget = !derniere ? parEtape_ : premiere ? noeudsMax_ : DerniereEtape * parEtape_;
        while (!attente.empty()) {
            if (travail >= budget || noeuds >= noeudsMax_) {
                complete_ = false;
                interrompue_ = noeuds >= noeudsMax_;
                break;
            }
            const std::uint32_t i = attente.top().second;
            attente.pop();
            etape.Lit(i, t);
            Genere(t, coups);
            for (const Mouvement& m : coups) {
                Table suivante = t;
                ++noeuds;
                ++travail;
                if (!Deplace(suivante, m)) continue;
                if (Gagnee(suivante)) {
                    bilan.gagne = true;
                    bilan.victoire = etape.Chemin(i);
                    bilan.victoire.push_back(m);
                    return bilan;
                }
                if (vus.Ajoute(Cle(suivante))) attente.emplace(Note(suivante), etape.Ajoute(suivante, i, m));
            }
        }
        if (interrompue_ || derniere) return bilan;

        // The tables to deal from, judged by what the row leaves.
        int possibles = 0;
        for (std::uint32_t i = 0; i < etape.Taille(); ++i) {
            etape.Lit(i, t);
            if (!PeutDonner(t)) continue;
            ++possibles;
            ++noeuds;
            Donne(t);
            const int note = Note(t);
            std::vector<Candidat>& candidats = bilan.candidats;
            if (static_cast<int>(candidats.size()) == Candidats && note <= candidats.back().note) continue;
            if (static_cast<int>(candidats.size()) == Candidats) candidats.pop_back();
            Candidat c;
            c.note = note;
            c.noeud = i;
            c.apres = t;
            const auto ou = std::upper_bound(candidats.begin(), candidats.end(), note,
                                             [](int n, const Candidat& x) { return n > x.note; });
            candidats.insert(ou, std::move(c));
        }
        if (possibles > Candidats) complete_ = false;
        for (Candidat& c : bilan.candidats) c.chemin = etape.Chemin(c.noeud);
        return bilan;
    }

    // Follows the stages from `depart`, dealing from the best table of each but at most `ecarts`
    // times from another one. True when won, the winning moves then added to `chemin`. A stage
    // is explored once, whichever line reaches it.
    bool Suit(const Table& depart, int ecarts, bool premiere) {
        Table t = depart;
        const std::uint64_t cle = Cle(t);
        auto ou = bilans_.find(cle);
        if (ou == bilans_.end()) {
            Bilan bilan = Explore(depart, premiere);
            if (interrompue_) return false;
            ou = bilans_.emplace(cle, std::move(bilan)).first;
        }
        const Bilan& bilan = ou->second;
        if (bilan.gagne) {
            Ajoute(depart, bilan.victoire);
            return true;
        }
        for (std::size_t k = 0; k < bilan.candidats.size(); ++k) {
            const int ecart = k == 0 ? 0 : 1;
            if (ecart > ecarts) {
                coupee_ = true;
                break;
            }
            const Candidat& c = bilan.candidats[k];
            const std::size_t longueur = chemin.size();
            Ajoute(depart, c.chemin);
            chemin.push_back({0, 0, 0});
            if (Gagnee(c.apres) || Suit(c.apres, ecarts - ecart, false)) return true;
            chemin.resize(longueur);
            if (interrompue_) return false;
        }
        return false;
    }

    const Regles& r_;
    long noeudsMax_;
    long parEtape_;
    bool elague_;
    bool interrompue_ = false;
    bool complete_ = true;  // no move left out, no table left unexpanded
    bool coupee_ = false;   // a line was left for a later round, with more turns from the best deals
    std::unordered_map<std::uint64_t, Bilan> bilans_;  // by the code of the stage's first table
};

// Reads the level and its table into the search's own form; false when it is not of that kind.
bool Lit(Regles& regles, Table& table) {
    if (Niveau.Famille != FamilleClassique || ReglesNiveau.PairesDeTreize != 0 ||
        ReglesNiveau.Victoire != VictoireFondations || ReglesNiveau.Horloge != 0 ||
        ReglesNiveau.PairesVoisines != 0)
        return false;
    int sabots = 0;
    for (int s = 1; s <= NbSabots; ++s) {
        const TSabot& sabot = Sabots[s];
        if (!sabot.Existe) continue;
        ++sabots;
        const TRegleSabot& regle = ReglesNiveau.Sabots[s];
        if (NombreCartes(sabot.CartesRetournees) != 0 || !SabotSansRegleOptionnelle(regle)) return false;
        if (NombreCartes(sabot.Cartes) == 0) continue;  // it only fed the deal: a press changes nothing
        if (regles.sabot != 0 || regle.DonneRangee == DonneRangeeAucune || regle.RetourneSur != 0) return false;
        regles.sabot = s;
        regles.donne = regle.DonneRangee;
        for (int i = CartesParPileMax; i >= 1; --i) {
            const int c = sabot.Cartes[i];
            if (c == 0) continue;
            if (c > 52) return false;
            regles.talon.push_back(static_cast<std::uint8_t>(c));
        }
    }
    const int fondations = 4 * sabots;
    if (sabots == 0 || fondations >= NbPlaces) return false;
    for (int p = 1; p <= fondations; ++p) {
        const int n = NombreCartes(Emplacements[p].Cartes);
        if (!Emplacements[p].Existe || !ReglesNiveau.Places[p].SuiteComplete ||
            !PlaceSansRegleOptionnelle(ReglesNiveau.Places[p]) || (n != 0 && n != CartesParSuite))
            return false;
        if (n == CartesParSuite) ++table.rangees;
    }
    regles.suites = fondations;

    bool premiere = true;
    int cartes = static_cast<int>(regles.talon.size()) + CartesParSuite * table.rangees;
    for (int p = fondations + 1; p <= NbPlaces; ++p) {
        const TEmplacement& e = Emplacements[p];
        if (!e.Existe) continue;
        const TReglePlace& r = ReglesNiveau.Places[p];
        if (r.SuiteComplete || !PlaceSansRegleOptionnelle(r) ||
            (r.Saisie != SaisieMemeCouleur && r.Saisie != SaisieSuite) || e.Mode != ModeDescendant ||
            e.Recois != RecoisIndifferent || !e.Clickable || !e.Visible)
            return false;
        if (premiere) {
            regles.preums = e.Preums;
            regles.toutSuit = r.Saisie == SaisieSuite;
            premiere = false;
        } else if (regles.preums != e.Preums || regles.toutSuit != (r.Saisie == SaisieSuite)) {
            return false;
        }
        if (regles.nbColonnes >= ColonnesMax) return false;
        const auto i = static_cast<std::size_t>(regles.nbColonnes++);
        regles.places[i] = p;
        regles.capacite[i] = std::min(+e.CartesMax, CartesParPileMax);
        regles.memeCapacite = regles.memeCapacite && regles.capacite[i] == regles.capacite[0];
        Colonne& k = table.col[i];
        bool visible = false;
        for (int j = 1; j <= CartesParPileMax; ++j) {
            const int c = e.Cartes[j];
            if (c == 0) continue;
            if (c > 52) return false;
            if (e.Visibilite(j)) {
                visible = true;
            } else {
                if (visible) return false;  // a face-down card above a face-up one
                ++k.cachees;
            }
            k.c[k.n++] = static_cast<std::uint8_t>(c);
        }
        if (k.n > 0 && k.cachees == k.n) return false;  // a face-down top card waits for no press
        cartes += k.n;
    }
    if (regles.nbColonnes == 0 || cartes != CartesParSuite * regles.suites) return false;
    // The moves are played on the columns' places as the pointer finds them: none may cover another.
    for (int i = 0; i < regles.nbColonnes; ++i)
        for (int j = 0; j < regles.nbColonnes; ++j)
            if (i != j && Couvre(regles.places[static_cast<std::size_t>(i)], regles.places[static_cast<std::size_t>(j)]))
                return false;
    return true;
}

}  // namespace

bool Reconnait() {
    Regles regles;
    Table table;
    return Lit(regles, table);
}

Resultat Resout(long noeudsMax) {
    Resultat resultat;
    Regles regles;
    Table table;
    if (!Lit(regles, table)) return resultat;
    resultat.sabot = regles.sabot;
    // The moves left out first make most deals far quicker to win; a search that runs out of
    // tables to try before its bound goes on with every move.
    for (const bool elague : {true, false}) {
        Recherche recherche(regles, noeudsMax - resultat.noeuds, elague);
        resultat.verdict = recherche.Cherche(table);
        resultat.noeuds += recherche.noeuds;
        if (resultat.verdict == Verdict::Gagne) resultat.coups = std::move(recherche.chemin);
        if (resultat.verdict != Verdict::Inconnu || resultat.noeuds >= noeudsMax) break;
    }
    return resultat;
}

}  // namespace solveur::araignee
