// A depth-first search with a table of positions already seen, on a compact copy of a Solitaire
// table: safe moves to the foundations are made at once, runs only move whole (or to let the card
// under them go home), and positions that differ only by the order of the columns count as one.
// A shoe of two decks is searched too, where a part of a run may also go onto another card that
// takes it, as onto the twin of the card it lies on.
#include "solveurs/solveur_solitaire.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "solveurs/positions_vues.h"
#include "solveurs/regles_connues.h"
#include "model/carte.h"
#include "model/codes_niveau.h"
#include "model/table.h"
#include "model/talon_unique.h"

namespace solveur::solitaire {

namespace {

constexpr int ColonnesMax = 13;
constexpr int JeuxMax = 2;
constexpr int TalonMax = 52 * JeuxMax;
constexpr int ProfondeurMax = 1500;  // moves in a line; deeper ones are left unexplored
constexpr int PassesSansFin = 100;  // from so many passes on, the stock turns without end
constexpr int Tours = 4;                // searches of a game whose cards move one at a time
constexpr std::uint32_t Bruit = 150;    // the most each later search adds to a move's priority

// What a level says, read once per search.
struct Regles {
    int sabot = 1;
    int parPression = 1;       // cards turned by a press
    bool sansFin = false;      // passes without end
    int recois = RecoisAlterne;
    int preums = PreumsRoi;    // what an empty column takes; 0 any card
    bool reprise = false;      // a card can be taken back from a foundation
    int jeux = 1;              // decks, and so foundations of each suit
    bool uneCarte = false;     // a column gives its top card only
    int nbColonnes = 0;
    std::array<int, ColonnesMax> places{};
};

struct Colonne {
    std::uint8_t n = 0;
    std::uint8_t cachees = 0;  // face-down cards at the bottom
    std::array<std::uint8_t, CartesParPileMax> c{};
    std::uint64_t cle = 0;     // the column's part of the position code; 0 until worked out
};

// The talon: the turned pile bottom to top, then the stock from its top card down, so a press
// only moves `pos` on and a turn back sets it to zero.
// The foundations of one suit are alike, so the higher is kept first: a position has one code.
using Fondations = std::array<std::uint8_t, 4 * JeuxMax>;  // cards home, JeuxMax slots per suit

void Range(Fondations& f, int suit) {
    const auto i = static_cast<std::size_t>(JeuxMax * suit);
    if (f[i] < f[i + 1]) std::swap(f[i], f[i + 1]);
}

struct Table {
    Fondations fondation{};
    std::uint8_t nTalon = 0;
    std::uint8_t pos = 0;
    std::int16_t passes = 1;
    std::array<std::uint8_t, TalonMax> talon{};
    std::uint64_t cleTalon = 0;  // the talon cards' part of the position code; 0 until worked out
    std::array<Colonne, ColonnesMax> col{};
};

int Suit(int c) { return (c - 1) / 13; }
int Rang(int c) { return (c - 1) % 13 + 1; }
bool Rouge(int c) { return Suit(c) < 2; }

// Where a move comes from and goes: columns by index, -1 the talon, -2 a foundation.
constexpr int Talon = -1;
constexpr int Fondation = -2;

struct Mouvement {
    std::int8_t source = 0;
    std::int8_t destination = 0;
    std::uint8_t nombre = 1;
    std::uint8_t carte = 0;
    std::uint8_t pressions = 0;
    std::uint8_t posApres = 0;  // talon: the turned pile's size once the card is reached
    std::int16_t passesApres = 0;
    int priorite = 0;
};

class Recherche {
public:
    // `bruit` > 0 adds a pseudo-random amount below it to the priority of every move.
    Recherche(const Regles& regles, long noeudsMax, std::uint32_t bruit)
        : r_(regles), noeudsMax_(noeudsMax), bruit_(bruit), coups_(static_cast<std::size_t>(ProfondeurMax) + 2) {}

