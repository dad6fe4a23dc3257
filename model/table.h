// The table records with their stored byte layouts, and the single game state every part shares.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/statistiques.h"

#include "model/carte.h"

// Arrays numbered from 1 like the stocks, places and lists of the game (0 means "none").
template <class T, int N>
struct Numerote {
    T v[N];
    T& operator[](int i) { return v[i - 1]; }
    const T& operator[](int i) const { return v[i - 1]; }
    static constexpr int Taille = N;
};

constexpr int NbSabots = 5;
constexpr int NbPlaces = 36;
constexpr int NbListes = 11;
constexpr int LargeurSurface = 1244;
constexpr int HauteurSurface = 700;

#pragma pack(push, 1)
// Stock. Saved games and the move history store it raw: 136 bytes, little-endian.
struct TSabot {
    std::uint8_t Existe;
    TPile Cartes;            // face-down cards still in the stock
    TPile CartesRetournees;  // cards turned over beside it
    std::uint8_t Reserve1;
    std::int32_t Forme;
    std::int32_t Carteretoune;
    std::int32_t PositionX;
    std::int32_t PositionY;
    std::int32_t Largeur;
    std::int32_t Hauteur;
    std::int32_t NombredeTour;
};

// Place (pile). 172 bytes stored raw; PositionX and PositionY are unaligned on purpose.
struct TEmplacement {
    std::uint8_t Existe;
    std::uint8_t Clickable;
    TPile Cartes;
    std::array<std::uint8_t, 53> Visibles;  // byte 54 + k holds the flag of card k; 1 = face up
    std::int32_t NbCartes;
    std::int32_t CartesMax;
    std::uint8_t Visible;
    std::int32_t PositionX;
    std::int32_t PositionY;
    std::uint8_t Reserve1[3];
    std::int32_t Largeur;
    std::int32_t Hauteur;
    std::uint8_t CartesCachees;
    std::uint8_t Reserve2[3];
    std::int32_t Sens;
    std::int32_t Preums;
    std::int32_t Recois;
    std::int32_t Mode;
    std::uint8_t PeuSaisirPaquet;
    std::uint8_t Reserve3[3];
    std::int32_t Ecart;
    std::int32_t LastCartePX;
    std::int32_t LastCartePY;

    bool Visibilite(int position) const { return Visibles[position - 1] == 1; }
    void DefinirVisibilite(int position, bool visible) { Visibles[position - 1] = visible ? 1 : 0; }
};

// The unit of the move history and of saved games: 5 stocks then 36 places, 6872 bytes.
struct TTableau {
    Numerote<TSabot, NbSabots> Sabots;
    Numerote<TEmplacement, NbPlaces> Emplacements;
};

// Optional rules a level file may add. They are read with the level and never change in play,
// so they live beside the table: the stored stock and place records keep their byte layouts.
struct TRegleSabot {
    std::int32_t DonneRangee = 0;  // DonneRangee* codes: a press deals a card onto each place
    std::int32_t RetourneSur = 0;  // 0 the turned pile; 1..36 a press turns the cards onto that place
    std::int32_t Redonne = 0;      // a press on the empty stock gathers the places' cards and deals them again, shuffled or in order
    std::int32_t JoueChaqueCarte = 0;  // no press while a turned card waits to be played
    std::int32_t DonneDepuis = 0;  // the place a row deal starts from; 0: the first after the foundations
};

struct TReglePlace {
    std::int32_t Saisie = 0;         // Saisie* codes: what may be lifted
    std::int32_t Boucle = 0;         // the Roi and the As follow each other in the order
    std::int32_t SuiteComplete = 0;  // takes only a whole run of one suit from the Roi down to the As
    std::int32_t Base = 0;           // BaseDepart, BaseAuDessous: the deal sets the place's first rank
    std::int32_t NbCachees = 0;      // cards dealt face down at the bottom; 0 leaves it to CartesCachees
    std::int32_t DefausseBasse = 0;  // takes a card when another place shows a higher one of its suit
    std::int32_t RempliePar = 0;     // 1..36: once empty, takes at once that place's top card; then only the turned pile's
    std::int32_t Pas = 0;            // an ordered place builds by this many ranks (0 as 1)
    std::int32_t DuTalon = 0;        // takes only the turned card of a stock
};

