// Counting rules of the statistics: played at the first move, then won or lost once.
#include "model/statistiques.h"

#include <algorithm>

namespace {

TStatJeu& Fiche(TStatistiques& s, const std::string& jeu) {
    for (auto& [nom, fiche] : s.ParJeu)
        if (nom == jeu) return fiche;
    s.ParJeu.emplace_back(jeu, TStatJeu{});
    return s.ParJeu.back().second;
}

void Gagne(TStatJeu& j, std::int32_t secondes, std::int32_t points) {
    ++j.Gagnees;
    j.MeilleurTemps = j.MeilleurTemps < 0 ? secondes : std::min(j.MeilleurTemps, secondes);
    j.MeilleurScore = std::max(j.MeilleurScore, points);
    ++j.SerieCourante;
    j.SerieMax = std::max(j.SerieMax, j.SerieCourante);
}

}  // namespace

void NoteJouee(TStatistiques& s, const std::string& jeu, const std::string& date) {
    for (TStatJeu* j : {&Fiche(s, jeu), &s.Ensemble}) {
        ++j->Jouees;
        j->Derniere = date;
    }
}

void NoteGagnee(TStatistiques& s, const std::string& jeu, std::int32_t secondes, std::int32_t points) {
    Gagne(Fiche(s, jeu), secondes, points);
    Gagne(s.Ensemble, secondes, points);
}

void NotePerdue(TStatistiques& s, const std::string& jeu) {
    Fiche(s, jeu).SerieCourante = 0;
    s.Ensemble.SerieCourante = 0;
}

void RemetAZeroJeu(TStatistiques& s, const std::string& jeu) {
    s.ParJeu.erase(std::remove_if(s.ParJeu.begin(), s.ParJeu.end(), [&](const auto& p) { return p.first == jeu; }),
                   s.ParJeu.end());
    TStatJeu e;
    for (const auto& [nom, j] : s.ParJeu) {
        e.Jouees += j.Jouees;
        e.Gagnees += j.Gagnees;
        if (j.MeilleurTemps >= 0) e.MeilleurTemps = e.MeilleurTemps < 0 ? j.MeilleurTemps : std::min(e.MeilleurTemps, j.MeilleurTemps);
        e.MeilleurScore = std::max(e.MeilleurScore, j.MeilleurScore);
    }
    e.SerieCourante = std::min(s.Ensemble.SerieCourante, e.Gagnees);
    e.SerieMax = std::min(s.Ensemble.SerieMax, e.Gagnees);
    // The last deal played over all games stays what it was while a game is left.
    e.Derniere = s.ParJeu.empty() ? std::string() : s.Ensemble.Derniere;
    s.Ensemble = e;
}

const TStatJeu* StatJeu(const TStatistiques& s, const std::string& jeu) {
    for (const auto& [nom, fiche] : s.ParJeu)
        if (nom == jeu) return &fiche;
    return nullptr;
}

std::int32_t TauxVictoires(const TStatJeu& j) {
    return j.Jouees > 0 ? static_cast<std::int32_t>(100LL * j.Gagnees / j.Jouees) : 0;
}
