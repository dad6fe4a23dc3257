// A small installation tree and user folder on disk, for the loader, list and settings tests.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "library/collections.h"
#include "outils_test.h"
#include "platform/encodage.h"
#include "platform/images.h"

namespace test {

// A plain picture whose width tells which file a slot was loaded from.
inline void EcritImage(const std::string& chemin, int largeur, int hauteur = 4) {
    std::filesystem::create_directories(std::filesystem::path(chemin).parent_path());
    plateforme::ImageRGB image;
    image.largeur = largeur;
    image.hauteur = hauteur;
    image.rgb.assign(static_cast<std::size_t>(largeur * hauteur * 3), 200);
    const bool jpeg = chemin.size() > 4 && chemin.substr(chemin.size() - 4) == ".jpg";
    const bool ok = jpeg ? plateforme::EcritJpeg(chemin, image, 90) : plateforme::EcritBmp(chemin, image);
    if (!ok) ADD_FAILURE() << "cannot write " << chemin;
}

// Text table with "Texte n" for 1..186 and the given texts (UTF-8 here, Windows-1252 on disk).
inline void EcritCommentaires(const std::string& programme, const std::map<int, std::string>& textes) {
    std::string contenu = "[COMMENTAIRES]\n";
    for (int n = 1; n <= 186; ++n) {
        const auto it = textes.find(n);
        contenu += "Tx" + std::to_string(n) + "=" +
                   plateforme::Utf8VersCp1252(it != textes.end() ? it->second : "Texte " + std::to_string(n)) + "\n";
    }
    EcritFichier(programme + "txt/Commentaires.dta", contenu);
}

// Test fixture: a fresh state whose program folder is an empty temporary tree and whose
// HOME is another temporary folder, so that the user folder (text 51) lives there.
class TestInstallation : public TestJeu {
protected:
    std::string programme;
    std::string maison;
    std::string utilisateur;  // the user folder as text 51 resolves it

    void SetUp() override {
        TestJeu::SetUp();
        plateforme::ViderImages();
        programme = DossierTemporaire();
        maison = DossierTemporaire();
        const char* ancien = std::getenv("HOME");
        ancienneMaison_ = ancien ? ancien : "";
        setenv("HOME", maison.c_str(), 1);
        utilisateur = maison + ".local/share/valmorette/";
        Etat.DossierProgramme = programme;
        plateforme::FixeDossierExecutable(programme);
        Jeu.Tx[33] = "aucune ligne";
        Jeu.Tx[35] = "Tous les jeux";
        Jeu.Tx[51] = "~/.local/share/valmorette/";
        Jeu.Tx[56] = "image illisible";
        Jeu.Tx[65] = "Camille";
    }
    void TearDown() override {
        setenv("HOME", ancienneMaison_.c_str(), 1);
        plateforme::ViderImages();
    }

    // The texts that name the folders, with a filler for every other number.
    void EcritTextesDeBase() {
        EcritCommentaires(programme, {{35, "Tous les jeux"},
                                      {51, "~/.local/share/valmorette/"},
                                      {65, "Camille"},
                                      {180, "2 minutes"},
                                      {181, "5 minutes"},
                                      {182, "10 minutes"},
                                      {183, "Sans limite"}});
    }

private:
    std::string ancienneMaison_;
};

}  // namespace test