struct TReglesNiveau {
    std::int32_t PairesDeTreize = 0;   // free cards whose ranks make 13 leave together
    std::int32_t Victoire = 0;         // Victoire* codes
    std::int32_t AsAuxFondations = 0;  // before the deal the aces go to the foundations
    std::int32_t RoisDessous = 0;      // after the deal the kings go to the bottom of their place
    std::int32_t MelangeCommun = 0;    // the decks of all the stocks are shuffled together, then fill them in order
    std::int32_t TalonUnique = 0;      // the stocks make one stock and one turned pile, shown by the first
    std::int32_t DepartsAuxFondations = 0;  // before the deal each foundation takes a card of its first rank
    std::int32_t Horloge = 0;          // L'Horloge: 1..13 the pile turned first; places 1..13 are the ranks' piles
    std::int32_t PairesVoisines = 0;   // columns of a grid whose touching cards of a rank leave in pairs
    std::int32_t Bec = 0;  // before the deal the other cards of the first dealt card's rank go home
    Numerote<TRegleSabot, NbSabots> Sabots{};
    Numerote<TReglePlace, NbPlaces> Places{};
};

// Level header, seven int32 in this order (28 bytes in saved games).
struct TNiveau {
    std::int32_t Famille;
    std::int32_t Memoiretype;
    std::int32_t Alterne;
    std::int32_t CartesTypes;
    std::int32_t SommeValue;
    std::int32_t TailleGroupe;
    std::int32_t Compteur;
};

// Length-prefixed string of capacity 26 (27 bytes), as saved games and the travel map store it.
struct TChaine26 {
    std::uint8_t Longueur;
    char Texte[26];
};

// One cell of the travel map, 64 bytes.
struct TCaseVoyage {
    TChaine26 Pays;
    std::uint8_t Reserve1;
    std::int32_t Cout;
    std::int32_t Prime;
    TChaine26 Jeu;
    std::uint8_t Reserve2;
};

// Journey state, 52 bytes.
struct TVoyage {
    std::uint8_t Arrive;
    std::uint8_t SansArgent;
    std::int32_t DepartX, DepartY;
    std::int32_t DestinationX, DestinationY;
    std::uint8_t Reserve1[2];
    std::int32_t Fond;
    std::int32_t CaseX, CaseY;
    std::uint8_t DeplacementDemande;
    std::uint8_t Reserve2[3];
    std::int32_t Argent;
    std::uint8_t CarteAffichee;
    std::uint8_t PartieEnCours;
    std::int32_t CibleX, CibleY;
    std::uint8_t Reserve3[2];
};

// Game clock: four byte counters then the text as a length-prefixed string (31 bytes).
struct TTempsEcouleBrut {
    std::uint8_t Jours, Secondes, Minutes, Heures;
    TChaine26 Texte;
};
#pragma pack(pop)

static_assert(sizeof(TSabot) == 136);
static_assert(sizeof(TEmplacement) == 172);
static_assert(sizeof(TTableau) == 6872);
static_assert(sizeof(TNiveau) == 28);
static_assert(sizeof(TCaseVoyage) == 64);
static_assert(sizeof(TVoyage) == 52);
static_assert(sizeof(TTempsEcouleBrut) == 31);

constexpr int ColonnesVoyage = 14;
constexpr int RangeesVoyage = 9;
// Stored column by column: cell (c, r) at byte 576 c + 64 r.
using TCarteVoyage = std::array<std::array<TCaseVoyage, RangeesVoyage>, ColonnesVoyage>;
static_assert(sizeof(TCarteVoyage) == 8064);

