// Imports personal pictures: the file chooser, decoding, a filtered resize and the BMP written in the user folder.
#include "library/photo.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "library/chargement.h"
#include "library/dossiers.h"
#include "library/listes.h"
#include "model/message.h"
#include "model/table.h"
#include "model/trace.h"
#include "platform/dialogue.h"
#include "platform/encodage.h"
#include "platform/fenetre.h"
#include "platform/fichiers.h"

namespace {

constexpr int TexteChoisisImage = 179;
constexpr int TexteDossierDepart = 66;
constexpr int TexteImageIllisible = 87;
constexpr int TexteTetePerso = 86;
constexpr int TexteEnregistrementImpossible = 54;
constexpr int TextePhotoAjoutee = 53;
constexpr int TexteFondPerso = 85;
constexpr int TexteFondAjoute = 55;

constexpr int ModeTete = 1;
constexpr int ModeFond = 2;
constexpr int LargeurTete = 80;
constexpr int HauteurTete = 90;
constexpr int ListeDesTetes = 8;
constexpr int PlacesLibres = 21;  // numbers 0..20; the last is overwritten when all are taken

struct Poids {
    int premier = 0;
    std::vector<float> valeurs;
};

// For each destination position, the source positions it reads and their weights: a tent as wide
// as one source pixel when enlarging and as one destination pixel when shrinking.
std::vector<Poids> Filtre(int source, int destination) {
    std::vector<Poids> filtre(static_cast<std::size_t>(destination));
    const double echelle = static_cast<double>(source) / destination;
    const double rayon = std::max(1.0, echelle);
    for (int d = 0; d < destination; ++d) {
        const double centre = (d + 0.5) * echelle - 0.5;
        const int debut = std::max(0, static_cast<int>(std::floor(centre - rayon)) + 1);
        const int fin = std::min(source - 1, static_cast<int>(std::ceil(centre + rayon)) - 1);
        Poids& p = filtre[static_cast<std::size_t>(d)];
        p.premier = debut;
        double total = 0;
        for (int s = debut; s <= fin; ++s) {
            const double w = std::max(0.0, 1.0 - std::abs(s - centre) / rayon);
            p.valeurs.push_back(static_cast<float>(w));
            total += w;
        }
        if (p.valeurs.empty() || total <= 0) {
            p.premier = std::clamp(static_cast<int>(std::lround(centre)), 0, source - 1);
            p.valeurs.assign(1, 1.0f);
            total = 1;
        }
        for (float& w : p.valeurs) w = static_cast<float>(w / total);
    }
    return filtre;
}

std::string CheminLibre(const std::string& dossier, const std::string& prefixe, bool zeroSansNumero, std::string& nom) {
    std::string chemin;
    for (int n = 0; n < PlacesLibres; ++n) {
        nom = prefixe + (n == 0 && zeroSansNumero ? std::string() : std::to_string(n));
        chemin = dossier + nom + ".bmp";
        if (!plateforme::FichierExiste(chemin)) break;
    }
    return chemin;
}

}  // namespace

