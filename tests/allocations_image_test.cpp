// A steady frame of the frame loop allocates nothing: on the table, and with each screen open.
#include <string>

#include "library/listes.h"
#include "library/partie.h"
#include "library/remises.h"
#include "model/trace.h"
#include "screens/ecrans.h"
#include "tests/compte_allocations.h"
#include "tests/ecrans_outils.h"

namespace {

class AllocationsImage : public test::TestEcrans {
protected:
    void SetUp() override {
        test::TestEcrans::SetUp();
        Jeu.NomPartie = "Solitaire";
        Jeu.OptionDuree = 2;
        Listes[10].Selection = 2;
        PartieChoisieDepart(Etat.DossierProgramme + "bin/Classiques/Solitaire.qdr");
        RemiseCompteurs();
        for (int i = 0; i < 3000 && (Jeu.DonneEnCours || VolCarte.EnVol); ++i) Image();
        ASSERT_FALSE(Jeu.DonneEnCours);
        for (int i = 1; i <= 30; ++i) {
            AjouteLigne(5, "CAMILLE......Solitaire.......00H02MN05S.....7140 " + std::to_string(i));
            AjouteLigne(6, "Une ligne de la description du jeu, num\xE9ro " + std::to_string(i));
        }
        AjouteLigne(3, "Solitaire");
        AjouteLigne(9, "Partie du soir");
    }
    // Frames of the frame loop alone (the one-second clock stands still, its text unchanged).
    std::size_t AllocationsDe(int images) {
        const std::size_t avant = test::Allocations();
        for (int i = 0; i < images; ++i) {
            DXTimer1Timer();
            plateforme::AvanceHorloge(10);
        }
        return test::Allocations() - avant;
    }
};

TEST_F(AllocationsImage, AucuneDansUneImageStable) {
    // The counter does see allocations.
    static std::string garde;
    const std::size_t avant = test::Allocations();
    garde.assign(1000, 'x');
    ASSERT_GT(test::Allocations(), avant);

    struct Cas {
        int ecran;
        int x, y;  // where the pointer rests: a hovered row, a button or the table
    };
    const Cas cas[] = {{AucunEcran, 600, 300},         {AucunEcran, 39, 29},        {EcranChoixJeu, 185, 175},
                       {EcranFavoris, 215, 205},        {EcranOptions, 170, 450},    {EcranScores, 225, 195},
                       {EcranDescription, 225, 205},    {EcranJoueur, 215, 205},     {EcranSauvegardes, 215, 205},
                       {EcranQuitter, 314, 351},        {EcranDonne, 164, 219},      {EcranStatistiques, 534, 434}};
    // Figures to show, with a date longer than a string holds without allocating.
    NoteJouee(Etat.Statistiques, Jeu.NomPartie.empty() ? "Jeu" : Jeu.NomPartie, "13/12/2026 06:01:02");
    NoteGagnee(Etat.Statistiques, Jeu.NomPartie.empty() ? "Jeu" : Jeu.NomPartie, 95, 8000);
    Etat.Donne.NomJeu = Jeu.NomPartie.empty() ? "Jeu" : Jeu.NomPartie;
    Etat.Donne.Saisie = "123";
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ecran);
        Jeu.EcranCourant = c.ecran;
        DXMouseMove(c.x, c.y);
        // Warm-up: the texts of both blink phases reach the text cache, reused buffers grow.
        for (bool phase : {false, true}) {
            Etat.PhaseClignotement = phase;
            AllocationsDe(3);
        }
        EXPECT_EQ(AllocationsDe(20), 0u);
    }

    // Nor does a button's tooltip, once the pointer has rested there long enough to show it.
    Jeu.EcranCourant = AucunEcran;
    DXMouseMove(test::BoutonBarre(340), test::YBarre);
    AllocationsDe(60);
    ASSERT_TRUE(TraceContient("Bulle : Annuler (Ctrl+Z)"));
    EXPECT_EQ(AllocationsDe(20), 0u);
}

}  // namespace