// The drag packet; position 1 is the card that was on top of its pile.
struct TPaquet {
    bool EnMain = false;
    std::int32_t Nombre = 1;
    TPile Cartes{};
    std::int32_t PlaceSource = 0;
    std::int32_t SabotSource = 0;
};

// The single card flight. A flight from the pointer shows a move already carried out: until it
// lands, the place or turned pile it goes to shows only the cards that were there before. Other
// flights (the deal, automatic play) carry their move out when they land.
struct TVolCarte {
    std::int32_t DepartX = 0, DepartY = 0;
    std::int32_t ArriveeX = 0, ArriveeY = 0;
    std::uint32_t Debut = 0;
    std::int32_t Duree = 130;
    std::uint8_t TypeVol = 0;
    std::int32_t Nombre = 0;
    std::int32_t Carte = 0;
    bool EnVol = false;
    // A card gone home by itself: its landing belongs to the move recorded last, so that one undo
    // takes back the move and the cards it sent home.
    bool SuiteDuCoup = false;
    bool Joue = false;             // its move is carried out already: the landing only sounds
    std::int32_t PlaceMontree = 0; // the place or the stock whose turned pile it goes to
    std::int32_t SabotMontre = 0;
    std::int32_t Montrees = 0;     // the cards that place or pile shows until it lands
};

struct TCurseurDonne {
    std::int32_t Sabot = 0;
    std::int32_t Place = 0;
    std::int32_t Donnees = 0;
};

// The current move: source (a place, or a stock for flights of type 6) and destination place.
struct TCoup {
    std::int32_t Source = 0;
    std::int32_t Destination = 0;
};

struct TTempsEcoule {
    std::uint8_t Jours = 0, Secondes = 0, Minutes = 0, Heures = 0;
    std::string Texte = "00H00MN00S";
};

// One list box drawn on the surface; items 1..899 are used, 0 never holds content.
struct TListe {
    std::int32_t X = 1, Y = 1;
    std::int32_t Decalage = 0;  // first visible offset: row i shows item Decalage + i
    std::int32_t Lignes = 11;   // visible rows
    std::int32_t Largeur = 150; // pixels; a row shows Largeur div 11 characters
    std::int32_t Nombre = 1;    // index of the last filled item
    std::array<std::string, 901> Items;
    std::int32_t Selection = -1;
};
constexpr int LignesListeMax = 899;

// The in-game screen shown over the table (Jeu.EcranCourant).
enum Ecran : int {
    AucunEcran = 0,
    EcranChoixJeu = 1,
    EcranFavoris = 2,
    EcranOptions = 3,
    EcranScores = 4,
    EcranDescription = 5,
    EcranJoueur = 6,
    EcranSauvegardes = 7,
    EcranDonne = 8,
    EcranStatistiques = 9,
    EcranAide = 10,
    EcranQuitter = 100,
};

// The game record: settings, per-game flags and counters, current screen, game name, texts.
// TJeu.ModeClic: the press being handled. A right press sends a card home, and a rule that
// refuses it shows no text (so do the probes of the tools and tests).
constexpr int ModeClicAucun = 0;
constexpr int ModeClicGauche = 1;
constexpr int ModeClicDroit = 2;