    Verdict Cherche(Table& t) {
        AutoFondations(t);
        if (Gagnee(t)) return Verdict::Gagne;
        vus_.Ajoute(Cle(t));
        const bool gagne = Profondeur(t, 0);
        if (gagne) return Verdict::Gagne;
        return interrompue_ || tronquee_ || incomplete_ ? Verdict::Inconnu : Verdict::Perdu;
    }
    long noeuds = 0;
    std::vector<Coup> chemin;

private:
    bool Accepte(int dessous, int dessus) const {
        if (Rang(dessus) + 1 != Rang(dessous)) return false;
        switch (r_.recois) {
            case RecoisAlterne: return Rouge(dessus) != Rouge(dessous);
            case RecoisMemeCouleur: return Suit(dessus) == Suit(dessous);
            default: return true;
        }
    }
    bool AccepteVide(int carte) const { return r_.preums == PreumsIndifferent || Rang(carte) == r_.preums; }

    int Suite(const Colonne& k) const {
        if (k.n == 0) return 0;
        if (r_.uneCarte) return 1;
        int l = 1;
        while (k.n - l - 1 >= k.cachees && Accepte(k.c[k.n - l - 1], k.c[k.n - l])) ++l;
        return l;
    }

    // The foundation slot the card goes on, or -1.
    int Slot(const Fondations& f, int carte) const {
        for (int k = 0; k < r_.jeux; ++k) {
            const int i = JeuxMax * Suit(carte) + k;
            if (f[static_cast<std::size_t>(i)] == Rang(carte) - 1) return i;
        }
        return -1;
    }
    bool Montable(const Table& t, int carte) const { return Slot(t.fondation, carte) >= 0; }
    void Monte(Fondations& f, int carte) const {
        ++f[static_cast<std::size_t>(Slot(f, carte))];
        Range(f, Suit(carte));
    }
    // The cards of a suit home on every foundation of it.
    int Bas(const Fondations& f, int suit) const {
        const auto i = static_cast<std::size_t>(JeuxMax * suit);
        return r_.jeux == 1 ? f[i] : std::min(f[i], f[i + 1]);
    }

    // No card in play could ever want to lie on this one: it can go home at once.
    bool Sure(const Table& t, int carte) const { return Montable(t, carte) && Inutile(t.fondation, carte); }

    // Every card that could lie on this one in a column is home.
    bool Inutile(const Fondations& fondation, int carte) const {
        const int rang = Rang(carte);
        if (rang <= 2) return true;
        for (int s = 0; s < 4; ++s) {
            const bool pourrait = r_.recois == RecoisAlterne      ? (s < 2) != Rouge(carte)
                                  : r_.recois == RecoisMemeCouleur ? s == Suit(carte)
                                                                   : true;
            if (pourrait && Bas(fondation, s) < rang - 1) return false;
        }
        return true;
    }

    bool Gagnee(const Table& t) const {
        int home = 0;
        for (const std::uint8_t n : t.fondation) home += n;
        return home == 52 * r_.jeux;
    }

    // After cards left the column: its new top card turns face up.
    static void Retourne(Colonne& k) {
        k.cle = 0;
        if (k.cachees > 0 && k.cachees >= k.n) k.cachees = static_cast<std::uint8_t>(k.n > 0 ? k.n - 1 : 0);
    }

    // The safe moves home, repeated until none is left; each is recorded as a move.
    void AutoFondations(Table& t) {
        for (bool encore = true; encore;) {
            encore = false;
            for (int i = 0; i < r_.nbColonnes; ++i) {
                Colonne& k = t.col[static_cast<std::size_t>(i)];
                if (k.n == 0) continue;
                const int carte = k.c[k.n - 1];
                if (!Sure(t, carte)) continue;
                chemin.push_back({0, r_.places[static_cast<std::size_t>(i)], 1, 0, carte});
                Monte(t.fondation, carte);
                --k.n;
                Retourne(k);
                encore = true;
            }
            if (t.pos > 0 && Sure(t, t.talon[t.pos - 1])) {
                const int carte = t.talon[t.pos - 1];
                chemin.push_back({0, 0, 1, 0, carte});
                Monte(t.fondation, carte);
                RetireDuTalon(t, t.pos - 1);
                --t.pos;
                encore = true;
            }
        }
    }

