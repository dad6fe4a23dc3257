// Writes what the loaded level is made of and how each of its places builds into list 6.
#include "library/description.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "library/listes.h"
#include "model/carte.h"
#include "model/codes_niveau.h"
#include "model/grille.h"
#include "model/regles.h"
#include "model/table.h"
#include "model/talon_unique.h"
#include "model/trace.h"

namespace {

constexpr int ListeDescription = 6;
constexpr int LargeurCaractere = 11;  // a list row shows its width div 11 characters
const std::string Blanc = " ";
const std::string Retrait = "   ";  // starts the rows that carry on a line too long for one row

// Texts whose number is added to a field value to pick the wording.
constexpr int TexteForme = 96;        // + Forme 0..10
constexpr int TextePremiere = 143;    // + Preums 0..13: "n'importe quelle carte", "un As" .. "un Roi"
constexpr int TextePremiereChiffre = 173;  // + Preums 11..13 on numbered cards
constexpr int TexteCouleur = 156;     // + Recois 1..6
constexpr int TexteOrdre = 162;       // + Mode 1..3

// The wording added for the places other than the foundations.
constexpr int TexteMemeCouleur = 199;
constexpr int TexteRecoit = 200;
constexpr int TexteVideNeRecoitRien = 201;
constexpr int TexteNeRecoitRien = 202;
constexpr int TexteUneSeuleCarte = 203;
constexpr int TexteAuPlus = 204;
constexpr int TexteCartes = 205;
constexpr int TexteSuites = 206;
constexpr int TexteSuitesCellules = 207;
constexpr int TexteUneALaFois = 208;
constexpr int TexteRienAPrendre = 209;
constexpr int TexteFacesCachees = 210;
constexpr int TexteUneSurDeux = 211;
constexpr int TexteAutresPlaces = 212;
constexpr int TexteSabotVide = 213;

// The wording of the optional level rules.
constexpr int TexteVoisin = 220;
constexpr int TexteBoucle = 221;
constexpr int TexteSaisieMemeCouleur = 222;
constexpr int TexteSaisieLibre = 223;
constexpr int TexteSuiteCompleteRangee = 224;
constexpr int TexteBase = 225;
constexpr int TexteDonneRangee = 226;
constexpr int TexteDonneRangeeSansVide = 227;
constexpr int TexteRetourneSur = 228;
constexpr int TextePaires = 229;     // then 230, 231
constexpr int TexteTableVide = 232;
constexpr int TexteAsAuxFondations = 233;
constexpr int TexteRoisDessous = 234;
constexpr int TexteNbCachees = 235;
constexpr int TexteAsSeuls = 237;
constexpr int TexteDefausseBasse = 238;
constexpr int TexteSeulementVide = 239;
constexpr int TexteMelangeCommun = 266;
constexpr int TextePlus = 267;
constexpr int TexteDessusOuTout = 269;
constexpr int TexteRempliePar = 270;
constexpr int TexteRedonnes = 271;
constexpr int TexteRedonne = 272;
constexpr int TexteRedonneDansLOrdre = 283;
constexpr int TexteRedonnesIllimitees = 284;
constexpr int TexteDuTalon = 287;
constexpr int TextePasDe = 288;  // "de", then 289 "en": by two ranks, "de 2 en 2"
constexpr int TextePasEn = 289;
constexpr int TexteDepartsAuxFondations = 290;
constexpr int TexteJoueChaqueCarte = 291;
constexpr int TexteBouclePas = 292;  // the ranks go round by a step: a Dame may take an As
// L'Horloge: its goal, then its rules in the order they are read.
constexpr int TexteButHorloge = 301;
constexpr int TextesReglesHorloge[] = {302, 303, 300, 304, 305, 306};
constexpr int TexteMemeTeinte = 312;
constexpr int TexteAutreCouleur = 313;
constexpr int TexteBec = 314;  // then 315
constexpr int TexteSousLaBase = 316;
constexpr int TexteDonneReserves = 317;

// Singular and plural name of each kind of place, and one of them when empty ("une colonne
// vide"), which the rule of its first card starts with; 0 for a kind that never takes a card.
struct NomDePlace {
    int singulier, pluriel, vide;
};
constexpr NomDePlace Colonne{187, 188, 273};
constexpr NomDePlace Rangee{189, 190, 274};
constexpr NomDePlace Tas{191, 192, 275};
constexpr NomDePlace Cellule{193, 194, 276};
constexpr NomDePlace Reserve{195, 196, 277};
constexpr NomDePlace CarteADegager{197, 198, 0};
constexpr NomDePlace Defausse{279, 280, 281};
constexpr NomDePlace Fondation{141, 139, 278};

// The goal, said first, and the heading of the foundations' rules.
constexpr int TexteButFondations = 142;
constexpr int TexteFondations = 140;
constexpr int TexteNeRecoitQue = 167;

// The counts and the stocks, at the head of the description.
constexpr int TexteNombrePlaces = 93;
constexpr int TexteNombreFondations = 94;
constexpr int TexteNombreTalons = 95;
constexpr int TexteTalon = 107;
constexpr int TexteContenant = 108;
constexpr int TexteRetournements = 109;
constexpr int TexteIllimites = 110;
constexpr int TexteCartesParClic = 169;
constexpr int TexteCartesNumerotees = 171;
constexpr int TexteTiretOrdre = 168;  // "- ordre", before the order's name

// The games of choices: what makes a group, and how a game of sums is played.
constexpr int TexteMemeValeur = 111;
constexpr int TexteMemeValeurMemeTeinte = 112;
constexpr int TexteCarre = 113;
constexpr int TexteMemeCouleurExemple = 114;
constexpr int TextePiques = 115;
constexpr int TexteRetourneCachees = 116;
constexpr int TexteButGroupes = 117;
constexpr int TexteJeuDesSommes = 118;
constexpr int TexteTotal = 119;
constexpr int TexteVideRecoitDuTalon = 126;

// The lines of each family's paragraph, in the order they are written.
constexpr int ParagrapheSommes[] = {120, 121, 122};
constexpr int ParagrapheGroupes[] = {123, 124, 125};
constexpr int ParagraphePyramides[] = {128, 129, 130, 131};
constexpr int TexteCliqueTalon = 133;  // said only where a stock has cards left to turn
constexpr int ParagrapheClassique[] = {132, TexteCliqueTalon, 134, 135};
constexpr int ParagrapheFreeCell[] = {136, 137, 138};
constexpr int ParagrapheChiffres[] = {172, 173};

// A stock is "Infini" at 9999 passes; anything past that is no count a player would read.
constexpr int RetournementsComptes = 99;
constexpr int RetournementsInfinis = 900000;

// The highest card an empty ordered place can be built from is a Roi, so a run adds 12 cards.
constexpr int CartesAjouteesParSuite = 12;
// The numbered deck shows 11, 12 and 13 where the figures stand.
constexpr int PreumsValet = 11;
// The alternating deal of the classic family turns up every other card of these places only.
constexpr int PremierePlaceAlternee = 5;
constexpr int DernierePlaceAlternee = 12;

void Ligne(const std::string& texte) { AjouteLigne(ListeDescription, texte); }
void LigneBlanche() { Ligne(Blanc); }

bool Classique() { return FamilleAPlaces(Niveau.Famille); }
bool Ordonnee(int mode) { return mode == ModeMontant || mode == ModeDescendant; }

// The first card an empty place takes, in words; "n'importe quelle carte" for Preums 0, and
// nothing for a value no rank matches.
std::string CarteDeDepart(int preums) {
    if (preums < PreumsIndifferent || preums > PreumsRoi) return "";
    if (preums >= PreumsValet && Niveau.CartesTypes == CartesJeu1a13) return Tx(TextePremiereChiffre + preums);
    return Tx(TextePremiere + preums);
}

// What an empty place of this kind takes first, in the player's words: "une colonne vide ne
// reçoit qu'un Roi", "une cellule vide reçoit n'importe quelle carte".
std::string PremiereCarte(const NomDePlace& nom, int preums) {
    const std::string depart = CarteDeDepart(preums);
    if (depart.empty() || nom.vide == 0) return "";
    if (preums == PreumsIndifferent) return Tx(nom.vide) + Blanc + Tx(TexteRecoit) + Blanc + depart;
    return Tx(nom.vide) + Blanc + Tx(TexteNeRecoitQue) + depart;
}

std::string PartieOrdre(int mode) {
    if (mode == ModeVoisin) return Tx(TexteTiretOrdre) + Blanc + Tx(TexteVoisin);
    if (mode < ModeMontant || mode > ModeIndifferent) return "";
    return Tx(TexteTiretOrdre) + Blanc + Tx(TexteOrdre + mode);
}

// An order by more than one rank, "de 3 en 3"; nothing for the usual order by one.
std::string PartiePas(int place) {
    const int pas = ReglesNiveau.Places[place].Pas;
    if (pas <= 1) return "";
    return Tx(TextePasDe) + Blanc + std::to_string(pas) + Blanc + Tx(TextePasEn) + Blanc + std::to_string(pas);
}

// Where the ranks go round: the Roi then the As, or, by a step, the count going on past the Roi.
std::string PartieBoucle(int place) {
    const TReglePlace& regle = ReglesNiveau.Places[place];
    if (!regle.Boucle) return "";
    return Tx(regle.Pas > 1 && Ordonnee(Emplacements[place].Mode) ? TexteBouclePas : TexteBoucle);
}

// Every suit rule is named: left unsaid, a same-suit foundation would read as taking any suit.
std::string PartieCouleur(int recois) {
    if (recois == RecoisMemeCouleur) return Tx(TexteMemeCouleur);
    if (recois == RecoisMemeTeinte) return Tx(TexteMemeTeinte);
    if (recois == RecoisAutreCouleur) return Tx(TexteAutreCouleur);
    if (recois >= RecoisCarreau && recois <= RecoisIndifferent) return Tx(TexteCouleur + recois);
    return "";
}

std::string NomDuSabot(const TSabot& s) {
    if (Niveau.CartesTypes == CartesJeu1a52 || Niveau.CartesTypes == CartesJeu1a13) return Tx(TexteCartesNumerotees);
    return Tx(TexteForme + s.Forme);
}

// Cards the deal gives place e; no pile ever holds more than 52.
int CartesDonnees(const TEmplacement& e) { return std::clamp(+e.NbCartes, 0, CartesParPileMax); }

bool FormeValide(const TSabot& s) { return s.Forme >= FormeJeuNormal && s.Forme <= FormeDerniere; }

// Cards each stock keeps once the deal is over: every stock gets its own deck and serves, in
// place order, the places still short of their NbCartes.
Numerote<int, NbSabots> CartesApresDonne() {
    Numerote<int, NbSabots> restes{};
    Numerote<int, NbPlaces> donnees{};
    // The cards a level sends home before the deal leave the first decks: each deck's aces, or
    // each foundation's first card, or the cards of the beak's rank.
    constexpr int AsParJeu = 4;
    int asLibres = 0, departs = 0, sabots = 0, fondations = 0;
    for (int k = 1; k <= NbSabots; ++k) sabots += Sabots[k].Existe ? 1 : 0;
    for (int f = 1; f <= 4 * std::max(sabots, 1); ++f) {
        if (!Emplacements[f].Existe) continue;
        ++fondations;
        if (ReglesNiveau.AsAuxFondations) ++asLibres;
        if (ReglesNiveau.DepartsAuxFondations && Emplacements[f].Preums >= PreumsAs) ++departs;
    }
    if (ReglesNiveau.Bec) departs += std::min(FreresDuBec, fondations);
    for (int k = 1; k <= NbSabots; ++k) {
        if (!Sabots[k].Existe) continue;
        int reste = FormeValide(Sabots[k]) ? CartesParPileMax : 0;
        const int as = std::min({AsParJeu, asLibres, reste});
        asLibres -= as;
        const int pris = std::min(departs, reste - as);
        departs -= pris;
        reste -= as + pris;
        for (int p = 1; p <= NbPlaces && reste > 0; ++p) {
            if (!Emplacements[p].Existe) continue;
            const int ici = std::min(std::max(CartesDonnees(Emplacements[p]) - donnees[p], 0), reste);
            donnees[p] += ici;
            reste -= ici;
        }
        restes[k] = reste;
    }
    return restes;
}

// Describes the stocks; true when one of them is left with cards the player turns by a press.
bool DecritSabots(int nombreSabots) {
    bool aRetourner = false;
    Numerote<int, NbSabots> restes = CartesApresDonne();
    for (int k = 1; k <= NbSabots; ++k)
        if (SabotProlonge(k)) restes[SabotDuTalonUnique()] += restes[k];
    for (int k = 1; k <= NbSabots; ++k) {
        const TSabot& s = Sabots[k];
        // A stock that continues the single stock is one of its decks, named with it.
        if (!s.Existe || SabotProlonge(k)) continue;
        const std::string talon = nombreSabots == 1 ? Tx(TexteTalon) : Tx(TexteTalon) + Blanc + std::to_string(k);
        // A Forme outside the table builds no deck: there is nothing to name.
        if (!FormeValide(s)) {
            Ligne(talon + Blanc + Tx(TexteSabotVide));
            continue;
        }
        Ligne(talon + Blanc + Tx(TexteContenant) + Blanc + NomDuSabot(s));
        if (k == SabotDuTalonUnique())
            for (int j = k + 1; j <= NbSabots; ++j)
                if (SabotProlonge(j)) Ligne(Tx(TextePlus) + Blanc + NomDuSabot(Sabots[j]));
        const TRegleSabot& regle = ReglesNiveau.Sabots[k];
        if (Classique() && regle.Redonne && s.NombredeTour > 1) {
            const long long redonnes = static_cast<long long>(s.NombredeTour) - 1;
            Ligne(Tx(TexteRedonnes) + Blanc +
                  (redonnes > RetournementsComptes ? Tx(TexteRedonnesIllimitees) : std::to_string(redonnes)));
            Ligne(Tx(regle.Redonne == RedonneDansLOrdre ? TexteRedonneDansLOrdre : TexteRedonne));
        }
        // Presses on the stock of a memory or sums game are refused, and a stock the deal has
        // emptied has nothing to turn: neither has turns to tell.
        if (!Classique() || restes[k] == 0) continue;
        if (regle.DonneRangee != DonneRangeeAucune) {
            Ligne(Tx(regle.DonneRangee == DonneRangeeResserre   ? TexteResserre
                     : regle.DonneDepuis != 0                   ? TexteDonneReserves
                     : regle.DonneRangee == DonneRangeeSansVide ? TexteDonneRangeeSansVide
                                                                : TexteDonneRangee));
            continue;
        }
        aRetourner = true;
        const long long retournements = static_cast<long long>(s.NombredeTour) - 1;
        if (retournements >= 1 && retournements <= RetournementsComptes)
            Ligne(Tx(TexteRetournements) + Blanc + std::to_string(retournements));
        else if (retournements > RetournementsComptes && retournements <= RetournementsInfinis)
            Ligne(Tx(TexteRetournements) + Blanc + Tx(TexteIllimites));
        Ligne(Tx(TexteCartesParClic) + Blanc + std::to_string(s.Carteretoune));
        if (regle.RetourneSur != 0) Ligne(Tx(TexteRetourneSur));
        if (regle.JoueChaqueCarte) Ligne(Tx(TexteJoueChaqueCarte));
    }
    if (ReglesNiveau.MelangeCommun) Ligne(Tx(TexteMelangeCommun));
    return aRetourner;
}

void DecritMemoireOuSommes() {
    const int type = Niveau.Memoiretype;
    std::string groupe;
    if (type == MemoireMemeRang)
        groupe = Tx(TexteMemeValeur);
    else if (type == MemoireRougesMemeRang || type == MemoireNoiresMemeRang)
        groupe = Tx(TexteMemeValeurMemeTeinte);
    else if (type == MemoireCarre)
        groupe = Tx(TexteCarre);
    else if (type >= MemoireCouleurPremier && type <= MemoireCouleurDernier)
        groupe = Tx(TexteMemeCouleurExemple) + Blanc + std::to_string(Niveau.TailleGroupe) + Blanc + Tx(TextePiques);

    Ligne(Tx(TexteRetourneCachees));
    if (Niveau.Famille == FamilleSommes) {
        Ligne(Tx(TexteJeuDesSommes));
        Ligne(Tx(TexteTotal) + Blanc + std::to_string(Niveau.SommeValue));
        for (int n : ParagrapheSommes) Ligne(Tx(n));
    }
    if (Niveau.Famille == FamilleMemoires) {
        Ligne(std::to_string(Niveau.TailleGroupe) + Blanc + groupe);
        LigneBlanche();
    }
    for (int n : ParagrapheGroupes) Ligne(Tx(n));
    LigneBlanche();
    Ligne(Tx(TexteVideRecoitDuTalon));
}

// The family's rules; pressing the stock is told only where a stock has cards left to turn.
void DecritFamille(bool talonARetourner) {
    const bool chiffres = Niveau.CartesTypes == CartesJeu1a13;
    switch (Niveau.Famille) {
        case FamillePyramides:
            for (int n : ParagraphePyramides) Ligne(Tx(n));
            if (ReglesNiveau.PairesDeTreize)
                for (int n : {TextePaires, TextePaires + 1, TextePaires + 2}) Ligne(Tx(n));
            break;
        case FamilleClassique:
            for (int n : ParagrapheClassique)
                if (n != TexteCliqueTalon || talonARetourner) Ligne(Tx(n));
            if (chiffres) for (int n : ParagrapheChiffres) Ligne(Tx(n));
            break;
        case FamilleFreeCells:
            LigneBlanche();
            for (int n : ParagrapheFreeCell) Ligne(Tx(n));
            if (chiffres) for (int n : ParagrapheChiffres) Ligne(Tx(n));
            break;
        default:
            break;
    }
}

int Capacite(const TEmplacement& e) { return std::min(+e.CartesMax, CartesParPileMax); }

// An empty slot that is not drawn takes nothing, so such a place that starts empty, or full,
// never receives a card.
bool NeRecoitRien(const TEmplacement& e) {
    const int capacite = Capacite(e);
    return capacite <= 0 || (!e.Visible && (CartesDonnees(e) == 0 || capacite <= CartesDonnees(e)));
}

// Below this many cards the capacity stops a move the order itself would allow.
int CapaciteUtile(const TEmplacement& e) {
    if (!Ordonnee(e.Mode)) return CartesParPileMax;
    return std::max(CartesDonnees(e), 1) + CartesAjouteesParSuite;
}

// A stock deals rows: a dealt place with room for one card is a column the player may only
// fill once it is empty, the row deals paying no heed to its capacity.
bool ColonneARemplirVide(const TEmplacement& e) {
    if (Capacite(e) != 1 || CartesDonnees(e) < 1) return false;
    for (int k = 1; k <= NbSabots; ++k)
        if (Sabots[k].Existe && ReglesNiveau.Sabots[k].DonneRangee != DonneRangeeAucune) return true;
    return false;
}

// Where cards leave the play one by one, or else where the stock turns its cards or puts only
// its turned card: the player's défausse. A game of pairs has both; the help calls the first one so.
bool EstDefausse(int k) {
    if (ReglesNiveau.Places[k].DefausseBasse || ReglesNiveau.Places[k].DuTalon) return true;
    if (ReglesNiveau.PairesDeTreize || ReglesNiveau.PairesVoisines) return k == PlaceDefausse;
    for (int s = 1; s <= NbSabots; ++s)
        if (Sabots[s].Existe && ReglesNiveau.Sabots[s].RetourneSur == k) return true;
    return false;
}

NomDePlace NomDeLaPlace(int k) {
    const TEmplacement& e = Emplacements[k];
    if (EstDefausse(k)) return Defausse;
    if (NeRecoitRien(e)) return CartesDonnees(e) <= 1 ? CarteADegager : Reserve;
    if (ColonneARemplirVide(e)) return Colonne;
    if (Capacite(e) == 1) return Cellule;
    if (e.Sens == SensAucun) return Tas;
    if (e.Sens == SensDroite || e.Sens == SensGauche) return Rangee;
    return Colonne;
}

// What place k takes and gives, as fragments of one line; empty fragments are left out.
std::vector<std::string> RegleDeLaPlace(int k) {
    const TEmplacement& e = Emplacements[k];
    const int capacite = Capacite(e);
    const bool rien = NeRecoitRien(e);
    const NomDePlace nom = NomDeLaPlace(k);
    std::vector<std::string> morceaux;
    if (rien) {
        morceaux.push_back(Tx(TexteNeRecoitRien));
    } else if (capacite == 1) {
        // One card never lies on another here: only a suit of its own matters, not order or colours.
        morceaux.push_back(PremiereCarte(nom, e.Preums));
        if (RecoisUneCouleur(e.Recois)) morceaux.push_back(PartieCouleur(e.Recois));
        morceaux.push_back(Tx(ColonneARemplirVide(e) ? TexteSeulementVide : TexteUneSeuleCarte));
    } else {
        if (!e.Visible)
            morceaux.push_back(Tx(TexteVideNeRecoitRien));
        else if (ReglesNiveau.Places[k].Base == BaseAuDessous && nom.vide != 0)
            morceaux.push_back(Tx(nom.vide) + Blanc + Tx(TexteSousLaBase));
        else
            morceaux.push_back(PremiereCarte(nom, e.Preums));
        morceaux.push_back(PartieOrdre(e.Mode));
        if (Ordonnee(e.Mode)) morceaux.push_back(PartiePas(k));
        morceaux.push_back(PartieCouleur(e.Recois));
        if (capacite < CapaciteUtile(e))
            morceaux.push_back(Tx(TexteAuPlus) + Blanc + std::to_string(capacite) + Blanc + Tx(TexteCartes));
    }

    const TReglePlace& regle = ReglesNiveau.Places[k];
    if (regle.DefausseBasse) morceaux.push_back(Tx(TexteDefausseBasse));
    if (!rien) morceaux.push_back(PartieBoucle(k));
    if (regle.RempliePar && !rien) morceaux.push_back(Tx(TexteRempliePar));
    if (regle.DuTalon && !rien) morceaux.push_back(Tx(TexteDuTalon));
    if (!e.Clickable)
        morceaux.push_back(Tx(TexteRienAPrendre));
    else if (regle.Saisie == SaisieLibre)
        morceaux.push_back(Tx(TexteSaisieLibre));
    else if (regle.Saisie == SaisieUneCarte && (capacite > 1 || CartesDonnees(e) > 1))
        morceaux.push_back(Tx(TexteUneALaFois));
    else if (regle.Saisie == SaisieMemeCouleur)
        morceaux.push_back(Tx(TexteSaisieMemeCouleur));
    else if (regle.Saisie == SaisieDessusOuTout)
        morceaux.push_back(Tx(TexteDessusOuTout));
    else if (Ordonnee(e.Mode) && !rien && capacite > 1)
        morceaux.push_back(Tx(Niveau.Famille == FamilleFreeCells ? TexteSuitesCellules : TexteSuites));
    else if (capacite > 1 || CartesDonnees(e) > 1)
        morceaux.push_back(Tx(TexteUneALaFois));

    if (regle.NbCachees > 0 && CartesDonnees(e) >= 1) {
        morceaux.push_back(Tx(TexteNbCachees) + " (" + std::to_string(std::min(+regle.NbCachees, CartesDonnees(e))) + ")");
    } else if (e.CartesCachees && CartesDonnees(e) >= 1) {
        const bool alterne = Niveau.Famille == FamilleClassique && Niveau.Alterne == 1 &&
                             k >= PremierePlaceAlternee && k <= DernierePlaceAlternee;
        morceaux.push_back(Tx(alterne ? TexteUneSurDeux : TexteFacesCachees));
    }
    morceaux.erase(std::remove(morceaux.begin(), morceaux.end(), std::string()), morceaux.end());
    return morceaux;
}

// Adds `tete` and the fragments as one line, carried on over further rows where the list's
// row would cut it; a fragment is split between words only when no row could hold it whole.
void AjouteLigneCoupee(const std::string& tete, const std::vector<std::string>& morceaux) {
    const int caracteres = Listes[ListeDescription].Largeur / LargeurCaractere;
    const std::size_t largeur =
        caracteres > 0 ? static_cast<std::size_t>(caracteres) : std::numeric_limits<std::size_t>::max();
    std::string ligne = tete;
    const auto pose = [&](const std::string& bout) {
        if (ligne.size() + 1 + bout.size() > largeur && ligne.size() > Retrait.size()) {
            Ligne(ligne);
            ligne = Retrait + bout;
        } else {
            ligne += Blanc + bout;
        }
    };
    for (const std::string& morceau : morceaux) {
        if (Retrait.size() + morceau.size() <= largeur) {
            pose(morceau);
            continue;
        }
        std::size_t debut = 0;
        while (debut < morceau.size()) {
            const std::size_t fin = std::min(morceau.find(' ', debut), morceau.size());
            if (fin > debut) pose(morceau.substr(debut, fin - debut));
            debut = fin + 1;
        }
    }
    Ligne(ligne);
}

}  // namespace

