// Travel mode: journeys across the country map, paying to enter cells and winning their games' prizes.
#include "library/textes.h"
#include "library/voyage.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "library/chargement.h"
#include "library/dossiers.h"
#include "library/listes.h"
#include "library/partie.h"
#include "library/remises.h"
#include "model/hasard.h"
#include "model/message.h"
#include "model/nombres.h"
#include "model/son.h"
#include "model/table.h"
#include "model/trace.h"
#include "model/vol.h"
#include "platform/fichiers.h"
#include "platform/ini.h"

namespace {

constexpr int TextePaysCher = 64;
constexpr int TexteVoyageCommence = 31;
constexpr int TexteVousAvezPaye = 32;
constexpr int TextePasAssezDArgent = 92;

constexpr int EntreesPays = 113;
// The travel map's own places for its messages, above the usual one.
constexpr int YMessageDepart = 535;
constexpr int XMessageArgent = 50;
constexpr int YMessageArgent = 540;
constexpr int FondCarte = 51;
constexpr int CoutHorsCarte = 1000;

struct TJourney {
    int texte;
    int departX, departY, destinationX, destinationY;
    int argent;
    int fond;
};
constexpr std::array<TJourney, 10> Voyages{{
    {40, 0, 0, 12, 6, 200, 1},
    {41, 0, 0, 12, 2, 100, 1},
    {42, 3, 4, 12, 6, 100, 3},
    {43, 3, 4, 6, 1, 100, 6},
    {44, 3, 4, 12, 2, 200, 8},
    {45, 2, 2, 12, 2, 200, 5},
    {46, 12, 6, 6, 1, 300, 2},
    {47, 10, 3, 3, 4, 300, 7},
    {48, 9, 0, 1, 2, 300, 10},
    {49, 14, 5, 6, 1, 300, 9},
}};

TChaine26 Chaine26(const std::string& texte) {
    TChaine26 c{};
    c.Longueur = static_cast<std::uint8_t>(std::min<std::size_t>(texte.size(), sizeof c.Texte));
    std::memcpy(c.Texte, texte.data(), c.Longueur);
    return c;
}

std::string Texte26(const TChaine26& c) {
    return std::string(c.Texte, std::min<std::size_t>(c.Longueur, sizeof c.Texte));
}

TCaseVoyage& Case(int c, int r) { return Etat.CarteVoyage[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]; }

bool Voisine(int c, int r) {
    const TVoyage& v = Etat.Voyage;
    return c >= 0 && c < ColonnesVoyage && r >= 0 && r < RangeesVoyageJouables &&
           std::abs(c - v.CaseX) + std::abs(r - v.CaseY) == 1;
}

// Row 8 exists in storage only: it can never be entered, so it must not count as a neighbour the
// money still pays, which would leave the traveller on the map with no move.
int CoutVoisine(int c, int r) {
    if (c < 0 || c >= ColonnesVoyage || r < 0 || r >= RangeesVoyageJouables) return CoutHorsCarte;
    return Case(c, r).Cout;
}

}  // namespace

void Chargepays() {
    const std::string chemin = Etat.DossierProgramme + "txt\\voyage.dta";
    const plateforme::FichierIni ini(chemin);
    Trace(ini.Existe() ? "voyage trouv\xE9 Chargement..." : "Pays INTROUVABLEs");
    for (int n = 0; n < EntreesPays; ++n) {
        const std::string i = std::to_string(n);
        const std::string nom = ini.LitChaine("PAYS", "nom" + i, "AUCUN");
        const int x = ini.LitEntier("PAYS", "x" + i, 0);
        const int y = ini.LitEntier("PAYS", "y" + i, 0);
        if (x >= 0 && x < ColonnesVoyage && y >= 0 && y < RangeesVoyageJouables) Case(x, y).Pays = Chaine26(nom);
    }
    Trace(std::to_string(EntreesPays) + " Pays charg\xE9s");
}