    static void RetireDuTalon(Table& t, int i) {
        for (int j = i; j + 1 < t.nTalon; ++j) t.talon[static_cast<std::size_t>(j)] = t.talon[static_cast<std::size_t>(j + 1)];
        --t.nTalon;
        t.cleTalon = 0;
    }

    // The position without what does not matter: the order of the columns and, where any card of
    // a stock turned one by one without end can be reached from anywhere, the talon's turn.
    std::uint64_t Cle(Table& t) const {
        std::array<std::uint64_t, ColonnesMax> h{};
        for (int i = 0; i < r_.nbColonnes; ++i) {
            Colonne& k = t.col[static_cast<std::size_t>(i)];
            if (k.cle == 0) {
                std::uint64_t x = 0x9E3779B97F4A7C15ull ^ (static_cast<std::uint64_t>(k.cachees) << 8 | k.n);
                for (int j = 0; j < k.n; ++j) x = Melange(x ^ k.c[static_cast<std::size_t>(j)]);
                k.cle = x | 1;
            }
            h[static_cast<std::size_t>(i)] = k.cle;
        }
        std::sort(h.begin(), h.begin() + r_.nbColonnes);
        const bool tourSansImportance = r_.sansFin && r_.parPression == 1;
        std::uint64_t f = 0;
        for (const std::uint8_t n : t.fondation) f = f << 4 | n;
        std::uint64_t x = Melange(f | static_cast<std::uint64_t>(tourSansImportance ? 0 : t.pos) << 32 |
                                  static_cast<std::uint64_t>(r_.sansFin ? 0 : t.passes) << 40);
        if (t.cleTalon == 0) {
            std::uint64_t y = t.nTalon;
            for (int j = 0; j < t.nTalon; ++j) y = Melange(y ^ t.talon[static_cast<std::size_t>(j)]);
            t.cleTalon = y | 1;
        }
        x = Melange(x ^ t.cleTalon);
        for (int i = 0; i < r_.nbColonnes; ++i) x = Melange(x ^ h[static_cast<std::size_t>(i)]);
        return x;
    }