plateforme::ImageRGB Redimensionne(const plateforme::ImageRGB& source, int largeur, int hauteur) {
    plateforme::ImageRGB resultat;
    resultat.largeur = largeur;
    resultat.hauteur = hauteur;
    resultat.rgb.assign(static_cast<std::size_t>(largeur) * static_cast<std::size_t>(hauteur) * 3, 0);
    if (source.largeur <= 0 || source.hauteur <= 0 || largeur <= 0 || hauteur <= 0) return resultat;
    const auto fx = Filtre(source.largeur, largeur);
    const auto fy = Filtre(source.hauteur, hauteur);
    // Rows first, then columns: two passes of one dimension each.
    std::vector<float> rangees(static_cast<std::size_t>(largeur) * static_cast<std::size_t>(source.hauteur) * 3);
    for (int y = 0; y < source.hauteur; ++y)
        for (int x = 0; x < largeur; ++x) {
            const Poids& p = fx[static_cast<std::size_t>(x)];
            for (int c = 0; c < 3; ++c) {
                float v = 0;
                for (std::size_t k = 0; k < p.valeurs.size(); ++k)
                    v += p.valeurs[k] * source.rgb[(static_cast<std::size_t>(y) * source.largeur + p.premier + k) * 3 + c];
                rangees[(static_cast<std::size_t>(y) * largeur + x) * 3 + c] = v;
            }
        }
    for (int y = 0; y < hauteur; ++y) {
        const Poids& p = fy[static_cast<std::size_t>(y)];
        for (int x = 0; x < largeur; ++x)
            for (int c = 0; c < 3; ++c) {
                float v = 0;
                for (std::size_t k = 0; k < p.valeurs.size(); ++k)
                    v += p.valeurs[k] * rangees[((p.premier + k) * largeur + x) * 3 + c];
                resultat.rgb[(static_cast<std::size_t>(y) * largeur + x) * 3 + c] =
                    static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
            }
    }
    return resultat;
}

void ImportePhoto(int mode) {
    Jeu.ModeImport = mode;
    plateforme::MinimiseFenetre();
    std::string chemin;
    const auto resultat = plateforme::ChoisitImage(Tx(TexteChoisisImage), Tx(TexteDossierDepart), chemin);
    plateforme::RestaureFenetre();
    switch (resultat) {
        case plateforme::ResultatDialogue::Choisi: AccepteFichierPhoto(chemin); break;
        case plateforme::ResultatDialogue::Annule: Jeu.ModeImport = 0; break;
        case plateforme::ResultatDialogue::Absent:
            Jeu.ModeImport = 0;
            Trace("zenity introuvable");
            AfficheMessageJeu(plateforme::Utf8VersCp1252("Le sélecteur de fichiers (zenity) n'est pas installé"));
            break;
    }
}

void AccepteFichierPhoto(const std::string& chemin) {
    const int mode = Jeu.ModeImport;
    Jeu.ModeImport = 0;
    const std::string u = DossierUtilisateur();
    if (!Etat.DossiersUtilisateurPrets || u.empty()) return;
    // The extension decides, as the chooser's filter offers: ".jpeg" is neither.
    const std::string fin = chemin.size() >= 4 ? plateforme::MajusculesCp1252(chemin.substr(chemin.size() - 4)) : "";
    plateforme::ImageRGB image;
    std::string erreur;
    if ((fin != ".BMP" && fin != ".JPG" && fin != ".PNG") || !plateforme::LitImage(chemin, image, erreur)) {
        Trace("Image illisible " + chemin + " " + erreur);
        // Said where the player is, on the player screen, not on the travel map's status line.
        AfficheMessageJeu(Tx(TexteImageIllisible));
        return;
    }
    if (mode == ModeTete) {
        std::string nom;
        const std::string cible = CheminLibre(u + "TETE\\", Tx(TexteTetePerso) + " ", false, nom);
        if (plateforme::EcritBmp(cible, Redimensionne(image, LargeurTete, HauteurTete)))
            Trace("enregistre photo perso :" + cible);
        else
            AfficheMessageJeu(Tx(TexteEnregistrementImpossible));
        AjouteLigne(ListeDesTetes, nom);
        AfficheMessageJeu(Tx(TextePhotoAjoutee));
        ChargeTete(nom);
        Listes[ListeDesTetes].Selection = Listes[ListeDesTetes].Nombre;
    } else if (mode == ModeFond) {
        std::string nom;
        const std::string cible = CheminLibre(u + "FONDS\\", Tx(TexteFondPerso) + " ", true, nom);
        // As large as the surface, so that it covers the table like the shipped backgrounds.
        if (!plateforme::EcritBmp(cible, Redimensionne(image, LargeurSurface, HauteurSurface))) {
            AfficheMessageJeu(Tx(TexteEnregistrementImpossible));
            return;
        }
        AfficheMessageJeu(Tx(TexteFondAjoute));
        ListeFonds();
    }
}
