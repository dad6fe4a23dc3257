// The game clock, the end of a game (won or out of time) and the score line of a won game.
#include "model/score.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/codes_niveau.h"
#include "model/jeu_horloge.h"
#include "model/message.h"
#include "model/nombres.h"
#include "model/table.h"
#include "model/trace.h"

namespace {

constexpr int TexteBravo = 36;
constexpr int TexteMotPoints = 38;

// Built by appending: GCC 12 warns (-Wrestrict) on "literal" + std::string in optimised builds.
std::string DeuxChiffres(int v) { return std::string(v < 10 ? "0" : "").append(std::to_string(v)); }

// Writes at most 26 characters of `texte` over `ligne` from 1-based column `colonne`, dropping
// whatever would fall beyond its end.
void Ecrit(std::string& ligne, std::size_t colonne, const std::string& texte) {
    for (std::size_t i = 0; i < texte.size() && i < 26; ++i) {
        const std::size_t pos = colonne - 1 + i;
        if (pos >= ligne.size()) return;
        ligne[pos] = texte[i];
    }
}

// The widest score, 10 000 points, as the scores list shows it.
constexpr std::size_t LargeurPoints = 6;

std::string TextePoints(int points) { return TexteNombre(points); }

std::string LibelleDuree(int limite) {
    switch (limite) {
        case 2: return " Pts 2 mn chrono";
        case 5: return " Pts 5 mn chrono";
        case 10: return " Pts 10 mn chrono";
        case 3600: return " Pts hors chrono";
        default: return "";
    }
}

// The time of a won game is the time it took: the clock stops at the win, not at the press that
// ends the card shower, and a won game can no longer run out of time.
void Gagne() {
    Jeu.PartieGagnee = true;
    Etat.HorlogeActive = false;
}

}  // namespace

void TopHorloge() {
    TTempsEcoule& t = TempsEcoule;
    if (++t.Secondes >= 60) {
        ++t.Minutes;
        t.Secondes = 0;
    }
    if (t.Minutes >= 60) {
        ++t.Heures;
        t.Minutes = 0;
    }
    if (t.Heures > 23) {
        ++t.Jours;
        t.Heures = 0;
    }
    EcritTempsEcoule();
}

void EcritTempsEcoule() {
    TTempsEcoule& t = TempsEcoule;
    const std::string ms = DeuxChiffres(t.Minutes) + "mn " + DeuxChiffres(t.Secondes) + "s";
    if (t.Jours != 0)
        t.Texte = std::to_string(t.Jours) + "J " + DeuxChiffres(t.Heures) + "H " + ms;
    else if (t.Heures != 0)
        t.Texte = DeuxChiffres(t.Heures) + "H " + ms;
    else
        t.Texte = ms;
}

bool CompletePlace(int place) {
    if (place < 1 || place > NbPlaces) return false;
    const TPile& cartes = Emplacements[place].Cartes;
    // A foundation whose order loops may start at any rank, the Roi then followed by the As.
    const bool boucle = ReglesNiveau.Places[place].Boucle != 0;
    const int premier = boucle ? ValeurCarte(cartes[1]) : 1;
    const int pas = std::max(+ReglesNiveau.Places[place].Pas, 1);
    bool montant = premier >= 1, descendant = true;
    for (int i = 1; i <= 13; ++i) {
        const int rang = ValeurCarte(cartes[i]);
        montant = montant && rang == (premier - 1 + (i - 1) * pas) % 13 + 1;
        descendant = descendant && rang == 14 - i;
    }
    return montant || descendant;
}