    void Genere(const Table& t, std::vector<Mouvement>& coups) {
        int premiereVide = -1;
        for (int i = 0; i < r_.nbColonnes; ++i)
            if (t.col[static_cast<std::size_t>(i)].n == 0) {
                premiereVide = i;
                break;
            }
        // Where a card can go among the columns, best first.
        const auto versColonnes = [&](Mouvement m, int carte, int exclue, int bonus) {
            for (int j = 0; j < r_.nbColonnes; ++j) {
                if (j == exclue) continue;
                const Colonne& d = t.col[static_cast<std::size_t>(j)];
                if (d.n == 0 ? (j != premiereVide || !AccepteVide(carte)) : !Accepte(d.c[d.n - 1], carte)) continue;
                m.destination = static_cast<std::int8_t>(j);
                m.priorite = bonus;
                coups.push_back(m);
            }
        };

        // The cards that could move onto a card taken back from a foundation.
        std::vector<int>& mobiles = mobiles_;
        mobiles.clear();

        // The cards of the talon within reach: pressing on, and at most one turn back.
        {
            int p = t.pos, passes = t.passes, pressions = 0;
            bool retour = false;
            std::array<bool, TalonMax + 1> vue{};
            for (int pas = 0; pas < 2 * (TalonMax + 1) + 4; ++pas) {
                if (p > 0 && !vue[static_cast<std::size_t>(p)]) {
                    vue[static_cast<std::size_t>(p)] = true;
                    const int carte = t.talon[static_cast<std::size_t>(p - 1)];
                    mobiles.push_back(carte);
                    Mouvement m;
                    m.source = Talon;
                    m.carte = static_cast<std::uint8_t>(carte);
                    m.pressions = static_cast<std::uint8_t>(std::min(pressions, 255));
                    m.posApres = static_cast<std::uint8_t>(p);
                    m.passesApres = static_cast<std::int16_t>(passes);
                    if (Montable(t, carte)) {
                        m.destination = Fondation;
                        m.priorite = 900 - pressions;
                        coups.push_back(m);
                    }
                    versColonnes(m, carte, -1, 500 - pressions);
                }
                if (p < t.nTalon) {
                    p = std::min(p + r_.parPression, static_cast<int>(t.nTalon));
                } else if (!retour && (r_.sansFin || passes > 1) && t.nTalon > 0) {
                    p = 0;
                    if (!r_.sansFin) --passes;
                    retour = true;
                } else {
                    break;
                }
                ++pressions;
                if (pressions > 255) break;
            }
        }

        for (int i = 0; i < r_.nbColonnes; ++i) {
            const Colonne& k = t.col[static_cast<std::size_t>(i)];
            if (k.n == 0) continue;
            const int dessus = k.c[k.n - 1];
            Mouvement m;
            m.source = static_cast<std::int8_t>(i);
            if (Montable(t, dessus)) {
                m.destination = Fondation;
                m.carte = static_cast<std::uint8_t>(dessus);
                m.priorite = 1000 + k.cachees;
                coups.push_back(m);
            }
            const int suite = Suite(k);
            for (int l = 1; l <= suite; ++l) mobiles.push_back(k.c[static_cast<std::size_t>(k.n - l)]);
            for (int l = 1; l <= suite; ++l) {
                const int base = k.c[k.n - l];
                const int reste = k.n - l;
                const bool entiere = l == suite;
                // Part of a run moves only to let the card under it go home or, with two decks,
                // onto another column's card that takes it, as the twin of the one it lies on.
                const bool partieAilleurs = !entiere && !Montable(t, k.c[static_cast<std::size_t>(reste - 1)]);
                if (partieAilleurs && r_.jeux == 1) continue;
                // A whole column onto an empty one changes nothing.
                if (reste == 0 && premiereVide >= 0 && AccepteVide(base)) {
                    bool ailleurs = false;
                    for (int j = 0; j < r_.nbColonnes && !ailleurs; ++j) {
                        const Colonne& d = t.col[static_cast<std::size_t>(j)];
                        ailleurs = j != i && d.n > 0 && Accepte(d.c[d.n - 1], base);
                    }
                    if (!ailleurs) continue;
                }
                m.nombre = static_cast<std::uint8_t>(l);
                m.carte = static_cast<std::uint8_t>(base);
                const int bonus = partieAilleurs                          ? 100
                                  : !entiere                             ? 800
                                  : k.cachees > 0 && reste == k.cachees ? 600 + 10 * k.cachees
                                  : reste == 0                           ? 300
                                                                         : 200;
                const std::size_t avant = coups.size();
                versColonnes(m, base, i, bonus);
                // An empty column is worth nothing to a run that leaves one empty behind it; a
                // part of a run goes there only to let the card under it go home.
                for (std::size_t q = avant; q < coups.size(); ++q)
                    if ((reste == 0 || partieAilleurs) && t.col[static_cast<std::size_t>(coups[q].destination)].n == 0) {
                        coups[q].priorite = -1000;
                        // Such a part might still have been worth parking there.
                        incomplete_ = incomplete_ || partieAilleurs;
                    }
            }
        }

        // A card comes back from a foundation only to take at once a card that could move onto it.
        if (r_.reprise) {
            for (int s = 0; s < 4; ++s) {
                const int h = t.fondation[static_cast<std::size_t>(JeuxMax * s)];
                if (h < 3) continue;
                const int carte = 13 * s + h;
                Fondations sans = t.fondation;
                --sans[static_cast<std::size_t>(JeuxMax * s)];
                if (Inutile(sans, carte)) continue;  // it would go straight back
                bool utile = false;
                for (int w : mobiles)
                    if (Accepte(carte, w)) utile = true;
                if (!utile) continue;
                Mouvement m;
                m.source = Fondation;
                m.carte = static_cast<std::uint8_t>(carte);
                versColonnes(m, carte, -1, 100);
            }
        }
        coups.erase(std::remove_if(coups.begin(), coups.end(), [](const Mouvement& m) { return m.priorite <= -1000; }),
                    coups.end());
        if (bruit_ > 0)
            for (Mouvement& m : coups) {
                alea_ = alea_ * 1664525u + 1013904223u;
                m.priorite += static_cast<int>((alea_ >> 8) % bruit_);
            }
        std::stable_sort(coups.begin(), coups.end(),
                         [](const Mouvement& a, const Mouvement& b) { return a.priorite > b.priorite; });
    }

