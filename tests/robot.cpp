// The winning player of the end-to-end tests: a plan searched on the rules engine, played by pointer.
#include "robot.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_set>

#include "app/boucle.h"
#include "app/pointeur.h"
#include "model/conseil.h"
#include "model/coup_jeu.h"
#include "model/coups.h"
#include "model/dump.h"
#include "model/familles.h"
#include "model/joue_coup.h"
#include "model/paquet.h"
#include "model/partie_gardee.h"
#include "model/regles.h"
#include "model/score.h"
#include "model/table.h"
#include "model/talon_unique.h"
#include "model/talons.h"
#include "model/verifie_coup.h"
#include "platform/horloge.h"
#include "model/sens.h"

namespace robot {
namespace {

// ---------------------------------------------------------------------------------------------
// Planning. It runs on the game state itself, through the engine's own operations, and puts the
// whole state (and the clock) back afterwards.

bool Gagne() {
    Jeu.PartieGagnee = false;
    VerifieVictoire();
    return Jeu.PartieGagnee;
}

// Places 1..4e are the foundations the winning condition looks at (e = stocks of the level).
int NombreFondations() {
    int stocks = 0;
    for (int s = 1; s <= NbSabots; ++s) stocks += Sabots[s].Existe ? 1 : 0;
    return 4 * stocks;
}

int Cartes(int place) { return NombreCartes(Emplacements[place].Cartes); }

// Whether a right press on the card would send it to the planned place.
bool ParAutomatique(const Mouvement& m) {
    if (m.nombre != 1) return false;
    if (m.source >= 1 && !Emplacements[m.source].Clickable) return false;
    ViderPaquet();
    Pointeur.NbPris = m.source >= 1 ? 1 : 0;  // what hovering that card leaves
    const TCarte carte = m.source >= 1 ? CarteDessus(Emplacements[m.source].Cartes)
                                       : CarteDessus(Sabots[m.sabot].CartesRetournees);
    return PlaceCarte(m.source, carte) == m.destination;
}

TCoupJeu CoupDe(const Mouvement& m) {
    if (m.sorte == Mouvement::Sorte::Tourne) return TCoupJeu::Appui(m.sabot);
    return m.source >= 1 ? TCoupJeu::DepuisPlace(m.source, m.nombre, m.destination)
                         : TCoupJeu::DepuisPile(m.sabot, m.destination);
}

// Carries out a move of the families played by moving cards; false (table unchanged) if illegal.
bool Essaie(const Mouvement& m) {
    // The plan only knows a press that turns cards beside the stock; a row dealt onto the columns
    // or cards turned onto a place would leave a table it did not foresee.
    if (m.sorte == Mouvement::Sorte::Tourne && !PileRetourneeUtilisee(m.sabot)) return false;
    return JoueCoup(CoupDe(m));
}

// The cards and their faces; the passes left in a stock do not make a different table.
std::uint64_t Empreinte() {
    std::uint64_t h = 1469598103934665603ULL;
    const auto melange = [&h](const auto& octets) {
        for (const auto o : octets) h = (h ^ static_cast<std::uint8_t>(o)) * 1099511628211ULL;
    };
    for (int s = 1; s <= NbSabots; ++s) {
        melange(Sabots[s].Cartes);
        melange(Sabots[s].CartesRetournees);
    }
    for (int p = 1; p <= NbPlaces; ++p) {
        melange(Emplacements[p].Cartes);
        melange(Emplacements[p].Visibles);
    }
    return h;
}

bool Admissible(const Mouvement& m) { return CoupAutorise(CoupDe(m)); }

// A run already lying where its own pile accepts it, moved onto another card: it uncovers a
// card that was already free to be played, so such moves only wander.
bool Lateral(const Mouvement& m) {
    if (m.source < 1 || m.nombre >= Cartes(m.source) || Cartes(m.destination) == 0) return false;
    TEmplacement& a = Emplacements[m.source];
    ViderPaquet();
    PrendCartes(a.Cartes, m.nombre, 0, m.source);
    ::Coup = TCoup{m.source, 0};
    const bool chezElle = AccepteCarte(m.source, Paquet.Cartes[static_cast<std::size_t>(m.nombre)]);
    TransfererCartes(Paquet.Cartes, a.Cartes, m.nombre);
    ViderPaquet();
    return chezElle;
}

// Lower is tried first: moves that turn a card face up, then those uncovering low cards (the
// foundations need them), moves onto empty places last, turning the stock after everything.
int Rang(const Mouvement& m) {
    if (m.sorte == Mouvement::Sorte::Tourne) return 100;
    const TPile& pile = m.source >= 1 ? Emplacements[m.source].Cartes : Sabots[m.sabot].CartesRetournees;
    const int reste = NombreCartes(pile) - m.nombre;
    int rang = reste > 0 ? ValeurCarte(pile[static_cast<std::size_t>(reste)]) : 0;
    if (m.source >= 1 && reste > 0 && !Emplacements[m.source].Visibilite(reste)) rang = -1;
    return rang + (Cartes(m.destination) == 0 ? 20 : 0);
}

// The legal moves, best first. Moves onto the foundations come apart: the search plays the
// first legal one and tries nothing else there.
void Candidats(std::vector<Mouvement>& fondation, std::vector<Mouvement>& autres) {
    const int f = NombreFondations();
    std::vector<std::pair<int, Mouvement>> classes;
    const auto ajoute = [&](const Mouvement& m) {
        if (m.destination <= f)
            fondation.push_back(m);
        else
            classes.push_back({Rang(m), m});
    };
    for (int w = 1; w <= NbSabots; ++w) {
        if (!Sabots[w].Existe || SabotProlonge(w)) continue;
        for (int b = 1; b <= NbPlaces; ++b) {
            const Mouvement m{Mouvement::Sorte::Depose, w, 0, 1, b};
            if (Admissible(m)) ajoute(m);
        }
        if (NombreCartes(Sabots[w].Cartes) + NombreCartes(Sabots[w].CartesRetournees) >= 1)
            classes.push_back({Rang({Mouvement::Sorte::Tourne, w}), {Mouvement::Sorte::Tourne, w}});
    }
    for (int a = f + 1; a <= NbPlaces; ++a) {
        const int n = Cartes(a);
        for (int k = 1; k <= n; ++k)
            for (int b = 1; b <= NbPlaces; ++b) {
                if (b <= f && k > 1) continue;
                if (k == n && Cartes(b) == 0 && Emplacements[a].Visible) continue;  // the same pile, only elsewhere
                const Mouvement m{Mouvement::Sorte::Depose, 0, a, k, b};
                if (Admissible(m) && (b <= f || !Lateral(m))) ajoute(m);
            }
    }
    std::stable_sort(classes.begin(), classes.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& c : classes) autres.push_back(c.second);
}

// Depth-first search over the legal moves, never visiting a table twice.
class Recherche {
public:
    explicit Recherche(long maximum) : noeudsMax(maximum) {}
    bool Cherche();
    std::vector<Mouvement> chemin;

private:
    static constexpr std::size_t LongueurMax = 3000;
    long noeuds = 0;
    long noeudsMax;
    std::unordered_set<std::uint64_t> vues;
};

bool Recherche::Cherche() {
    if (Gagne()) return true;
    if (++noeuds > noeudsMax || chemin.size() > LongueurMax || !vues.insert(Empreinte()).second) return false;
    const auto avant = std::make_unique<TTableau>(Etat.Table);
    std::vector<Mouvement> fondation, autres;
    Candidats(fondation, autres);
    for (const Mouvement& m : fondation) {
        if (!Essaie(m)) continue;
        chemin.push_back(m);
        if (Cherche()) return true;
        chemin.pop_back();
        Etat.Table = *avant;
        return false;
    }
    for (const Mouvement& m : autres) {
        if (noeuds > noeudsMax) return false;
        if (!Essaie(m)) continue;  // a refused move leaves the table as it was
        chemin.push_back(m);
        if (Cherche()) return true;
        chemin.pop_back();
        Etat.Table = *avant;
    }
    return false;
}

// Memory and sums: the cards of a group (or of the rest of one) among the face-down cards.
bool Assortis(int a, int b) {
    const int type = Niveau.Memoiretype;
    if (type >= 4 && type <= 15) return CouleurCarte(a) == CouleurCarte(b);
    if (type == 1 || type == 2) return ValeurCarte(a) == ValeurCarte(b) && CouleurCarte(a) != CouleurCarte(b) &&
                                       (CouleurCarte(a) + 1) / 2 == (CouleurCarte(b) + 1) / 2;
    return ValeurCarte(a) == ValeurCarte(b);
}

int CarteChoix(int place) { return Emplacements[place].Cartes[1]; }

// Places among `places` (from index i on) whose ranks add up to `reste`.
bool SousSomme(const std::vector<int>& places, std::size_t i, int reste, std::vector<int>& pris) {
    if (reste == 0) return true;
    if (i == places.size() || reste < 0) return false;
    pris.push_back(places[i]);
    if (SousSomme(places, i + 1, reste - ValeurCarte(CarteChoix(places[i])), pris)) return true;
    pris.pop_back();
    return SousSomme(places, i + 1, reste, pris);
}

// `manquent` face-down cards that go with the reference card, or none.
std::vector<int> Complete(int reference, int manquent, const std::vector<int>& cachees, int exclue) {
    std::vector<int> groupe;
    for (int p : cachees)
        if (p != exclue && static_cast<int>(groupe.size()) < manquent && Assortis(reference, CarteChoix(p)))
            groupe.push_back(p);
    if (static_cast<int>(groupe.size()) < manquent) groupe.clear();
    return groupe;
}

std::vector<int> Groupe(const std::vector<int>& cachees, const std::vector<int>& choisies) {
    std::vector<int> groupe;
    if (Niveau.Famille == 5) {
        // High cards first: they have the fewest partners, and a table left with only high
        // cards has no sum to make.
        std::vector<int> ordre = cachees;
        std::stable_sort(ordre.begin(), ordre.end(),
                         [](int a, int b) { return ValeurCarte(CarteChoix(a)) > ValeurCarte(CarteChoix(b)); });
        int reste = Niveau.SommeValue;
        for (int p : choisies) reste -= ValeurCarte(CarteChoix(p));
        if (reste <= 0 || !SousSomme(ordre, 0, reste, groupe)) groupe.clear();
        return groupe;
    }
    const int taille = Niveau.TailleGroupe;
    if (!choisies.empty())
        return Complete(CarteChoix(choisies.front()), taille - static_cast<int>(choisies.size()), cachees, 0);
    for (int p : cachees) {
        groupe = Complete(CarteChoix(p), taille - 1, cachees, p);
        if (!groupe.empty()) {
            groupe.insert(groupe.begin(), p);
            return groupe;
        }
    }
    return groupe;
}

// Next place to press: a group when one is on the table; otherwise a card is chosen and pressed
// again (a chosen card only brings in a new card), or a losing choice clears the way. 0 = stuck.
int ProchainChoix() {
    std::vector<int> cachees, choisies;
    bool vide = false;
    for (int p = 1; p <= NbPlaces; ++p) {
        const TEmplacement& e = Emplacements[p];
        if (!e.Existe) continue;
        if (e.Cartes[1] == 0)
            vide = true;
        else
            (e.Visibilite(1) ? choisies : cachees).push_back(p);
    }
    bool talon = false;
    for (int s = 1; s <= NbSabots; ++s) talon = talon || (Sabots[s].Existe && NombreCartes(Sabots[s].Cartes) > 0);
    const bool remplit = vide && talon;

    if (choisies.empty()) {
        const std::vector<int> groupe = Groupe(cachees, {});
        if (!groupe.empty()) return groupe.front();
        return remplit && !cachees.empty() ? cachees.front() : 0;
    }
    if (remplit) return choisies.front();
    const std::vector<int> reste = Groupe(cachees, choisies);
    if (!reste.empty()) return reste.front();
    return cachees.empty() ? 0 : cachees.back();
}

std::optional<std::vector<Etape>> PlanifieChoix() {
    std::vector<Etape> plan;
    for (int i = 0; i < 2000; ++i) {
        if (Gagne()) return plan;
        const int p = ProchainChoix();
        if (p == 0) return std::nullopt;
        JoueCoup(TCoupJeu::Choix(p));
        plan.push_back({{Mouvement::Sorte::Choisit, 0, 0, 1, p}, DumpTable()});
    }
    return std::nullopt;
}

std::optional<std::vector<Etape>> PlanifieDeplacements(long noeudsMax) {
    const auto depart = std::make_unique<TTableau>(Etat.Table);
    Recherche recherche(noeudsMax);
    if (!recherche.Cherche()) return std::nullopt;
    // Played again from the start to note what each step leaves and how to play it; the won
    // table the search reached is left behind.
    Etat.Table = *depart;
    Jeu.PartieGagnee = false;
    std::vector<Etape> plan;
    for (Mouvement m : recherche.chemin) {
        if (m.sorte == Mouvement::Sorte::Depose && m.destination <= NombreFondations()) m.automatique = ParAutomatique(m);
        if (!Essaie(m)) return std::nullopt;
        plan.push_back({m, DumpTable()});
    }
    return plan;
}

// ---------------------------------------------------------------------------------------------
// Pointing. Points are worked out from the table as the frame loop draws it: places from their
// position, cards along their spread, stocks and turned piles beside them.

struct Rect {
    int gauche, haut, droite, bas;  // edges included
    bool Contient(int x, int y) const { return gauche <= x && x <= droite && haut <= y && y <= bas; }
};

Rect RectPlace(int p) {
    const TEmplacement& e = Emplacements[p];
    return {e.PositionX, e.PositionY, e.PositionX + e.Largeur, e.PositionY + e.Hauteur};
}

Rect RectCarte(int p, int i) {
    const TEmplacement& e = Emplacements[p];
    const Decalage d = DecalageSens(e.Sens, EcartPlace(p), i);
    return {e.PositionX + d.dx, e.PositionY + d.dy, e.PositionX + d.dx + e.Largeur, e.PositionY + d.dy + e.Hauteur};
}

// Nothing drawn or tested before card i of place p takes the point from it.
bool Libre(int p, int i, int x, int y) {
    if (x < 0 || y < 0 || x >= LargeurSurface || y >= HauteurSurface) return false;
    for (int s = 1; s <= NbSabots; ++s) {
        const TSabot& t = Sabots[s];
        if (t.Existe && Rect{t.PositionX, t.PositionY, t.PositionX + 2 * t.Largeur + 10, t.PositionY + t.Hauteur}.Contient(x, y))
            return false;
    }
    for (int j = i + 1; j < Cartes(p); ++j)
        if (RectCarte(p, j).Contient(x, y)) return false;
    for (int q = p + 1; q <= NbPlaces; ++q) {
        if (!Emplacements[q].Existe) continue;
        if (RectPlace(q).Contient(x, y)) return false;
        for (int j = 0; j < Cartes(q); ++j)
            if (RectCarte(q, j).Contient(x, y)) return false;
    }
    return true;
}

// A point on card i of place p (its empty slot when it holds none) that no other card covers.
bool PointCarte(int p, int i, int& x, int& y) {
    Rect r = Cartes(p) == 0 ? RectPlace(p) : RectCarte(p, i);
    if (Cartes(p) == 0) r = {r.gauche, r.haut, r.droite - 1, r.bas - 1};  // a slot's far edges are outside
    for (y = r.haut + 3; y <= r.bas - 3; y += 3)
        for (x = r.gauche + 3; x <= r.droite - 3; x += 3)
            if (Libre(p, i, x, y)) return true;
    return false;
}

void PointSabot(int s, bool retournee, int& x, int& y) {
    const TSabot& t = Sabots[s];
    x = t.PositionX + t.Largeur / 2 + (retournee ? t.Largeur + 10 : 0);
    y = t.PositionY + t.Hauteur / 2;
}

std::string Survol() {
    return "sabot " + std::to_string(Pointeur.Sabot) + ", pile retournée " + std::to_string(Pointeur.PileRetournee) +
           ", place " + std::to_string(Pointeur.Place) + " (" + std::to_string(Pointeur.NbPris) + " cartes)";
}

}  // namespace

std::optional<std::vector<Etape>> Planifie(long noeudsMax) {
    const PartieGardee gardee;
    Jeu.SonActif = false;  // moves only tried make no sound
    if (Niveau.Famille == 4 || Niveau.Famille == 5) return PlanifieChoix();
    return PlanifieDeplacements(noeudsMax);
}

std::string Decrit(const Mouvement& m) {
    switch (m.sorte) {
        case Mouvement::Sorte::Tourne: return "appui sur le sabot " + std::to_string(m.sabot);
        case Mouvement::Sorte::Choisit: return "choix de la place " + std::to_string(m.destination);
        case Mouvement::Sorte::Depose: break;
    }
    const std::string de = m.source >= 1 ? "place " + std::to_string(m.source) + " (" + std::to_string(m.nombre) + " cartes)"
                                         : "pile retournée du sabot " + std::to_string(m.sabot);
    return de + " vers la place " + std::to_string(m.destination) + (m.automatique ? " (clic droit)" : "");
}

void Horloge::Image() {
    DXTimer1Timer();
    plateforme::AvanceHorloge(10);
    ++images;
    // The one-second timer runs only while the game clock is enabled.
    if (!Etat.HorlogeActive) {
        imagesDepuisSeconde = 0;
    } else if (++imagesDepuisSeconde == 100) {
        imagesDepuisSeconde = 0;
        TopHorloge();
    }
}

void Joueur::Bouge(int x, int y) {
    if (gestes) gestes->push_back({GesteSouris::Sorte::Bouge, x, y, 0});
    DXMouseMove(x, y);
}

void Joueur::PresseBouton(int bouton) {
    if (gestes) gestes->push_back({GesteSouris::Sorte::Presse, 0, 0, bouton});
    DXMouseDown(bouton);
}

void Joueur::RelacheBouton(int bouton) {
    if (gestes) gestes->push_back({GesteSouris::Sorte::Relache, 0, 0, bouton});
    DXMouseUp(bouton);
}

void Joueur::PointeSur(int x, int y) {
    Bouge(x, y);
    h.Image();
    Bouge(x, y);
}

bool Joueur::Attend() {
    return h.Jusqua([] { return !VolCarte.EnVol && !EnAttente.Actif; }, 1000);
}

void Joueur::Appuie(int x, int y) {
    Bouge(x, y);
    PresseBouton(0);
    RelacheBouton(0);
}

bool Joueur::Joue(const Etape& etape, std::string& erreur) {
    if (!Joue(etape.mouvement, erreur)) return false;
    if (DumpTable() != etape.table)
        return erreur = Decrit(etape.mouvement) + " : table obtenue\n" + DumpTable() + "table prévue\n" + etape.table,
               false;
    return true;
}

bool Joueur::Joue(const Mouvement& m, std::string& erreur) {
    erreur = Decrit(m) + " : ";
    h.Image();  // the table as drawn now: spreads and top-card positions are current
    int x = 0, y = 0;
    switch (m.sorte) {
        case Mouvement::Sorte::Tourne:
            PointSabot(m.sabot, false, x, y);
            PointeSur(x, y);
            if (Pointeur.Sabot != m.sabot) return erreur += "le pointeur désigne " + Survol(), false;
            PresseBouton(0);
            RelacheBouton(0);
            break;
        case Mouvement::Sorte::Choisit:
            if (!PointCarte(m.destination, 0, x, y)) return erreur += "aucun point libre sur la carte", false;
            PointeSur(x, y);
            if (Pointeur.Place != m.destination) return erreur += "le pointeur désigne " + Survol(), false;
            PresseBouton(0);
            RelacheBouton(0);
            break;
        case Mouvement::Sorte::Depose: {
            if (m.source >= 1) {
                if (!PointCarte(m.source, Cartes(m.source) - m.nombre, x, y))
                    return erreur += "aucun point libre sur la carte", false;
            } else {
                PointSabot(m.sabot, true, x, y);
            }
            PointeSur(x, y);
            const bool bonneSource = m.source >= 1 ? Pointeur.Place == m.source && Pointeur.NbPris == m.nombre
                                                   : Pointeur.PileRetournee == m.sabot;
            if (!bonneSource) return erreur += "le pointeur désigne " + Survol(), false;
            if (m.automatique) {
                PresseBouton(1);
                RelacheBouton(1);
                if (!VolCarte.EnVol || ::Coup.Destination != m.destination)
                    return erreur += "le jeu automatique n'a pas envoyé la carte sur la place prévue", false;
                break;
            }
            PresseBouton(0);
            if (!Paquet.EnMain || Paquet.Nombre != m.nombre) return erreur += "rien n'a été soulevé", false;
            h.Image();
            int xd = 0, yd = 0;
            if (!PointCarte(m.destination, std::max(Cartes(m.destination) - 1, 0), xd, yd))
                return erreur += "aucun point libre sur la destination", false;
            for (int pas = 1; pas <= 4; ++pas) {
                Bouge(x + (xd - x) * pas / 4, y + (yd - y) * pas / 4);
                h.Image();
            }
            Bouge(xd, yd);
            if (Pointeur.Place != m.destination) return erreur += "au lâcher le pointeur désigne " + Survol(), false;
            RelacheBouton(0);
            if (!VolCarte.EnVol || VolCarte.TypeVol != 3) return erreur += "dépôt refusé", false;
            break;
        }
    }
    if (!Attend()) return erreur += "le vol ou le jugement ne finit pas", false;
    erreur.clear();
    return true;
}

bool Joueur::JouePlan(const std::vector<Etape>& plan, std::string& erreur) {
    // The plan comes from the search, which makes no move of its own accord: a card going home by
    // itself would leave a table the plan does not expect.
    const bool envoiAutomatique = Jeu.EnvoiAutomatique;
    Jeu.EnvoiAutomatique = false;
    bool joue = true;
    for (std::size_t i = 0; joue && i < plan.size(); ++i)
        if (!Joue(plan[i], erreur)) {
            erreur = "étape " + std::to_string(i + 1) + " sur " + std::to_string(plan.size()) + ", " + erreur;
            joue = false;
        }
    Jeu.EnvoiAutomatique = envoiAutomatique;
    return joue;
}

}  // namespace robot