struct TJeu {
    std::int32_t LimiteTemps = 2;
    std::string NomJoueur;
    bool DefilementListe = false;
    std::uint32_t TickAppui = 0;
    bool AfficheFPS = false;
    std::int32_t Score = 0;
    std::int32_t Habillage = 1;  // interface skin, 1 or 2
    std::int32_t NbRetours = 0;
    std::int32_t ModeImport = 0;
    bool ImageDepart = false;
    std::uint32_t TickImageDepart = 0;
    std::uint32_t TickTempsDepasse = 0;
    std::int32_t NumeroDos = 0;
    std::int32_t NumeroFond = 0;
    std::int32_t ModeClic = 0;
    std::int32_t EcranCourant = AucunEcran;
    std::string NomPartie;
    std::string TexteStatut;
    std::int16_t FormeCurseur = 0;  // 0 arrow, -21 hand
    std::string Categorie;
    bool SurWidget = false;
    std::array<std::string, 500> Tx;  // text table, 1..496 used
    bool PartieGagnee = false;
    bool TempsDepasse = false;
    std::int32_t NbCoups = 0;
    bool DonneEnCours = false;
    std::int32_t CoupCourant = 0;
    bool CoupAArchiver = false;
    // The player's move was just recorded (not the deal): the cards it leaves free may follow it home.
    bool EnvoisAttendus = false;
    // « Terminer » was asked: every card left goes home, one flight after the other.
    bool FinEnCours = false;
    bool ScoreEnregistre = false;

    // The four on/off switches of the options screen, all on at start-up.
    bool SonActif = true;
    bool MusiqueActive = true;
    bool BoutonDroitActif = true;
    bool DonnesGagnables = false;  // every new deal is one the solver has won
    bool InterrupteurReserve = true;
    // The table of each game enlarged to fill its room. The settings turn it on for the player;
    // off, the table keeps the level file's own layout.
    bool GrandesCartes = false;
    // Cards no other card can still need go home by themselves after each move, in the games
    // where that is sound. The settings turn it on for the player.
    bool EnvoiAutomatique = false;
    // A game has been chosen at least once: until then an empty table says where to choose one.
    bool JeuDejaChoisi = true;

    std::int32_t OptionDuree = 0;  // chosen duration option 0..4 (list 10 selection)
    std::int32_t NumeroTete = 0;   // selected line of the heads list
    std::string NomEnSaisie;       // player name being typed on the player screen
};

constexpr std::int16_t CurseurFleche = 0;
constexpr std::int16_t CurseurMain = -21;

// Hint series state.
struct TEtatConseil {
    bool ConseilVisible = false;
    std::uint32_t Tick = 0;
    std::int32_t Phase = 0;
    std::int32_t PlaceSource = 0;
    std::int32_t Destination = 0;
    std::int32_t PositionCarte = 0;
    std::int32_t SabotSource = 0;
};

// A memory or sums choice waiting to be judged.
struct TEnAttente {
    bool Actif = false;
    std::uint32_t Tick = 0;
};

// What lies under the pointer, recomputed by every pointer move and by the place drawing.
struct TPointeur {
    std::int32_t X = 0, Y = 0;
    std::int32_t Sabot = 0;        // stock whose face-down pile is under the pointer
    std::int32_t PileRetournee = 0;// stock whose turned pile is under the pointer
    std::int32_t Place = 0;
    std::int32_t NbPris = 0;       // pick count k
    std::int32_t PlaceCarte = 0;   // card under the pointer: place and 0-based position
    std::int32_t PositionCarte = 0;
};

// The timed message line.
struct TMessage {
    std::int32_t X = 0, Y = 0;
    bool Actif = false;
    std::uint32_t Debut = 0;
    std::string Texte;
};

// The keyboard focus: what Space or Enter presses; drawn once the keyboard has moved it.
struct TFocus {
    bool Visible = false;
    std::int32_t Sorte = 0;   // 0 none, 1 stock, 2 turned pile, 3 place, 4 drawn widget
    std::int32_t Numero = 0;  // stock or place
    std::int32_t Nombre = 1;  // place: the cards a press lifts, the focused card and those above it
    std::int32_t X = 0, Y = 0, Largeur = 0, Hauteur = 0;  // widget: its rectangle
};

// The deal on the table by its number, the seed its shuffle started from, and the deal asked for next.
struct TNumeroDonne {
    std::uint32_t Numero = 0;
    bool Connu = false;               // false before the first deal and after a saved game was loaded
    bool Demande = false;             // the next deal uses NumeroDemande instead of a fresh seed
    bool Differee = false;            // the level is loaded and its deal waits for a winnable number
    std::uint32_t NumeroDemande = 0;
    std::string Niveau;               // level file of the deal on the table (game path)
    std::string NomJeu;               // its game name, kept after the table is cleared
    std::string Saisie;               // digits typed on the deal screen
};

