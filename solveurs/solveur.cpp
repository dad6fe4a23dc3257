// Plays a level with the game's own rules, looking for a won game by a bounded best-first search.
#include "solveurs/solveur.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <queue>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "solveurs/solveur_araignee.h"
#include "solveurs/solveur_solitaire.h"
#include "model/codes_niveau.h"
#include "model/coup_jeu.h"
#include "model/coups_legaux.h"
#include "model/familles.h"
#include "model/jeu_horloge.h"
#include "model/joue_coup.h"
#include "model/partie_gardee.h"
#include "model/regles.h"
#include "model/score.h"
#include "model/table.h"
#include "model/talon_unique.h"
#include "model/trace.h"
#include "platform/horloge.h"

namespace solveur {

namespace {

// A move as the search plays it: some presses on a stock before carrying its top card counts as one.
struct Mouvement {
    enum class Sorte { Pile, Place, Choix, Appui } sorte;
    int source = 0;       // stock or place
    int nombre = 1;       // cards lifted from a place; presses on the stock before taking its top card
    int destination = 0;  // place
};

// A stock whose press deals a row, turns cards onto a place or redeals: pressing it is a move of its own.
bool AppuiSeul(int s) {
    const TRegleSabot& r = ReglesNiveau.Sabots[s];
    return r.DonneRangee != DonneRangeeAucune || r.RetourneSur != 0 || r.Redonne;
}

// A foundation slot that stands for the turned pile of such a stock can be played from.
bool PlaceDeTalon(int p) {
    for (int s = 1; s <= NbSabots; ++s)
        if (Sabots[s].Existe && ReglesNiveau.Sabots[s].RetourneSur == p) return true;
    return false;
}

int Fondations() {
    int e = 0;
    for (int s = 1; s <= NbSabots; ++s) e += Sabots[s].Existe ? 1 : 0;
    return 4 * e;
}

// The table as the search keeps it: the card stacks, the face-up flags of the cards present,
// the passes left and the memory counter; everything else of a level stays as dealt. A flag above
// the top card never matters: a position is turned face up before it is ever the top again, and
// a refilled memory place is turned down before its card lands.
namespace codage {

// Exact positions: a stock put back holds its cards at the top positions.
void PileCodee(std::string& c, const TPile& pile) {
    int premiere = 0, nombre = 0;
    for (int i = 1; i <= CartesParPileMax; ++i)
        if (pile[i] != 0) {
            if (premiere == 0) premiere = i;
            ++nombre;
        }
    c.push_back(static_cast<char>(premiere));
    c.push_back(static_cast<char>(nombre));
    for (int i = premiere; nombre > 0 && i < premiere + nombre; ++i) c.push_back(static_cast<char>(pile[i]));
}

std::string Code() {
    std::string c;
    c.reserve(256);
    for (int s = 1; s <= NbSabots; ++s) {
        if (!Sabots[s].Existe) continue;
        // Passes beyond a hundred all play alike; counting them down would make every turn of an
        // unlimited stock a new table.
        c.push_back(static_cast<char>(std::min(Sabots[s].NombredeTour, 100)));
        PileCodee(c, Sabots[s].Cartes);
        PileCodee(c, Sabots[s].CartesRetournees);
    }
    for (int p = 1; p <= NbPlaces; ++p) {
        const TEmplacement& e = Emplacements[p];
        if (!e.Existe) continue;
        PileCodee(c, e.Cartes);
        unsigned bits = 0;
        int b = 0;
        for (int i = 1; i <= CartesParPileMax; ++i) {
            if (e.Cartes[i] == 0) continue;
            bits |= (e.Visibilite(i) ? 1u : 0u) << b;
            if (++b == 8) {
                c.push_back(static_cast<char>(bits));
                bits = 0;
                b = 0;
            }
        }
        if (b > 0) c.push_back(static_cast<char>(bits));
    }
    c.push_back(static_cast<char>(Niveau.Compteur));
    return c;
}

// Puts a coded table back into the game state.
void Restaure(const std::string& code) {
    std::size_t i = 0;
    const auto lit = [&] { return static_cast<unsigned char>(code[i++]); };
    // Returns the position of the first card.
    const auto pileCodee = [&](TPile& cartes, int& nombre) {
        cartes.fill(0);
        const int premiere = lit();
        nombre = lit();
        for (int k = premiere; nombre > 0 && k < premiere + nombre; ++k) cartes[static_cast<std::size_t>(k)] = lit();
        return premiere;
    };
    int nombre = 0;
    for (int s = 1; s <= NbSabots; ++s) {
        if (!Sabots[s].Existe) continue;
        const int tours = lit();
        // A hundred stands for any count from a hundred on; those play alike.
        if (tours < 100 || Sabots[s].NombredeTour < 100) Sabots[s].NombredeTour = tours;
        pileCodee(Sabots[s].Cartes, nombre);
        pileCodee(Sabots[s].CartesRetournees, nombre);
    }
    for (int p = 1; p <= NbPlaces; ++p) {
        TEmplacement& e = Emplacements[p];
        if (!e.Existe) continue;
        const int premiere = pileCodee(e.Cartes, nombre);
        e.Visibles.fill(1);
        unsigned bits = 0;
        for (int k = 0; k < nombre; ++k) {
            if (k % 8 == 0) bits = lit();
            e.DefinirVisibilite(premiere + k, (bits >> (k % 8)) & 1u);
        }
    }
    Niveau.Compteur = lit();
}

}  // namespace codage

// Everything that changes during play, saved and put back around each tried move.
struct Instantane {
    TTableau table;
    std::int32_t compteur;
    void Prend() {
        table = Etat.Table;
        compteur = Niveau.Compteur;
    }
    void Remet() const {
        Etat.Table = table;
        Niveau.Compteur = compteur;
        ViderPaquet();
        VolCarte.EnVol = false;
        EnAttente = TEnAttente{};
        Coup = TCoup{};
        Jeu.PartieGagnee = false;
    }
};

bool MemesRegles(const TEmplacement& a, const TEmplacement& b) {
    return a.Recois == b.Recois && a.Mode == b.Mode && a.Preums == b.Preums && a.CartesMax == b.CartesMax &&
           a.Visible == b.Visible && a.Clickable == b.Clickable;
}

// Whether a foundation would take this card next (an estimate, used only to prune the search).
bool AttendueSurFondation(TCarte carte) {
    for (int j = 1; j <= Fondations(); ++j) {
        const TEmplacement& f = Emplacements[j];
        const TCarte dessus = CarteDessus(f.Cartes);
        if (dessus == 0 ? ValeurCarte(carte) == (f.Mode == ModeDescendant ? 13 : 1)
                        : CouleurCarte(dessus) == CouleurCarte(carte) &&
                              ValeurCarte(carte) == ValeurCarte(dessus) + (f.Mode == ModeDescendant ? -1 : 1))
            return true;
    }
    return false;
}

// Whether the top `k` cards of `source` lie in order on the card they would leave behind, by
// the place's rules.
bool PaquetEnOrdreSurSource(int source, int k) {
    if (source <= Fondations()) return false;
    const TEmplacement& e = Emplacements[source];
    const int n = NombreCartes(e.Cartes) - k;
    if (n <= 0 || !e.Visibilite(n)) return false;
    const TCarte dessous = e.Cartes[static_cast<std::size_t>(n)];
    const TCarte base = e.Cartes[static_cast<std::size_t>(n + 1)];
    const bool rang = e.Mode == ModeDescendant ? ValeurCarte(dessous) == ValeurCarte(base) + 1
                                               : e.Mode == ModeMontant && ValeurCarte(dessous) + 1 == ValeurCarte(base);
    // Only a run that could move as a whole makes cutting it pointless.
    const int saisie = ReglesNiveau.Places[source].Saisie;
    if (saisie == SaisieUneCarte) return false;
    const bool memeCouleur = e.Recois == RecoisMemeCouleur || saisie == SaisieMemeCouleur;
    const bool couleur =
        memeCouleur ? CouleurCarte(dessous) == CouleurCarte(base) : CouleurConvient(e.Recois, dessous, base);
    return rang && couleur && !AttendueSurFondation(dessous);
}

// The legal carries from one source worth trying: `base` names the source and the presses.
void Destinations(Mouvement base, const std::vector<TCoupJeu>& legaux, std::vector<Mouvement>& coups) {
    const int source = base.sorte == Mouvement::Sorte::Place ? base.source : 0;
    for (const TCoupJeu& c : legaux) {
        const int d = c.destination;
        const bool videe = source > 0 && NombreCartes(Emplacements[source].Cartes) == c.nombre;
        // Carrying a whole pile to an empty place of the same kind changes nothing worth trying.
        if (videe && NombreCartes(Emplacements[d].Cartes) == 0 && MemesRegles(Emplacements[source], Emplacements[d]))
            continue;
        // Nor does cutting a run in two between places of one kind, unless what it uncovers can go
        // up. Free-cell games carry long runs in pieces, so there a cut run is often the way.
        const bool enOrdre = source > 0 && Niveau.Famille != FamilleFreeCells && PaquetEnOrdreSurSource(source, c.nombre);
        if (enOrdre && Emplacements[d].Mode == Emplacements[source].Mode &&
            Emplacements[d].Recois == Emplacements[source].Recois)
            continue;
        if (base.sorte == Mouvement::Sorte::Place) base.nombre = c.nombre;
        base.destination = d;
        coups.push_back(base);
    }
}

// A card sent to an ascending foundation when every card that could ever lie on it in play (one
// rank lower) is home already: no other move can be better, so it is the only one tried.
bool MouvementSur(const Mouvement& m) {
    const int fondations = Fondations();
    if (m.destination < 1 || m.destination > fondations) return false;
    if (m.sorte == Mouvement::Sorte::Pile && m.nombre != 0) return false;
    if (m.sorte == Mouvement::Sorte::Place && (m.nombre != 1 || m.source <= fondations)) return false;
    int plusBas = 13;
    for (int p = 1; p <= NbPlaces; ++p) {
        const TEmplacement& e = Emplacements[p];
        if (!e.Existe) continue;
        if (p <= fondations) {
            if (e.Mode != ModeMontant || ReglesNiveau.Places[p].Boucle) return false;
            plusBas = std::min(plusBas, ValeurCarte(CarteDessus(e.Cartes)));
        } else if (e.Mode == ModeMontant || e.Mode == ModeVoisin) {
            return false;  // a place building up could want the card
        }
    }
    const TPile& pile = m.sorte == Mouvement::Sorte::Pile ? Sabots[m.source].CartesRetournees : Emplacements[m.source].Cartes;
    const int rang = ValeurCarte(CarteDessus(pile));
    return rang <= 2 || plusBas >= rang - 1;
}

std::vector<Mouvement> CoupsPossibles(const Instantane& ici) {
    std::vector<Mouvement> coups;
    if (FamilleAChoix(Niveau.Famille)) {
        for (int p = 1; p <= NbPlaces; ++p)
            if (Emplacements[p].Existe && Emplacements[p].Cartes[1] != 0 && PlaceDegagee(p))
                coups.push_back({Mouvement::Sorte::Choix, p, 1, 0});
        return coups;
    }
    // L'Horloge plays itself: its one move is the pile marked, until the last Roi is out.
    if (JeuHorloge()) {
        if (const int pile = PileARetourner(); pile != 0) coups.push_back({Mouvement::Sorte::Choix, pile, 1, 0});
        return coups;
    }
    std::vector<TCoupJeu> legaux;
    // A stock is only ever turned to reach a card: each move presses it some times (none for the
    // card on top now), then carries the top turned card. Pressing later never does worse than
    // pressing now, so no table with a merely turned stock needs keeping.
    for (int s = 1; s <= NbSabots; ++s) {
        if (!Sabots[s].Existe || SabotProlonge(s)) continue;
        if (AppuiSeul(s)) {
            const int tours = Sabots[s].NombredeTour;
            const std::string avant = codage::Code();
            JoueCoup(TCoupJeu::Appui(s));
            if (codage::Code() != avant || Sabots[s].NombredeTour != tours) coups.push_back({Mouvement::Sorte::Appui, s, 1, 0});
            ici.Remet();
            continue;
        }
        const TPile cartes = Sabots[s].Cartes, retournees = Sabots[s].CartesRetournees;
        const int total = CartesDuTalon(s);
        const int pressionsMax = 2 * (total / std::max(Sabots[s].Carteretoune, 1) + 2);
        for (int k = 0; k <= pressionsMax; ++k) {
            if (k > 0) {
                const int tours = Sabots[s].NombredeTour;
                const TPile avant = Sabots[s].CartesRetournees;
                JoueCoup(TCoupJeu::Appui(s));
                if (Sabots[s].CartesRetournees == avant && Sabots[s].NombredeTour == tours) break;  // passes used up
                if (Sabots[s].Cartes == cartes && Sabots[s].CartesRetournees == retournees) break;  // a whole cycle
            }
            if (NombreCartes(Sabots[s].CartesRetournees) == 0) continue;
            legaux.clear();
            CoupsDepuis(s, 0, legaux);
            Destinations({Mouvement::Sorte::Pile, s, k, 0}, legaux, coups);
        }
        ici.Remet();
    }
    for (int p = 1; p <= NbPlaces; ++p) {
        const TEmplacement& e = Emplacements[p];
        const int n = NombreCartes(e.Cartes);
        // Taking a card back from a foundation (where a level lets the player) is left out of the
        // search: it multiplies the tables to look at far more than it helps to win.
        if (!e.Existe || !e.Clickable || n == 0 || (p <= Fondations() && !PlaceDeTalon(p)) || !PlaceDegagee(p))
            continue;
        legaux.clear();
        CoupsDepuis(0, p, legaux);
        Destinations({Mouvement::Sorte::Place, p, 0, 0}, legaux, coups);
    }
    const auto sur = std::find_if(coups.begin(), coups.end(), MouvementSur);
    if (sur != coups.end()) return {*sur};
    return coups;
}

// Plays the move through the rules of the game, its choice judged at once.
void Joue(const Mouvement& m) {
    Jeu.NbCoups = Jeu.CoupCourant = 2;  // keeps the move history from filling up during the search
    plateforme::HorlogeManuelle(100000);
    switch (m.sorte) {
        case Mouvement::Sorte::Pile:
            for (int k = 0; k < m.nombre; ++k) {
                Jeu.NbCoups = Jeu.CoupCourant = 2;
                JoueCoup(TCoupJeu::Appui(m.source));
            }
            JoueCoup(TCoupJeu::DepuisPile(m.source, m.destination));
            break;
        case Mouvement::Sorte::Place:
            JoueCoup(TCoupJeu::DepuisPlace(m.source, m.nombre, m.destination));
            break;
        case Mouvement::Sorte::Appui:
            JoueCoup(TCoupJeu::Appui(m.source));
            break;
        case Mouvement::Sorte::Choix:
            JoueCoup(TCoupJeu::Choix(m.source));
            break;
    }
    VerifieVictoire();
}

// Weights of the table evaluation. No single weighting suits every deal: a search that stalls
// under one often finishes at once under another, so each deal is searched under several in turn.
struct Poids {
    int fondation, cachee, profondeur, rupture, libre, equilibre;
};
constexpr Poids Ponderations[] = {
    {30, 30, 4, 3, 6, 30},
    {20, 5, 8, 8, 6, 100},
    {100, 12, 4, 3, 6, 0},
    {60, 30, 10, 6, 6, 10},
};

// Sums game: how many cards of the cards in play could not be paired into the target sum. A table
// that keeps pairs together rarely ends with cards no group can take.
int Desequilibre() {
    std::array<int, 14> rangs{};
    for (int s = 1; s <= NbSabots; ++s)
        if (Sabots[s].Existe)
            for (int i = 1; i <= CartesParPileMax; ++i) ++rangs[static_cast<std::size_t>(ValeurCarte(Sabots[s].Cartes[i]))];
    for (int p = 1; p <= NbPlaces; ++p)
        if (Emplacements[p].Existe) ++rangs[static_cast<std::size_t>(ValeurCarte(Emplacements[p].Cartes[1]))];
    int ecart = 0;
    for (int r = 1; r <= 13; ++r) {
        const int q = Niveau.SommeValue - r;
        if (q == r) ecart += rangs[static_cast<std::size_t>(r)] % 2;
        if (q > r && q <= 13) ecart += std::abs(rangs[static_cast<std::size_t>(r)] - rangs[static_cast<std::size_t>(q)]);
    }
    return ecart;
}

// How promising a table looks; only orders the moves to try, the rules decide everything else.
int Evaluation(const Poids& poids) {
    int cartesEnJeu = 0, toursGardes = 0, enSabot = 0;
    for (int s = 1; s <= NbSabots; ++s) {
        const TSabot& sabot = Sabots[s];
        if (!sabot.Existe) continue;
        cartesEnJeu += NombreCartes(sabot.Cartes) + NombreCartes(sabot.CartesRetournees);
        // Passes are worth keeping while a stock allows only a few.
        if (sabot.NombredeTour < 100) {
            toursGardes += sabot.NombredeTour - 1;
            if (sabot.NombredeTour == 1) enSabot += NombreCartes(sabot.CartesRetournees);
        }
    }
    if (FamilleAChoix(Niveau.Famille)) {
        int choisies = 0, surTable = 0, reference = 0, accord = 0, somme = 0;
        for (int p = 1; p <= NbPlaces; ++p) {
            const TEmplacement& e = Emplacements[p];
            if (!e.Existe || e.Cartes[1] == 0) continue;
            ++surTable;
            if (!e.Visibilite(1)) continue;
            ++choisies;
            const int c = e.Cartes[1];
            somme += ValeurCarte(c);
            if (reference == 0) {
                reference = c;
                continue;
            }
            const int t = Niveau.Memoiretype;
            const bool memeRang = ValeurCarte(c) == ValeurCarte(reference);
            const int cr = CouleurCarte(reference), cc = CouleurCarte(c);
            const bool partenaire = (cr + 1) / 2 == (cc + 1) / 2 && cr != cc;
            const bool parCouleur = t >= MemoireCouleurPremier && t <= MemoireCouleurDernier;
            const bool parPartenaire = t == MemoireRougesMemeRang || t == MemoireNoiresMemeRang;
            accord += parCouleur ? cc == cr : parPartenaire ? memeRang && partenaire : memeRang;
        }
        const bool coherent =
            Niveau.Famille == FamilleMemoires ? accord == std::max(choisies - 1, 0) : somme < Niveau.SommeValue;
        const int restantes = cartesEnJeu + surTable;
        const int equilibre = Niveau.Famille == FamilleSommes ? poids.equilibre * Desequilibre() : 0;
        return -100 * restantes + surTable + (coherent ? 10 * choisies : -500) - equilibre;
    }
    // The cards the foundations wait for next, and how deep they lie.
    const int fondations = Fondations();
    std::array<bool, 53> attendues{};
    int surFondations = 0;
    for (int j = 1; j <= fondations; ++j) {
        const TEmplacement& e = Emplacements[j];
        const int n = NombreCartes(e.Cartes);
        surFondations += n;
        const int dessus = CarteDessus(e.Cartes);
        if (n == 0) {
            const int premier = e.Mode == ModeDescendant ? 13 : 1;
            for (int c = 1; c <= 4; ++c) attendues[static_cast<std::size_t>(13 * (c - 1) + premier)] = true;
        } else if (e.Mode != ModeDescendant && ValeurCarte(dessus) < 13) {
            attendues[static_cast<std::size_t>(dessus + 1)] = true;
        } else if (e.Mode == ModeDescendant && ValeurCarte(dessus) > 1) {
            attendues[static_cast<std::size_t>(dessus - 1)] = true;
        }
    }
    int cachees = 0, profondeur = 0, ruptures = 0, libres = 0, couvertes = 0;
    for (int p = fondations + 1; p <= NbPlaces; ++p) {
        const TEmplacement& e = Emplacements[p];
        if (!e.Existe) continue;
        const int n = NombreCartes(e.Cartes);
        if (n == 0) {
            if (e.Visible && e.CartesMax > 0) ++libres;
            continue;
        }
        const bool couverte = Niveau.Famille == FamillePyramides && !PlaceDegagee(p);
        couvertes += couverte ? 1 : 0;
        for (int i = 1; i <= n; ++i) {
            const int c = e.Cartes[static_cast<std::size_t>(i)];
            if (!e.Visibilite(i)) ++cachees;
            if (attendues[static_cast<std::size_t>(c)]) profondeur += n - i + (couverte ? 4 : 0);
            if (i > 1) {
                const int dessous = ValeurCarte(e.Cartes[static_cast<std::size_t>(i - 1)]);
                const bool suite = e.Mode == ModeDescendant ? dessous == ValeurCarte(c) + 1
                                                            : e.Mode == ModeMontant && dessous + 1 == ValeurCarte(c);
                const bool assortie = ReglesNiveau.Places[p].Saisie != SaisieMemeCouleur ||
                                      CouleurCarte(e.Cartes[static_cast<std::size_t>(i - 1)]) == CouleurCarte(c);
                if (!suite || !assortie) ++ruptures;
            }
        }
    }
    return poids.fondation * surFondations - poids.cachee * cachees - poids.profondeur * profondeur -
           poids.rupture * ruptures - 4 * couvertes + poids.libre * libres + 40 * toursGardes - 2 * enSabot;
}

// One best-first search from the dealt table under one weighting: the most promising table
// waiting is expanded next, the newest among equals. True when a won table is reached.
// `bruit` > 0 adds a pseudo-random amount up to 10 * bruit to every evaluation.
// `epuise` tells that the queue ran dry: every table reachable was expanded.
bool Cherche(const std::string& depart, const Poids& poids, std::uint32_t bruit, long noeudsMax, long& noeuds,
             bool& epuise) {
    epuise = false;
    std::uint32_t alea = bruit * 2654435761u + 1;
    std::vector<std::string> tables;
    std::priority_queue<std::tuple<int, long, std::size_t>> attente;  // evaluation, order, table
    std::unordered_set<std::size_t> vus;
    const std::hash<std::string> hache;
    long ordre = 0;
    vus.insert(hache(depart));
    tables.push_back(depart);
    attente.emplace(0, ordre++, 0);
    Instantane ici;
    for (long developpes = 0; !attente.empty() && developpes < noeudsMax; ++developpes) {
        const std::size_t t = std::get<2>(attente.top());
        attente.pop();
        codage::Restaure(tables[t]);
        std::string().swap(tables[t]);
        ++noeuds;
        ici.Prend();
        ici.Remet();
        for (const Mouvement& m : CoupsPossibles(ici)) {
            ici.Remet();
            Joue(m);
            if (Jeu.PartieGagnee) return true;
            std::string code = codage::Code();
            if (!vus.insert(hache(code)).second) continue;
            tables.push_back(std::move(code));
            alea = alea * 1664525u + 1013904223u;
            const int perturbation = bruit == 0 ? 0 : static_cast<int>((alea >> 16) % (bruit * 10));
            attente.emplace(Evaluation(poids) + perturbation, ordre++, tables.size() - 1);
        }
    }
    epuise = attente.empty();
    return false;
}

// A stock gone through once only, that still holds cards after the deal: the game is finite, so
// one depth-first search can follow a line to its end, or try every line and prove the deal lost.
bool PartieFinie() {
    bool talonUnique = false;
    for (int s = 1; s <= NbSabots; ++s) {
        if (!Sabots[s].Existe) continue;
        if (AppuiSeul(s) || Sabots[s].NombredeTour > 1) return false;
        talonUnique = talonUnique || NombreCartes(Sabots[s].Cartes) > 0;
    }
    return talonUnique && !FamilleAChoix(Niveau.Famille);
}

// Depth first from the dealt table, the most promising move first, never the same table twice.
// True when a won table is reached; `epuise` tells that every table reachable was seen.
bool ChercheEnProfondeur(const std::string& depart, long noeudsMax, long& noeuds, bool& epuise) {
    struct Etage {
        std::vector<std::string> suivants;  // coded tables after each move, best first
        std::size_t prochain = 0;
    };
    std::unordered_set<std::size_t> vus;
    const std::hash<std::string> hache;
    std::vector<Etage> pile;
    const auto developpe = [&](const std::string& code) {
        codage::Restaure(code);
        Instantane ici;
        ici.Prend();
        ici.Remet();
        std::vector<std::pair<int, std::string>> fils;
        for (const Mouvement& m : CoupsPossibles(ici)) {
            ici.Remet();
            Joue(m);
            if (Jeu.PartieGagnee) return true;
            std::string suivant = codage::Code();
            if (!vus.insert(hache(suivant)).second) continue;
            fils.emplace_back(Evaluation(Ponderations[0]), std::move(suivant));
        }
        std::stable_sort(fils.begin(), fils.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        Etage e;
        for (auto& f : fils) e.suivants.push_back(std::move(f.second));
        pile.push_back(std::move(e));
        return false;
    };
    vus.insert(hache(depart));
    epuise = false;
    ++noeuds;
    if (developpe(depart)) return true;
    for (long developpes = 1; !pile.empty(); ++developpes) {
        if (developpes >= noeudsMax) return false;
        Etage& haut = pile.back();
        if (haut.prochain >= haut.suivants.size()) {
            pile.pop_back();
            continue;
        }
        const std::string code = std::move(haut.suivants[haut.prochain++]);
        ++noeuds;
        if (developpe(code)) return true;
    }
    epuise = true;
    return false;
}

// The searches made for one kind of game work out their compact tables this many times faster
// than the moves played through the rules of the game: a bound in tables lets them work out so many
// more of their own.
constexpr long TablesSolitaireParTable = 50;
constexpr long TablesAraigneeParTable = 50;

// The foundation a card goes to: the one its suit is built on, or the first empty one that takes it.
int FondationPour(int carte) {
    for (int p = 1; p <= Fondations(); ++p) {
        const TCarte dessus = CarteDessus(Emplacements[p].Cartes);
        if (dessus != 0 && CouleurCarte(dessus) == CouleurCarte(carte) && ValeurCarte(dessus) + 1 == ValeurCarte(carte))
            return p;
    }
    for (int p = 1; p <= Fondations(); ++p) {
        const TEmplacement& e = Emplacements[p];
        if (NombreCartes(e.Cartes) == 0 && (e.Recois == RecoisMemeCouleur || e.Recois == CouleurCarte(carte))) return p;
    }
    return 0;
}

int FondationDe(int carte) {
    for (int p = 1; p <= Fondations(); ++p)
        if (CarteDessus(Emplacements[p].Cartes) == carte) return p;
    return 0;
}

// Plays the Solitaire search's line through the rules of the game: true when the game is won.
bool RejoueSolitaire(const std::vector<solitaire::Coup>& coups) {
    int sabot = 1;
    for (int s = 1; s <= NbSabots; ++s)
        if (Sabots[s].Existe) sabot = s;
    // A stock that continues the single stock is pressed through that one.
    sabot = SabotPresse(sabot);
    Instantane ici;
    for (const solitaire::Coup& c : coups) {
        ici.Prend();
        ici.Remet();
        const int destination = c.destination == 0 ? FondationPour(c.carte) : c.destination;
        if (c.source == 0)
            Joue({Mouvement::Sorte::Pile, sabot, c.pressions, destination});
        else
            Joue({Mouvement::Sorte::Place, c.source < 0 ? FondationDe(c.carte) : c.source, c.nombre, destination});
        if (Jeu.PartieGagnee) return true;
    }
    return false;
}

// Plays the Spider search's line through the rules of the game: true when the game is won.
bool RejoueAraignee(const araignee::Resultat& r) {
    Instantane ici;
    for (const araignee::Coup& c : r.coups) {
        ici.Prend();
        ici.Remet();
        if (c.source == 0)
            Joue({Mouvement::Sorte::Appui, r.sabot, 1, 0});
        else
            Joue({Mouvement::Sorte::Place, c.source, c.nombre, c.destination});
        if (Jeu.PartieGagnee) return true;
    }
    return false;
}

// Takes what a search made for one kind of game found, its tables counted `parTable` to one of
// the general search's. True when that settles the deal: proved lost, left unknown within the
// bound, or won by a line the game itself calls won once played through the rules of the game.
template <class Resultat, class Rejeu>
bool Tranche(const Resultat& s, long parTable, Rejeu rejoue, const std::string& depart, bool& gagne, bool& perdue,
             long& noeuds) {
    using Verdict = decltype(s.verdict);
    noeuds += (s.noeuds + parTable - 1) / parTable;
    if (s.verdict == Verdict::Perdu) {
        perdue = true;
        return true;
    }
    if (s.verdict != Verdict::Gagne) return true;
    if (rejoue(s)) {
        gagne = true;
        return true;
    }
    // A line the game refuses is a fault of that search: the general search takes over.
    Trace("solveur : la suite trouvee ne gagne pas la partie");
    codage::Restaure(depart);
    return false;
}

// Searches from the table as it stands for a won table, within the bound.
void Recherche(const Bornes& bornes, bool& gagne, bool& perdue, long& noeuds) {
    gagne = perdue = false;
    const std::string depart = codage::Code();
    if (solitaire::Reconnait()) {
        const auto rejoue = [](const solitaire::Resultat& s) { return RejoueSolitaire(s.coups); };
        if (Tranche(solitaire::Resout(bornes.noeudsMax * TablesSolitaireParTable), TablesSolitaireParTable, rejoue,
                    depart, gagne, perdue, noeuds))
            return;
    } else if (araignee::Reconnait()) {
        if (Tranche(araignee::Resout(bornes.noeudsMax * TablesAraigneeParTable), TablesAraigneeParTable,
                    RejoueAraignee, depart, gagne, perdue, noeuds))
            return;
    }
    const long avant = noeuds;
    long budget = bornes.noeudsMax;
    if (PartieFinie()) {
        // Half the tables go to the depth-first search, the rest to the searches below.
        gagne = ChercheEnProfondeur(depart, budget / 2, noeuds, perdue);
        if (gagne || perdue) return;
        budget -= noeuds - avant;
        codage::Restaure(depart);
    }
    // Many short searches find more wins than a few long ones: a search either finds its way soon
    // or loses itself among tables that look alike. Later rounds add a little noise to the order.
    constexpr int Tours = 3;
    const long part = std::max(1L, budget / static_cast<long>(std::size(Ponderations)) / Tours);
    for (int tour = 0; tour < Tours; ++tour)
        for (const Poids& poids : Ponderations) {
            codage::Restaure(depart);
            if (Cherche(depart, poids, static_cast<std::uint32_t>(3 * tour), part, noeuds, perdue)) {
                gagne = true;
                return;
            }
            if (perdue) return;
        }
}

}  // namespace

ResultatPartie ChercheSurTable(const Bornes& bornes) {
    ResultatPartie r;
    Recherche(bornes, r.gagne, r.perdue, r.noeuds);
    return r;
}

ResultatRecherche ChercheDepuisTable(const Bornes& bornes) {
    ResultatRecherche r;
    if (Jeu.PartieGagnee) {
        r.issue = Issue::Gagnee;
        return r;
    }
    if (!FamilleAPlaces(Niveau.Famille) && !FamilleAChoix(Niveau.Famille)) return r;
    if (Jeu.DonneEnCours || VolCarte.EnVol || Paquet.EnMain || EnAttente.Actif) return r;
    const PartieGardee gardee;
    Jeu.SonActif = false;
    plateforme::HorlogeManuelle(plateforme::MaintenantMs());
    bool gagne = false, perdue = false;
    Recherche(bornes, gagne, perdue, r.noeuds);
    r.issue = gagne ? Issue::Gagnee : perdue ? Issue::Perdue : Issue::Inconnue;
    return r;
}

}  // namespace solveur