std::vector<std::string> DecritPlace(int n) {
    if (Niveau.CartesTypes == CartesJeu1a13) Trace("affichage texte chiffre");
    if (n < 1 || n > NbPlaces) return {};
    const TEmplacement& e = Emplacements[n];
    const TReglePlace& regle = ReglesNiveau.Places[n];
    if (regle.SuiteComplete) return {Tx(TexteSuiteCompleteRangee)};
    std::vector<std::string> morceaux{regle.Base ? Tx(TexteBase) : PremiereCarte(Fondation, e.Preums), PartieOrdre(e.Mode),
                                      Ordonnee(e.Mode) ? PartiePas(n) : "", PartieCouleur(e.Recois), PartieBoucle(n)};
    morceaux.erase(std::remove(morceaux.begin(), morceaux.end(), std::string()), morceaux.end());
    return morceaux;
}

namespace {

struct Sorte {
    NomDePlace nom;
    std::vector<std::string> regle;
    int nombre = 0;
};

// Places premiere..derniere under the heading `titre`, one line for each kind and rule.
void DecritSortes(int premiere, int derniere, int titre, bool fondations) {
    std::vector<Sorte> sortes;
    for (int k = std::max(premiere, 1); k <= derniere; ++k) {
        if (!Emplacements[k].Existe) continue;
        const NomDePlace nom = fondations ? Fondation : NomDeLaPlace(k);
        std::vector<std::string> regle = fondations ? DecritPlace(k) : RegleDeLaPlace(k);
        const auto meme = std::find_if(sortes.begin(), sortes.end(), [&](const Sorte& s) {
            return s.nom.pluriel == nom.pluriel && s.regle == regle;
        });
        if (meme != sortes.end())
            ++meme->nombre;
        else
            sortes.push_back({nom, std::move(regle), 1});
    }
    if (sortes.empty()) return;
    LigneBlanche();
    Ligne(Tx(titre));
    for (const Sorte& s : sortes) {
        const std::string nom = Tx(s.nombre == 1 ? s.nom.singulier : s.nom.pluriel);
        AjouteLigneCoupee(std::to_string(s.nombre) + Blanc + nom + "\xA0:", s.regle);
    }
}

}  // namespace