    void Applique(Table& t, const Mouvement& m) {
        Coup coup;
        coup.carte = m.carte;
        coup.nombre = m.nombre;
        coup.destination = m.destination == Fondation ? 0 : r_.places[static_cast<std::size_t>(m.destination)];
        if (m.source == Talon) {
            coup.pressions = m.pressions;
            coup.source = 0;
            t.pos = m.posApres;
            t.passes = m.passesApres;
            RetireDuTalon(t, t.pos - 1);
            --t.pos;
        } else if (m.source == Fondation) {
            coup.source = -1;
            --t.fondation[static_cast<std::size_t>(JeuxMax * Suit(m.carte))];
        } else {
            coup.source = r_.places[static_cast<std::size_t>(m.source)];
            Colonne& k = t.col[static_cast<std::size_t>(m.source)];
            k.n = static_cast<std::uint8_t>(k.n - m.nombre);
            if (m.destination != Fondation) {
                Colonne& d = t.col[static_cast<std::size_t>(m.destination)];
                for (int j = 0; j < m.nombre; ++j) d.c[static_cast<std::size_t>(d.n + j)] = k.c[static_cast<std::size_t>(k.n + j)];
                d.n = static_cast<std::uint8_t>(d.n + m.nombre);
                d.cle = 0;
            }
            Retourne(k);
            chemin.push_back(coup);
            if (m.destination == Fondation) Monte(t.fondation, m.carte);
            return;
        }
        chemin.push_back(coup);
        if (m.destination == Fondation) {
            Monte(t.fondation, m.carte);
        } else {
            Colonne& d = t.col[static_cast<std::size_t>(m.destination)];
            d.c[d.n++] = m.carte;
            d.cle = 0;
        }
    }

    bool Profondeur(const Table& t, int profondeur) {
        if (++noeuds > noeudsMax_) {
            interrompue_ = true;
            return false;
        }
        // Too deep a line is given up, not the search: the others may still win.
        if (profondeur > ProfondeurMax) {
            tronquee_ = true;
            return false;
        }
        std::vector<Mouvement>& coups = coups_[static_cast<std::size_t>(profondeur)];
        coups.clear();
        Genere(t, coups);
        const std::size_t longueur = chemin.size();
        for (const Mouvement& m : coups) {
            Table suivante = t;
            Applique(suivante, m);
            AutoFondations(suivante);
            if (Gagnee(suivante)) return true;
            if (vus_.Ajoute(Cle(suivante)) && Profondeur(suivante, profondeur + 1)) return true;
            chemin.resize(longueur);
            if (interrompue_) return false;
        }
        return false;
    }