void VerifieVictoire() {
    int stocks = 0;
    for (int s = 1; s <= NbSabots; ++s) stocks += Sabots[s].Existe ? 1 : 0;
    if (JeuHorloge()) {
        // Won when every card has been turned: the last King came out last.
        if (Jeu.NbCoups < 1 || Jeu.DonneEnCours || CartesCacheesHorloge() > 0) return;
        for (int s = 1; s <= NbSabots; ++s)
            if (Sabots[s].Existe && NombreCartes(Sabots[s].Cartes) > 0) return;
        Gagne();
    } else if (FamilleAPlaces(Niveau.Famille) && ReglesNiveau.Victoire == VictoireTableVide) {
        if (Jeu.NbCoups < 1 || Jeu.DonneEnCours) return;
        for (int p = 4 * stocks + 1; p <= NbPlaces; ++p)
            if (Emplacements[p].Existe && NombreCartes(Emplacements[p].Cartes) > 0) return;
        // A stock that deals onto the places still has cards to lay out there.
        for (int s = 1; s <= NbSabots; ++s)
            if (Sabots[s].Existe && ReglesNiveau.Sabots[s].DonneRangee != DonneRangeeAucune &&
                NombreCartes(Sabots[s].Cartes) > 0)
                return;
        Gagne();
    } else if (FamilleAPlaces(Niveau.Famille) && ReglesNiveau.Victoire == VictoireAsSeuls) {
        if (Jeu.NbCoups < 1 || Jeu.DonneEnCours) return;
        for (int s = 1; s <= NbSabots; ++s)
            if (Sabots[s].Existe && NombreCartes(Sabots[s].Cartes) > 0) return;
        for (int p = 4 * stocks + 1; p <= NbPlaces; ++p)
            for (int i = 1; i <= CartesParPileMax; ++i)
                if (Emplacements[p].Existe && Emplacements[p].Cartes[i] != 0 && ValeurCarte(Emplacements[p].Cartes[i]) != 1)
                    return;
        Gagne();
    } else if (FamilleAPlaces(Niveau.Famille)) {
        // Each deck brings four foundations, places 1..4e; a layout made only of them can be won.
        if (stocks == 0) return;
        const int fondations = 4 * stocks;
        int completes = 0;
        for (int p = 1; p <= fondations; ++p) completes += CompletePlace(p) ? 1 : 0;
        if (completes == fondations) Gagne();
    } else if (FamilleAChoix(Niveau.Famille)) {
        if (Jeu.NbCoups <= 1) return;
        for (int p = 1; p <= NbPlaces; ++p)
            if (Emplacements[p].Existe && Emplacements[p].Cartes[1] != 0) return;
        // Cards still waiting in a stock are not removed yet: the table is only empty for now.
        for (int s = 1; s <= NbSabots; ++s)
            if (Sabots[s].Existe && NombreCartes(Sabots[s].Cartes) > 0) return;
        Gagne();
    }
}

void VerifieTemps(std::uint32_t maintenant) {
    if (Jeu.PartieGagnee) return;
    if (TempsEcoule.Minutes >= Jeu.LimiteTemps && !Jeu.NomPartie.empty() && !Etat.Voyage.CarteAffichee) {
        Jeu.TickTempsDepasse = maintenant;
        Jeu.TempsDepasse = true;
        Etat.HorlogeActive = false;  // a lost game's clock must not run on into the next deal
        Jeu.NomPartie.clear();
    }
}

std::int32_t PointsPartie() {
    const TTempsEcoule& t = TempsEcoule;
    const std::int64_t points = 10000 - 10000LL * t.Jours - 10000LL * t.Heures - 500LL * t.Minutes - 8LL * t.Secondes -
                                20LL * Jeu.NbCoups - 100LL * Jeu.NbRetours;
    return points < 0 ? 1 : static_cast<std::int32_t>(points);
}

void CalculeScore() {
    const TTempsEcoule& t = TempsEcoule;
    Jeu.Score = PointsPartie();

    std::string ligne(41, '.');
    Ecrit(ligne, 1, Jeu.NomJoueur);
    std::string nom = Jeu.NomPartie;
    if (nom.size() > 16) nom.erase(15, 15);
    Ecrit(ligne, 14, nom);
    Ecrit(ligne, 31, t.Texte);

    const std::string textePoints = TextePoints(Jeu.Score);
    // The points close the dotted line, aligned on their right as in a column of figures.
    if (textePoints.size() < LargeurPoints) ligne.append(LargeurPoints - textePoints.size(), '.');
    ligne += textePoints + LibelleDuree(Jeu.LimiteTemps);

    AfficheMessageJeu(Tx(TexteBravo) + " " + t.Texte + " " + textePoints + " " + Tx(TexteMotPoints));

    TListe& scores = Listes[5];
    for (int i = LignesListeMax; i >= 2; --i)
        scores.Items[static_cast<std::size_t>(i)] = std::move(scores.Items[static_cast<std::size_t>(i - 1)]);
    scores.Items[1] = ligne;
    // The new line must be reachable by scrolling at once, not only after the next start.
    scores.Nombre = 1;
    for (int i = 1; i <= LignesListeMax; ++i)
        if (!scores.Items[static_cast<std::size_t>(i)].empty()) scores.Nombre = i;
    Trace(ligne);
}