bool DebutVoyage(const std::string& nom) {
    // The pool is read first: without a game to draw, no journey starts and nothing changes.
    const std::string dossier = Etat.DossierProgramme + "BIN\\" + Tx(TexteTousLesJeux) + "\\";
    const auto pool = plateforme::ListeDossier(dossier, "*.qdr");
    if (!pool || pool->empty()) {
        Trace("Aucun jeu pour le voyage dans " + dossier);
        return false;
    }
    RemiseCompteurs();
    Jeu.NomPartie = nom;
    // The map has no clock; the game left under it is not played on. Its deal stops, and a card
    // of it still flying would land as the traveller, on whatever cell was last aimed at.
    Etat.HorlogeActive = false;
    Jeu.DonneEnCours = false;
    VolCarte.EnVol = false;
    TVoyage& v = Etat.Voyage;
    Jeu.LimiteTemps = 3600;
    JoueSon(SonDepart);
    v.PartieEnCours = 0;
    v.Arrive = 0;
    v.SansArgent = 0;
    v.CarteAffichee = 1;
    bool trouve = false;
    for (const TJourney& j : Voyages)
        if (nom == Tx(j.texte)) {
            v.DepartX = j.departX;
            v.DepartY = j.departY;
            v.DestinationX = j.destinationX;
            v.DestinationY = j.destinationY;
            v.Argent = Hasard(200) + j.argent;
            v.Fond = j.fond;
            trouve = true;
        }
    if (!trouve && v.Argent == 0) Trace("PAs de voyage");
    v.CaseX = v.DepartX;
    v.CaseY = v.DepartY;
    Jeu.EcranCourant = AucunEcran;
    ChargeFond(FondCarte);
    VideListe(6);
    Trace("voyage : " + nom);

    // The last file of the pool is never drawn, as the journeys have always been dealt; a pool
    // of one file still gives its game to every cell.
    const int tirage = std::max<int>(1, static_cast<int>(pool->size()) - 1);
    for (int c = 0; c < ColonnesVoyage; ++c)
        for (int r = 0; r < RangeesVoyage; ++r) {
            TCaseVoyage& cell = Case(c, r);
            cell.Prime = Hasard(150) + 10;
            const std::string& fichier = (*pool)[static_cast<std::size_t>(Hasard(tirage))];
            cell.Jeu = Chaine26(fichier.substr(0, fichier.size() - 4));
            cell.Cout = Texte26(cell.Pays) == Tx(TextePaysCher) ? Hasard(200) + 40 : Hasard(100) + 10;
        }
    AfficheMessage(XMessage, YMessageDepart, Tx(TexteVoyageCommence));
    return true;
}

void ArriveeVoyageur() {
    TVoyage& v = Etat.Voyage;
    VolCarte.EnVol = false;
    v.CaseX = v.CibleX;
    v.CaseY = v.CibleY;
    const int cout = Case(v.CaseX, v.CaseY).Cout;
    v.Argent -= cout;
    Jeu.TexteStatut = Tx(TexteVousAvezPaye) + " ";
    AjouteSomme(Jeu.TexteStatut, cout);
    LanceEtape();
}

void DeplaceVoyageur() {
    TVoyage& v = Etat.Voyage;
    if (VolCarte.EnVol || !v.DeplacementDemande) return;
    v.DeplacementDemande = 0;
    if (!Voisine(v.CibleX, v.CibleY)) return;
    if (Case(v.CibleX, v.CibleY).Cout > v.Argent) {
        AfficheMessage(XMessageArgent, YMessageArgent, Tx(TextePasAssezDArgent));
        return;
    }
    JoueSon(SonDeplacement);
    // The flight starts from a centre; the traveller's corner is where it stands.
    LanceVol(GaucheCarteVoyage + TailleCaseVoyage * v.CaseX + LargeurCarte / 2,
             HautCarteVoyage + TailleCaseVoyage * v.CaseY + HauteurCarte / 2,
             GaucheCarteVoyage + TailleCaseVoyage * v.CibleX, HautCarteVoyage + TailleCaseVoyage * v.CibleY, 90, 0, 0);
}

void LanceEtape() {
    TVoyage& v = Etat.Voyage;
    v.CarteAffichee = 0;
    v.PartieEnCours = 1;
    const std::string jeu = Texte26(Case(v.CaseX, v.CaseY).Jeu);
    Jeu.NomPartie = jeu;
    Jeu.Categorie = Tx(TexteTousLesJeux);
    // A cell's game comes from a saved journey too: it must stay a file of its folder.
    if (!NomSansDossier(jeu) || !PartieChoisieDepart(Etat.DossierProgramme + "BIN\\" + Jeu.Categorie + "\\" + jeu + ".qdr")) {
        Trace("Jeu du voyage impossible : " + jeu);
        Jeu.NomPartie.clear();
        Jeu.TempsDepasse = true;
        Jeu.TickTempsDepasse = 0;
        return;
    }
    RemiseCompteurs();
}

void FinEtape() {
    TVoyage& v = Etat.Voyage;
    if (Jeu.PartieGagnee) {
        JoueSon(SonPrime);
        v.Argent += Case(v.CaseX, v.CaseY).Prime;
    }
    RemiseAZero();
    Trace("passage par voyage continue");
    const int m = std::min({CoutVoisine(v.CaseX - 1, v.CaseY), CoutVoisine(v.CaseX + 1, v.CaseY),
                            CoutVoisine(v.CaseX, v.CaseY - 1), CoutVoisine(v.CaseX, v.CaseY + 1)});
    Jeu.EcranCourant = AucunEcran;
    if (v.Argent < m) {
        v.SansArgent = 1;
    } else if (v.CaseX != v.DestinationX || v.CaseY != v.DestinationY) {
        ChargeFond(FondCarte);
        v.PartieEnCours = 0;
        v.CarteAffichee = 1;
        return;
    } else {
        v.Arrive = 1;
    }
    Jeu.Categorie = "AAAVOYAGE";
}
