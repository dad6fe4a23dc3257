// What the screens' files share: one drawing routine per screen, the toolbar and the window frame.
#pragma once
#include <string>

// Pictures of the interface collection on the toolbar and the screens' buttons.
constexpr int ImageChoixJeu = 1;
constexpr int ImageAnnuler = 3;
constexpr int ImageRefaire = 5;
constexpr int ImageFermer = 7;
constexpr int ImageOui = 13;
constexpr int ImageNon = 15;
constexpr int ImageRegles = 17;
constexpr int ImageFavoris = 19;
constexpr int ImageJouer = 21;
constexpr int ImageAjouteFavori = 23;
constexpr int ImageStatistiques = 25;
constexpr int ImageScores = 27;
constexpr int ImageConseil = 29;
constexpr int ImageSauvegardes = 31;  // also loads the saved game chosen
constexpr int ImageEnregistrer = 33;
constexpr int ImageOptions = 35;
constexpr int ImageDonne = 37;
constexpr int ImageRetireFavori = 39;
constexpr int ImageFondQuitter = 41;  // the window of the confirmation screen
constexpr int ImageSupprimer = 43;
constexpr int ImageToutEffacer = 47;
constexpr int ImageAbandon = 52;
constexpr int ImageJoueur = 54;
constexpr int ImageImporter = 57;
constexpr int ImageAide = 62;
constexpr int ImageTerminer = 64;

void DessineEcranChoixJeu();
void DessineEcranFavoris();
void DessineEcranOptions();
void DessineEcranScores();
void DessineEcranDescription();
void DessineEcranJoueur();
void DessineEcranSauvegardes();
void DessineEcranQuitter();
void DessineEcranDonne();
void DessineEcranStatistiques();
void DessineEcranAide();
void DessineBarreOutils();

// The window of screens 1..7: its frame and its centred title.
void CadreEcran(const std::string& titre);
// The selected item of list a, or an empty text when it has none.
const std::string& ElementChoisi(int a);
// Whether the confirmation screen asks to abandon the game in progress rather than to quit.
bool QuestionAbandon();
// Travel mode ends: neither the map nor a journey game is shown any more.
void QuitteModeVoyage();
