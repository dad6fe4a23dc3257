// What a place accepts and what may be lifted from it, read from the place's own fields.
#pragma once
#include "model/carte.h"

// Refusals of the place's own fields.
constexpr int TexteSeuleCouleur = 0;  // + Recois 1..4: "Cette place n'accepte que les Carreaux" ..
constexpr int TexteAlterne = 5;
constexpr int TexteMonte = 6;
constexpr int TexteDescend = 7;
constexpr int TexteRefusPremiere = 7;  // + Preums 1..13: "Il faut commencer par un As" .. "un Roi"
constexpr int TexteRefusPremiereChiffre = 163;  // + Preums 11..13 on numbered cards: "un 11" .. "un 13"
constexpr int TexteCacheeOuCouleur = 21;
constexpr int TextePlacePleine = 22;
// Refusal of a run longer than the empty places let the player move in a free-cell game.
constexpr int TexteTropDeCartes = 214;
// Refusals of the optional level rules.
constexpr int TextePasTreize = 215;
constexpr int TexteRoiSeul = 216;
constexpr int TexteSuiteComplete = 217;
constexpr int TexteVoisine = 218;
constexpr int TexteColonneVide = 219;
constexpr int TexteDefausseBasse = 236;
constexpr int TexteRempliePar = 268;
constexpr int TexteDuTalon = 286;
constexpr int TexteMemeTeinte = 310;
constexpr int TexteAutreCouleur = 311;

// In a game of pairs making 13, the place the removed cards go to.
constexpr int PlaceDefausse = 1;

bool AccepteCarte(int destination, TCarte carte);
// Whether a place building by `recois` takes `dessus` on `dessous`, the ranks aside.
bool CouleurConvient(int recois, TCarte dessous, TCarte dessus);
// `dessus` follows `dessous` up by `pas` ranks (1 when 0); with `boucle` the ranks go round, the
// As after the Roi.
bool RangSuivant(TCarte dessous, TCarte dessus, bool boucle, int pas);
bool PaquetSaisissable(int k, int place);
bool SuiteOrdonnee(int place, int debut, int fin, int mode);
// Neighbouring cards of positions debut..fin keep the colour rule of the place: alternate colours,
// or one suit for places that build in suit.
bool SuiteAssortie(int place, int debut, int fin);
// The top k cards of the place are all face up.
bool PaquetVisible(int place, int k);
// The touched card of the pointer's place and every card above it are face up (text 21 otherwise).
bool ComptageValide();
// The same for `nbPris` cards lifted from `place`, whatever the pointer lies over.
bool ComptageValide(int place, int nbPris);
// The foundations are places 1..4 per existing stock (at least 1..4).
int DernierePlaceFondation();
// Whether a free-cell game carries `k` cards at once from `source` to `destination` (0: anywhere
// yet): as many as (empty cells + 1) doubled for each empty column that takes any card, the
// source and destination left out.
bool SuiteDeplacable(int k, int source, int destination);
bool PlaceDegagee(int place);
// Whether place `dessus`, were it holding cards, would lie over place `dessous`.
bool Couvre(int dessus, int dessous);
// Whether rank of `dessus` is one above the rank of `dessous`, the As after the Roi when `boucle`.
bool RangSuivant(TCarte dessous, TCarte dessus, bool boucle);
// The top 13 cards of the place are face up and form one suit's run, Roi at the bottom.
bool SuiteCompleteAuDessus(int place);
// Shows text n as the timed message at (2, 550), unless automatic play or a hint is running.
void MessageRegle(int n);
