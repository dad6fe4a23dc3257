// The game at rest as the window's timers deliver it: frames only when the game asks, the blink
// only while something blinks, and a screen that is never left behind the game.
#include <ostream>
#include <string>

#include "app/evenements.h"
#include "app/repos.h"
#include "ecrans_outils.h"
#include "library/voyage.h"
#include "model/trace.h"
#include "platform/fenetre.h"
#include "screens/ecrans.h"

namespace {

using Type = plateforme::Evenement::Type;
constexpr std::uint32_t PeriodeImage = 10;
constexpr std::uint32_t PeriodeClignotement = 150;
constexpr std::uint32_t PeriodeSeconde = 1000;

class Repos : public test::TestEcrans {
public:
    // One event handed to the event loop, then the timers set as the loop asked.
    void Evenement(Type type, int x = 0, int y = 0) {
        plateforme::Evenement e;
        e.type = type;
        e.x = x;
        e.y = y;
        TraiteEvenement(e);
        if ((type == Type::Image || type == Type::Clignotement) && plateforme::DernierePresentationRasterisee())
            ++imagesChangees;
        if (type == Type::Clignotement) ++clignotements;
        const std::uint32_t maintenant = plateforme::MaintenantMs();
        const BesoinImages besoin = ImagesNecessaires();
        imagePrevue = besoin.continu || besoin.delaiMs > 0;
        prochaineImage = maintenant + (besoin.continu ? PeriodeImage : besoin.delaiMs);
        if (ClignotementVisible() && !clignotementActif) prochainClignotement = maintenant + PeriodeClignotement;
        clignotementActif = ClignotementVisible();
        if (Etat.HorlogeActive && !secondeActive) prochaineSeconde = maintenant + PeriodeSeconde;
        secondeActive = Etat.HorlogeActive;
    }
    // `ms` of the player's time, with whatever the timers deliver in it.
    void Attend(std::uint32_t ms) {
        for (std::uint32_t t = 0; t < ms; t += PeriodeImage) {
            plateforme::AvanceHorloge(PeriodeImage);
            const std::uint32_t maintenant = plateforme::MaintenantMs();
            if (imagePrevue && maintenant >= prochaineImage) Evenement(Type::Image);
            if (secondeActive && maintenant >= prochaineSeconde) {
                prochaineSeconde += PeriodeSeconde;
                Evenement(Type::Seconde);
            }
            if (clignotementActif && maintenant >= prochainClignotement) {
                prochainClignotement += PeriodeClignotement;
                Evenement(Type::Clignotement);
            }
        }
    }
    void Clic(int x, int y) {
        Evenement(Type::Deplacement, x, y);
        Attend(30);
        Evenement(Type::Appui, x, y);
        Attend(30);
        Evenement(Type::Relache, x, y);
        Attend(30);
    }
    void ClicBarre(int x) { Clic(test::BoutonBarre(x), test::YBarre); }
    void ClicLigne(int a, int ligne) { Clic(Listes[a].X + 12, Listes[a].Y + 20 * ligne + 5); }
    // Journey `texte` started from the game choice, as a player starts it.
    void CommenceVoyage(int texte) {
        ClicBarre(80);
        ClicLigne(1, Indice(1, "AAAVOYAGE"));
        const int ligne = Indice(2, Tx(texte));
        ASSERT_GT(ligne, 0);
        ASSERT_LE(ligne, Listes[2].Lignes);
        ClicLigne(2, ligne);
        Clic(554, 444);
        ASSERT_TRUE(Etat.Voyage.CarteAffichee);
    }
    // The traveller flown onto cell (c, r), and the cell's game dealt.
    void VaSur(int c, int r) {
        Clic(50 + 50 * c + 25, 100 + 50 * r + 25);
        Attend(2200);
        for (int i = 0; i < 100 && Jeu.DonneEnCours; ++i) Attend(100);
        ASSERT_TRUE(Etat.Voyage.PartieEnCours);
        ASSERT_FALSE(Jeu.DonneEnCours);
    }
    // Whether the picture on screen is the one the game would draw now.
    bool ImageAJour() {
        DXTimer1Timer();
        return !plateforme::DernierePresentationRasterisee();
    }