    const Regles& r_;
    long noeudsMax_;
    std::uint32_t bruit_;
    std::uint32_t alea_ = 1;
    bool interrompue_ = false;
    bool tronquee_ = false;    // a line was cut at the deepest depth: not every table was tried
    bool incomplete_ = false;  // a move was left out: a table not won may still be winnable
    Vus vus_;
    std::vector<int> mobiles_;
    std::vector<std::vector<Mouvement>> coups_;  // the moves of each depth, their room kept between nodes
};

bool RegleNeutre(int p) {
    const TReglePlace& r = ReglesNiveau.Places[p];
    return r.SuiteComplete == 0 && PlaceSansRegleOptionnelle(r);
}

// Reads the level and its table into the search's own form; false when it is not of that kind.
bool Lit(Regles& regles, Table& table) {
    if (Niveau.Famille != FamilleClassique || ReglesNiveau.PairesDeTreize != 0 ||
        ReglesNiveau.Victoire != VictoireFondations || ReglesNiveau.Horloge != 0 ||
        ReglesNiveau.PairesVoisines != 0)
        return false;
    // A shoe's stocks hold one stock between them, and the game one deck per stock.
    int sabots = 0;
    for (int s = 1; s <= NbSabots; ++s)
        if (Sabots[s].Existe) {
            ++sabots;
            regles.sabot = s;
            const TRegleSabot& regleSabot = ReglesNiveau.Sabots[s];
            if (regleSabot.DonneRangee != DonneRangeeAucune || regleSabot.RetourneSur != 0 ||
                !SabotSansRegleOptionnelle(regleSabot))
                return false;
        }
    if (SabotDuTalonUnique() != 0) regles.sabot = SabotDuTalonUnique();
    else if (sabots != 1) return false;
    if (sabots > JeuxMax) return false;
    regles.jeux = sabots;
    const TSabot& sabot = Sabots[regles.sabot];
    if (sabot.Carteretoune < 1) return false;
    regles.parPression = sabot.Carteretoune;
    regles.sansFin = sabot.NombredeTour >= PassesSansFin;
    table.passes = static_cast<std::int16_t>(std::min(sabot.NombredeTour, PassesSansFin));

    int reprises = 0;
    const int fondations = 4 * regles.jeux;
    for (int p = 1; p <= fondations; ++p) {
        const TEmplacement& e = Emplacements[p];
        if (!e.Existe || e.Mode != ModeMontant || e.Preums != PreumsAs || !RegleNeutre(p) || e.CartesMax < 13 || !e.Visible)
            return false;
        if (e.Recois != RecoisMemeCouleur && !RecoisUneCouleur(e.Recois)) return false;
        reprises += e.Clickable ? 1 : 0;
        const int n = NombreCartes(e.Cartes);
        for (int i = 1; i <= n; ++i) {
            const int c = e.Cartes[i];
            if (c < 1 || c > 52 || Rang(c) != i || Suit(c) != Suit(e.Cartes[1])) return false;
            if (RecoisUneCouleur(e.Recois) && Suit(c) + 1 != e.Recois) return false;
        }
        if (n == 0) continue;
        // The suit's second slot takes its second foundation; the higher is put first below.
        const auto slot = static_cast<std::size_t>(JeuxMax * Suit(e.Cartes[1]));
        const std::size_t libre = table.fondation[slot] == 0 ? slot : slot + 1;
        if (regles.jeux == 1 ? table.fondation[slot] != 0 : table.fondation[slot + 1] != 0) return false;
        table.fondation[libre] = static_cast<std::uint8_t>(n);
        Range(table.fondation, Suit(e.Cartes[1]));
    }
    // Taking a card back is left to the other searches in a shoe: which foundation gives it back
    // would have to be told apart.
    if (reprises != 0 && (reprises != fondations || regles.jeux > 1)) return false;
    regles.reprise = reprises != 0;

    bool premiere = true;
    for (int p = fondations + 1; p <= NbPlaces; ++p) {
        const TEmplacement& e = Emplacements[p];
        if (!e.Existe) continue;
        const int saisie = ReglesNiveau.Places[p].Saisie;
        if (e.Mode != ModeDescendant || !RegleNeutre(p) || !e.Clickable || !e.Visible ||
            (saisie != SaisieSuite && saisie != SaisieUneCarte))
            return false;
        if (e.Recois != RecoisAlterne && e.Recois != RecoisMemeCouleur && e.Recois != RecoisIndifferent) return false;
        if (e.Preums != PreumsIndifferent && e.Preums != PreumsRoi) return false;
        if (premiere) {
            regles.recois = e.Recois;
            regles.preums = e.Preums;
            regles.uneCarte = saisie == SaisieUneCarte;
            premiere = false;
        } else if (regles.recois != e.Recois || regles.preums != e.Preums || regles.uneCarte != (saisie == SaisieUneCarte)) {
            return false;
        }
        if (regles.nbColonnes >= ColonnesMax) return false;
        Colonne& k = table.col[static_cast<std::size_t>(regles.nbColonnes)];
        regles.places[static_cast<std::size_t>(regles.nbColonnes++)] = p;
        bool visible = false;
        for (int i = 1; i <= CartesParPileMax; ++i) {
            const int c = e.Cartes[i];
            if (c == 0) continue;
            if (c < 1 || c > 52) return false;
            if (e.Visibilite(i)) {
                visible = true;
            } else {
                if (visible) return false;  // a face-down card above a face-up one
                ++k.cachees;
            }
            k.c[k.n++] = static_cast<std::uint8_t>(c);
        }
        if (k.n > 0 && k.cachees == k.n) return false;  // a face-down top card waits for no press
    }
    if (regles.nbColonnes == 0) return false;

    // The talon: the turned pile, then the stock from its top card down.
    const auto cartes = [](const TPile& pile, std::vector<int>& v) {
        for (int i = 1; i <= CartesParPileMax; ++i)
            if (pile[i] != 0) v.push_back(pile[i]);
    };
    std::vector<int> retournees, stock;
    // A shoe's records lie from the last stock up to the shown one.
    for (int s = NbSabots; s >= 1; --s)
        if (Sabots[s].Existe) {
            cartes(Sabots[s].CartesRetournees, retournees);
            cartes(Sabots[s].Cartes, stock);
        }
    std::reverse(stock.begin(), stock.end());
    if (retournees.size() + stock.size() > static_cast<std::size_t>(TalonMax)) return false;
    for (int c : retournees) table.talon[table.nTalon++] = static_cast<std::uint8_t>(c);
    for (int c : stock) table.talon[table.nTalon++] = static_cast<std::uint8_t>(c);
    table.pos = static_cast<std::uint8_t>(retournees.size());
    for (int c : retournees) if (c < 1 || c > 52) return false;
    for (int c : stock) if (c < 1 || c > 52) return false;

    // The columns must never be too full for a run: then their order does not matter.
    for (int i = 0; i < regles.nbColonnes; ++i) {
        const Colonne& k = table.col[static_cast<std::size_t>(i)];
        int suite = k.n > 0 ? 1 : 0;
        while (k.n - suite - 1 >= k.cachees && suite < k.n) {
            const int dessous = k.c[static_cast<std::size_t>(k.n - suite - 1)], dessus = k.c[static_cast<std::size_t>(k.n - suite)];
            const bool couleur = regles.recois == RecoisAlterne      ? Rouge(dessus) != Rouge(dessous)
                                 : regles.recois == RecoisMemeCouleur ? Suit(dessus) == Suit(dessous)
                                                                       : true;
            if (Rang(dessus) + 1 != Rang(dessous) || !couleur) break;
            ++suite;
        }
        const int capacite = std::min(+Emplacements[regles.places[static_cast<std::size_t>(i)]].CartesMax, CartesParPileMax);
        if (capacite < k.n - suite + 13) return false;
    }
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
    // One card at a time, or with two decks, a line that starts wrong is seldom left again within
    // the bound: several shorter searches, each ordering the moves a little differently, win more
    // deals than one.
    const int tours = regles.uneCarte || regles.jeux > 1 ? Tours : 1;
    for (int tour = 0; tour < tours; ++tour) {
        Table t = table;
        Recherche recherche(regles, noeudsMax / tours, static_cast<std::uint32_t>(tour) * Bruit);
        resultat.verdict = recherche.Cherche(t);
        resultat.noeuds += recherche.noeuds;
        if (resultat.verdict == Verdict::Gagne) resultat.coups = std::move(recherche.chemin);
        if (resultat.verdict != Verdict::Inconnu) break;
    }
    return resultat;
}

}  // namespace solveur::solitaire
