// The player's files when the disk fails them: a read-only folder, a full disk, and every file of
// the folder replaced by garbage. The program starts, plays, saves and quits, says what it could
// not do, and every file the player had is left byte for byte as it was.
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "library/dossiers.h"
#include "library/partie.h"
#include "library/reglages_fenetre.h"
#include "library/sauvegarde.h"
#include "model/trace.h"
#include "platform/chemins.h"
#include "platform/encodage.h"
#include "platform/fichiers.h"
#include "tests/bibliotheque_outils.h"
#include "tests/ecrans_outils.h"

namespace {

namespace fs = std::filesystem;
using Contenus = std::map<std::string, std::string>;

std::string Lit(const fs::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

Contenus Releve(const fs::path& dossier) {
    Contenus contenus;
    if (!fs::exists(dossier)) return contenus;
    for (const auto& f : fs::recursive_directory_iterator(dossier))
        if (f.is_regular_file()) contenus[f.path().string()] = Lit(f.path());
    return contenus;
}

enum class Panne { LectureSeule, DisquePlein, Dechets };

struct CasPanne {
    const char* nom;
    Panne panne;
    bool dossierVide;  // the player has no folder yet: it cannot even be created
    friend void PrintTo(const CasPanne& c, std::ostream* os) { *os << c.nom; }
};

class FichiersJoueur : public test::TestEcrans, public ::testing::WithParamInterface<CasPanne> {
protected:
    void TearDown() override {
        plateforme::SimuleErreurEcriture(0);
        test::TestEcrans::TearDown();
    }

    fs::path Utilisateur() { return plateforme::Cp1252VersUtf8(plateforme::CheminLinux(DossierUtilisateur())); }

    // Real levels of the installed library; each session plays another, so that its save is
    // never named like the first one (a save's name is the game's and the time's, to the second).
    std::string Niveau(const char* nom) {
        return plateforme::Utf8VersCp1252(test::DossierConstruction() + "bin/Classiques/" + nom + ".qdr");
    }

    void AttendDonne() {
        for (int i = 0; i < 3000 && (Jeu.DonneEnCours || VolCarte.EnVol); ++i) Image();
    }

    // A first session leaves what a player has: settings and scores, the window's size, a saved
    // game, a photo as a background and a head.
    void PremiereSession() {
        ASSERT_TRUE(DemarrePartieFichier(Niveau("Golf")));
        AttendDonne();
        SauveJeu();
        ASSERT_EQ(Etat.Message.Texte, Tx(61));
        test::EcritImage(Utilisateur() / "FONDS" / "Photo 1.jpg", 8);
        test::EcritImage(Utilisateur() / "TETE" / "Moi.bmp", 8);
        ASSERT_TRUE(EcritReglagesFenetre({900, 600, false}));
        FormClose();
    }

    // The program started again, as from the desktop; `dit` tells whether the start-up said this.
    void NouveauDepart(const std::string& attendu, bool& dit) {
        plateforme::TermineSurface();
        test::EtatNeuf();
        ASSERT_TRUE(plateforme::InitialiseSurface(LargeurSurface, HauteurSurface));
        InitialiseVariables();
        dit = TraceContient(attendu);
        FormActivate();
        Jeu.ImageDepart = false;
        ChargeFond(Jeu.NumeroFond);
    }
};

TEST_P(FichiersJoueur, LeJeuSeJoueEtLesFichiersDuJoueurRestentIntacts) {
    const CasPanne& cas = GetParam();
    if (!cas.dossierVide) PremiereSession();
    if (HasFatalFailure()) return;
    const fs::path u = Utilisateur();
    std::vector<std::string> sauvegardes;
    for (const auto& f : fs::directory_iterator(u / "SAVE")) sauvegardes.push_back(f.path().stem().string());
    ASSERT_EQ(sauvegardes.size(), cas.dossierVide ? 0u : 1u);

    if (cas.panne == Panne::Dechets) {
        std::mt19937 hasard(7);
        for (const auto& [chemin, contenu] : Releve(u)) {
            std::string dechets(contenu.size() / 2 + 17, '\0');
            for (char& c : dechets) c = static_cast<char>(hasard());
            std::ofstream(chemin, std::ios::binary) << dechets;
        }
    }
    const Contenus avant = Releve(u);
    if (cas.dossierVide) fs::remove_all(u);
    if (cas.panne == Panne::LectureSeule) plateforme::SimuleErreurEcriture(EROFS);
    if (cas.panne == Panne::DisquePlein) plateforme::SimuleErreurEcriture(ENOSPC);

    bool dit = false;
    NouveauDepart(cas.dossierVide ? "Dossier du joueur impossible" : "R\xE9glages illisibles", dit);
    if (HasFatalFailure()) return;
    if (cas.dossierVide || cas.panne == Panne::Dechets) {
        EXPECT_TRUE(dit) << "le démarrage ne dit pas ce qu'il n'a pas pu faire";
    }

    // A whole game start, a move by the keyboard's automatic play, a save and the old save's reload.
    ASSERT_TRUE(DemarrePartieFichier(Niveau("Alaska")));
    AttendDonne();
    EXPECT_FALSE(Jeu.DonneEnCours);
    Clique(Sabots[1].PositionX + 30, Sabots[1].PositionY + 40);
    Images(100);
    SauveJeu();
    if (cas.panne != Panne::Dechets) {
        EXPECT_EQ(Etat.Message.Texte, Tx(63)) << "l'échec de l'enregistrement n'est pas dit";
    }
    for (const std::string& nom : sauvegardes) {
        ChargeSauvegarde(plateforme::Utf8VersCp1252(nom));
        const std::string attendu = cas.panne == Panne::Dechets ? "Partie sauv\xE9" "e refus\xE9" "e" : Tx(62);
        EXPECT_EQ(Etat.Message.Texte.substr(0, attendu.size()), attendu);
    }
    Images(100);
    FormClose();
    EXPECT_FALSE(EcritReglagesFenetre({1000, 700, true}));
    if (!cas.dossierVide) {
        EXPECT_TRUE(TraceContient("R\xE9glages non enregistr\xE9s"));
    }

    // Every file the player had is as it was; nothing was added on a disk that took nothing.
    const Contenus apres = Releve(u);
    for (const auto& [chemin, contenu] : avant) {
        const auto trouve = apres.find(chemin);
        ASSERT_NE(trouve, apres.end()) << chemin << " a disparu";
        EXPECT_TRUE(trouve->second == contenu) << chemin << " a changé";
    }
    if (cas.panne != Panne::Dechets) {
        EXPECT_EQ(apres.size(), avant.size()) << "un fichier est apparu";
    }
}

const CasPanne Pannes[] = {
    {"LectureSeule", Panne::LectureSeule, false},
    {"DisquePlein", Panne::DisquePlein, false},
    {"FichiersRemplacesParDesDechets", Panne::Dechets, false},
    {"DossierImpossibleACreer", Panne::LectureSeule, true},
};

INSTANTIATE_TEST_SUITE_P(Pannes, FichiersJoueur, ::testing::ValuesIn(Pannes),
                         [](const ::testing::TestParamInfo<CasPanne>& p) { return std::string(p.param.nom); });

}  // namespace