    bool imagePrevue = false, clignotementActif = false, secondeActive = false;
    std::uint32_t prochaineImage = 0, prochainClignotement = 0, prochaineSeconde = 0;
    int imagesChangees = 0;
    int clignotements = 0;
};

// Where something blinks the blink timer runs and the picture follows it; elsewhere the timer
// stays off, so that the game at rest costs nothing.
struct CasClignotement {
    const char* nom;
    void (*ouvre)(Repos&);
    bool clignote;
};

void PrintTo(const CasClignotement& c, std::ostream* os) { *os << c.nom; }

class Clignotement : public Repos, public ::testing::WithParamInterface<CasClignotement> {};

TEST_P(Clignotement, TourneOuQuelqueChoseClignoteEtSeulementLa) {
    GetParam().ouvre(*this);
    Attend(100);
    imagesChangees = clignotements = 0;
    Attend(900);
    if (GetParam().clignote) {
        EXPECT_GE(clignotements, 5);
        EXPECT_GE(imagesChangees, 5);
    } else {
        EXPECT_EQ(clignotements, 0);
        EXPECT_EQ(imagesChangees, 0);
    }
    EXPECT_TRUE(ImageAJour());
}

INSTANTIATE_TEST_SUITE_P(
    Repos, Clignotement,
    ::testing::Values(CasClignotement{"CarteDeVoyage", [](Repos& essai) { essai.CommenceVoyage(40); }, true},
                      CasClignotement{"CaseSurvolee",
                                      [](Repos& essai) {
                                          essai.CommenceVoyage(40);
                                          essai.Evenement(Type::Deplacement, 50 + 50 + 25, 125);
                                      },
                                      true},
                      CasClignotement{"EcranDuJoueur", [](Repos& essai) { essai.ClicBarre(15); }, true},
                      CasClignotement{"EcranDeLaDonne", [](Repos& essai) { essai.ClicBarre(795); }, true},
                      CasClignotement{"ChoixDuJeu", [](Repos& essai) { essai.ClicBarre(80); }, false}),
    [](const ::testing::TestParamInfo<CasClignotement>& i) { return std::string(i.param.nom); });

// A journey's game that ends by itself (time up) or is given up: two seconds later the map, or the
// end of the journey, is on screen without the player touching anything.
struct CasFinEtape {
    const char* nom;
    bool abandon;
    int argentApres;  // money left to pay the next move
    bool carteAttendue;
};

void PrintTo(const CasFinEtape& c, std::ostream* os) { *os << c.nom; }

class FinEtape : public Repos, public ::testing::WithParamInterface<CasFinEtape> {};

TEST_P(FinEtape, SeVoitSansToucherALaSouris) {
    const CasFinEtape& c = GetParam();
    CommenceVoyage(42);
    TVoyage& v = Etat.Voyage;
    v.Argent = 500;
    VaSur(4, 4);
    v.Argent = c.argentApres;
    if (c.abandon) {
        ClicBarre(730);
    } else {
        TempsEcoule.Minutes = static_cast<std::uint8_t>(Jeu.LimiteTemps);
        Attend(1100);
        ASSERT_TRUE(Jeu.TempsDepasse);
    }
    Attend(3000);
    EXPECT_EQ(v.CarteAffichee != 0, c.carteAttendue);
    EXPECT_EQ(v.SansArgent != 0, !c.carteAttendue);
    EXPECT_TRUE(ImageAJour());
}

INSTANTIATE_TEST_SUITE_P(Repos, FinEtape,
                         ::testing::Values(CasFinEtape{"TempsEcouleVersLaCarte", false, 500, true},
                                           CasFinEtape{"AbandonVersLaCarte", true, 500, true},
                                           CasFinEtape{"AbandonSansArgent", true, 0, false}),
                         [](const ::testing::TestParamInfo<CasFinEtape>& i) { return std::string(i.param.nom); });

// Resting on a button names it, with its key, after half a second: one frame is redrawn when the
// tooltip appears and none after, however long the pointer rests.
TEST_F(Repos, UnBoutonDitSonNomEtSaToucheApresUneDemiSeconde) {
    struct Cas {
        int x;
        const char* texte;
    };
    const Cas cas[] = {{15, "Joueur"},
                       {80, "Choix du jeu (N)"},
                       {145, "Favoris"},
                       {210, "Parties enregistr\xE9" "es"},
                       {275, "Enregistrer la partie"},
                       {340, "Annuler (Ctrl+Z)"},
                       {405, "Refaire (Ctrl+Y)"},
                       {470, "Conseil (H)"},
                       {535, "R\xE8gles du jeu"},
                       {600, "Scores"},
                       {665, "Options"},
                       {730, "Quitter (Ctrl+Q)"},
                       {795, "Donne (D)"},
                       {860, "Statistiques (S)"}};
    constexpr std::uint32_t FondBulle = 0x282828;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        Evenement(Type::Deplacement, 600, 400);
        Attend(100);
        VideTrace();
        Evenement(Type::Deplacement, test::BoutonBarre(c.x), test::YBarre);
        Attend(100);
        imagesChangees = 0;
        Attend(380);
        EXPECT_EQ(imagesChangees, 0);
        EXPECT_FALSE(TraceContient("Bulle"));
        Attend(40);
        EXPECT_EQ(imagesChangees, 1);
        EXPECT_TRUE(TraceContient(std::string("Bulle : ") + c.texte));
        EXPECT_EQ(plateforme::PixelSurface(c.x + 1, 5 + 48 + 3), FondBulle);
        imagesChangees = 0;
        Attend(2000);
        EXPECT_EQ(imagesChangees, 0);
        EXPECT_TRUE(ImageAJour());
    }

    // A press hides it until the pointer leaves; a screen's buttons have theirs too.
    Clic(test::BoutonBarre(80), test::YBarre);
    ASSERT_EQ(Jeu.EcranCourant, EcranChoixJeu);
    Attend(1000);
    EXPECT_NE(plateforme::PixelSurface(81, 5 + 48 + 3), FondBulle);
    VideTrace();
    Evenement(Type::Deplacement, 590 + 24, 420 + 24);
    Attend(600);
    EXPECT_TRUE(TraceContient("Bulle : Fermer (\xC9" "chap)"));
    Evenement(Type::Deplacement, 600, 300);
    Attend(100);
    EXPECT_NE(plateforme::PixelSurface(591, 420 + 48 + 3), FondBulle);
    EXPECT_TRUE(ImageAJour());
}

}  // namespace
