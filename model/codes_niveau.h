// Names for the numbers a level file stores for families, acceptance and stacking order.
#pragma once

// Niveau.Famille; none while no level has been read.
constexpr int FamilleAucune = 0;
constexpr int FamilleClassique = 1;
constexpr int FamillePyramides = 2;
constexpr int FamilleFreeCells = 3;
constexpr int FamilleMemoires = 4;
constexpr int FamilleSommes = 5;

// Families whose cards move between places by the place rules (the others choose cards).
constexpr bool FamilleAPlaces(int famille) { return famille >= FamilleClassique && famille <= FamilleFreeCells; }
constexpr bool FamilleAChoix(int famille) { return famille == FamilleMemoires || famille == FamilleSommes; }

// TEmplacement.Recois: 1..4 a single suit (the suit's own number), then the colour rules.
constexpr int RecoisCarreau = 1;
constexpr int RecoisTrefle = 4;
constexpr int RecoisAlterne = 5;
constexpr int RecoisIndifferent = 6;
constexpr int RecoisMemeCouleur = 7;  // the suit of the card below
constexpr int RecoisMemeTeinte = 8;   // red on red, black on black
constexpr int RecoisAutreCouleur = 9;  // any suit but the one of the card below

constexpr bool RecoisUneCouleur(int recois) { return recois >= RecoisCarreau && recois <= RecoisTrefle; }

// TEmplacement.Mode
constexpr int ModeMontant = 1;
constexpr int ModeDescendant = 2;
constexpr int ModeIndifferent = 3;
constexpr int ModeVoisin = 4;  // one rank up or one rank down

// TReglePlace.Saisie: runs as the place builds, same-suit runs only, any face-up card with the
// cards lying on it, one card at a time, or the top card alone or the whole place at once.
constexpr int SaisieSuite = 0;
constexpr int SaisieMemeCouleur = 1;
constexpr int SaisieLibre = 2;
constexpr int SaisieUneCarte = 3;
constexpr int SaisieDessusOuTout = 4;

// TReglePlace.Base: the place's first rank is its own Preums, the rank of the first card dealt to
// a place marked BaseDepart, or the rank just below that one (a Roi below an As).
constexpr int BaseAucune = 0;
constexpr int BaseDepart = 1;
constexpr int BaseAuDessous = 2;

// TReglesNiveau.Bec: the cards of the first dealt card's rank that go home before the deal.
constexpr int FreresDuBec = 3;

// TReglePlace.Pas: the most ranks an ordered place may build by.
constexpr int PasMax = 12;

// TRegleSabot.Redonne: no redeal, the gathered cards shuffled, or dealt again in the order gathered.
constexpr int RedonneAucune = 0;
constexpr int RedonneMelangee = 1;
constexpr int RedonneDansLOrdre = 2;

// TRegleSabot.DonneRangee: no row deal, a row deal at every press, or only while no place is empty;
// or a press closes up the places in reading order and fills the empty ones left at the end.
constexpr int DonneRangeeAucune = 0;
constexpr int DonneRangeeToujours = 1;
constexpr int DonneRangeeSansVide = 2;
constexpr int DonneRangeeResserre = 3;

// TReglesNiveau.Victoire: complete foundations, every place after the foundations emptied, or
// only their aces left.
constexpr int VictoireFondations = 0;
constexpr int VictoireTableVide = 1;
constexpr int VictoireAsSeuls = 2;  // the stocks empty and nothing but aces left after the foundations

// TReglesNiveau.Horloge: places 1..13 are the piles of the ranks As..Roi, and the value names the
// pile turned first (0: not L'Horloge).
constexpr int PilesHorloge = 13;

// A complete run of one suit, the Roi down to the As.
constexpr int CartesParSuite = 13;

// TEmplacement.Preums: 0 takes any first card, 1..13 only that rank.
constexpr int PreumsIndifferent = 0;
constexpr int PreumsAs = 1;
constexpr int PreumsRoi = 13;

// TEmplacement.Sens: a heap, or the direction the cards spread in, straight then aslant.
constexpr int SensAucun = 0;
constexpr int SensHaut = 1;
constexpr int SensDroite = 2;
constexpr int SensBas = 3;
constexpr int SensGauche = 4;
constexpr int SensHautDroite = 5;
constexpr int SensBasDroite = 6;
constexpr int SensBasGauche = 7;
constexpr int SensHautGauche = 8;

constexpr bool SensEtale(int sens) { return sens >= SensHaut && sens <= SensHautGauche; }
constexpr bool SensDroit(int sens) { return sens >= SensHaut && sens <= SensGauche; }
constexpr bool SensVertical(int sens) { return sens == SensHaut || sens == SensBas; }
constexpr bool SensHorizontal(int sens) { return sens == SensDroite || sens == SensGauche; }
// Whether a spread runs towards that side, straight or aslant.
constexpr bool SensVersLeHaut(int sens) { return sens == SensHaut || sens == SensHautDroite || sens == SensHautGauche; }
constexpr bool SensVersLeBas(int sens) { return sens == SensBas || sens == SensBasDroite || sens == SensBasGauche; }
constexpr bool SensVersLaDroite(int sens) { return sens == SensDroite || sens == SensHautDroite || sens == SensBasDroite; }
constexpr bool SensVersLaGauche(int sens) { return sens == SensGauche || sens == SensBasGauche || sens == SensHautGauche; }

// TSabot.Forme: 0 a full deck, 1..4 four times one suit, 5..10 two suits (one per half of the
// deck); any other value deals nothing.
constexpr int FormeJeuNormal = 0;
constexpr int FormeUneCouleurPremiere = 1;
constexpr int FormeUneCouleurDerniere = 4;
constexpr int FormeDeuxCouleursPremiere = 5;
constexpr int FormeDerniere = 10;

// Niveau.CartesTypes: the complete deck, then two numbered sets that name no figures.
constexpr int CartesJeuComplet = 1;
constexpr int CartesJeu1a52 = 2;
constexpr int CartesJeu1a13 = 3;

// Niveau.Memoiretype: pairs of a rank, pairs of a rank by colour, squares, then 2..13 of a suit.
constexpr int MemoireMemeRang = 0;
constexpr int MemoireRougesMemeRang = 1;
constexpr int MemoireNoiresMemeRang = 2;
constexpr int MemoireCarre = 3;
constexpr int MemoireCouleurPremier = 4;
constexpr int MemoireCouleurDernier = 15;