// The deal followed by the statistics: played once a move is made, then won or lost once.
struct TSuiviDonne {
    bool Actif = false;
    bool Jouee = false;
    bool Conclue = false;
    std::int32_t CoupsAuDepart = 0;   // snapshots already there when it started (a loaded game has some)
    std::string NomJeu;
};

struct TCaseACocher {
    std::int32_t X = 0, Y = 0;
};

// Everything the game knows, once. Tests call ReinitialiseEtat() to start from scratch.
struct EtatJeu {
    TTableau Table{};
    TNiveau Niveau{};
    TReglesNiveau Regles{};
    TPile Melange{};
    TPaquet Paquet;
    TVolCarte VolCarte;
    TCurseurDonne CurseurDonne;
    TCoup Coup;
    TJeu Jeu;
    Numerote<TListe, NbListes> Listes;
    std::int32_t LargeurCarte = 71;
    std::int32_t HauteurCarte = 101;
    // How much the game's table is enlarged, in thousandths; while it is, long spreads tighten so
    // that every card stays on the table.
    std::int32_t Zoom = 1000;
    bool TableZoomee = false;
    TTempsEcoule TempsEcoule;
    bool HorlogeActive = false;  // the one-second game clock timer
    TEtatConseil EtatConseil;
    TEnAttente EnAttente;
    TPointeur Pointeur;
    TMessage Message;
    TFocus Focus;
    std::array<TCaseACocher, 6> Cases{};
    bool PhaseClignotement = false;
    std::int32_t EtatClic = 0;            // 1 from a press until a screen pass consumes it
    bool DefilementDemande = false;       // a list scroll button was under the pointer this pass
    std::uint32_t DernierDefilement = 0;  // tick of the last accepted list scroll (all lists)
    TVoyage Voyage{};
    TNumeroDonne Donne;
    TSuiviDonne Suivi;
    TStatistiques Statistiques;
    bool StatistiquesRefusees = false;  // the file was damaged: it is neither used nor replaced in this run
    TCarteVoyage CarteVoyage{};
    std::string DossierProgramme;  // ends with a separator
    bool DossiersUtilisateurPrets = false;
    std::int32_t TetesLivrees = 0;  // lines 1..n of the heads list ship with the game: never deleted
    bool Active = false;           // the first activation has loaded the pictures
};

extern EtatJeu Etat;

// Destroys and rebuilds the single game state in place (references to it stay valid).
void ReinitialiseEtat();

// The game's global names, bound once to the single state.
inline auto& Sabots = Etat.Table.Sabots;
inline auto& Emplacements = Etat.Table.Emplacements;
inline auto& Niveau = Etat.Niveau;
inline auto& ReglesNiveau = Etat.Regles;
inline auto& Melange = Etat.Melange;
inline auto& Paquet = Etat.Paquet;
inline auto& VolCarte = Etat.VolCarte;
inline auto& CurseurDonne = Etat.CurseurDonne;
inline auto& Coup = Etat.Coup;
inline auto& Jeu = Etat.Jeu;
inline auto& Listes = Etat.Listes;
inline auto& LargeurCarte = Etat.LargeurCarte;
inline auto& HauteurCarte = Etat.HauteurCarte;
inline auto& TempsEcoule = Etat.TempsEcoule;
inline auto& EtatConseil = Etat.EtatConseil;
inline auto& EnAttente = Etat.EnAttente;
inline auto& Pointeur = Etat.Pointeur;

// Text n of the text table (empty outside 1..499).
const std::string& Tx(int n);

void ViderEmplacement(int k);
void ViderSabot(int k);
// Empties the drag packet: not held, Nombre 1, no cards, no source.
void ViderPaquet();