void DecritJeu() {
    int sabots = 0, places = 0;
    for (int k = 1; k <= NbSabots; ++k) sabots += Sabots[k].Existe ? 1 : 0;
    for (int k = 1; k <= NbPlaces; ++k) places += Emplacements[k].Existe ? 1 : 0;
    // The foundations are places 1..4 s: four for each deck dealt.
    const int fondations = 4 * sabots;
    // L'Horloge's first places are piles of the clock, not foundations.
    const bool aFondations = Classique() && ReglesNiveau.Victoire == VictoireFondations && ReglesNiveau.Horloge == 0;

    // The goal first.
    if (ReglesNiveau.Horloge != 0 && Classique())
        Ligne(Tx(TexteButHorloge));
    else if (FamilleAChoix(Niveau.Famille))
        Ligne(Tx(TexteButGroupes));
    else if (aFondations)
        Ligne(Tx(TexteButFondations) + Blanc + std::to_string(fondations) + Blanc +
              Tx(fondations == 1 ? Fondation.singulier : Fondation.pluriel));
    else if (Classique())
        Ligne(Tx(ReglesNiveau.Victoire == VictoireAsSeuls ? TexteAsSeuls : TexteTableVide));

    if (aFondations) {
        Ligne(Tx(TexteNombrePlaces) + Blanc + std::to_string(places - fondations));
        Ligne(Tx(TexteNombreFondations) + Blanc + std::to_string(fondations));
    } else {
        Ligne(Tx(TexteNombrePlaces) + Blanc + std::to_string(places));
    }
    int montres = 0;
    for (int k = 1; k <= NbSabots; ++k) montres += Sabots[k].Existe && !SabotProlonge(k) ? 1 : 0;
    Ligne(Tx(TexteNombreTalons) + Blanc + std::to_string(montres));
    const bool aRetourner = DecritSabots(montres);
    LigneBlanche();

    if (FamilleAChoix(Niveau.Famille)) DecritMemoireOuSommes();
    if (!Classique()) return;
    // Its piles take no card from the player: the game plays itself, one press a card.
    if (ReglesNiveau.Horloge != 0) {
        for (int n : TextesReglesHorloge) Ligne(Tx(n));
        return;
    }

    DecritFamille(aRetourner);
    if (ReglesNiveau.PairesVoisines) Ligne(Tx(TextePaireVoisine));
    if (ReglesNiveau.AsAuxFondations) Ligne(Tx(TexteAsAuxFondations));
    if (ReglesNiveau.DepartsAuxFondations) Ligne(Tx(TexteDepartsAuxFondations));
    if (ReglesNiveau.Bec) {
        Ligne(Tx(TexteBec));
        Ligne(Tx(TexteBec + 1));
    }
    if (ReglesNiveau.RoisDessous) Ligne(Tx(TexteRoisDessous));
    // Won by clearing the table: the first places are piles like the others, not foundations.
    if (aFondations) DecritSortes(1, fondations, TexteFondations, true);
    DecritSortes(aFondations ? fondations + 1 : 1, NbPlaces, TexteAutresPlaces, false);
}
