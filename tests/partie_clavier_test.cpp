// Games won with key events only, handed to the event handler one by one with the frame timer's
// events between them, in every family.
#include <string>

#include "app/evenements.h"
#include "library/partie.h"
#include "library/remises.h"
#include "model/dump.h"
#include "model/table.h"
#include "niveaux_robot.h"
#include "outils_test.h"
#include "platform/fenetre.h"
#include "platform/horloge.h"
#include "platform/images.h"
#include "platform/surface.h"
#include "robot.h"

namespace {

using Type = plateforme::Evenement::Type;
constexpr int Tab = 0x09, Espace = 0x20, Haut = 0x26, ToucheA = 'A';
constexpr int SorteSabot = 1, SortePile = 2, SortePlace = 3;

struct CasClavier {
    const char* nom;
    std::string (*niveau)();
    long noeuds;
};

const CasClavier Cas[] = {
    {"Clavier classique", niveaux_robot::Classique, 3000}, {"Clavier pyramide", niveaux_robot::Pyramide, 3000},
    {"Clavier FreeCell", niveaux_robot::FreeCell, 3000},   {"Clavier memoire", niveaux_robot::Memoire, 0},
    {"Clavier sommes", niveaux_robot::Sommes, 0},
};

class PartieAuClavier : public test::TestJeu, public ::testing::WithParamInterface<CasClavier> {
protected:
    void SetUp() override {
        test::TestJeu::SetUp();
        ASSERT_TRUE(plateforme::InitialiseSurface(LargeurSurface, HauteurSurface));
        Jeu.NomJoueur = "Clavier";
    }
    void TearDown() override {
        plateforme::TermineSurface();
        plateforme::ViderImages();
    }

    void Evenement(Type type, int code = 0, unsigned modificateurs = 0) {
        plateforme::Evenement e;
        e.type = type;
        e.code = code;
        e.modificateurs = modificateurs;
        TraiteEvenement(e);
    }
    // The 10 ms frame timer, and the one-second timer every 100 frames while the game clock runs.
    void Image() {
        Evenement(Type::Image);
        plateforme::AvanceHorloge(10);
        if (Etat.HorlogeActive && ++imagesDepuisSeconde == 100) {
            imagesDepuisSeconde = 0;
            Evenement(Type::Seconde);
        }
    }
    template <class F>
    bool Jusqua(F fini, int maximum) {
        for (int i = 0; i < maximum && !fini(); ++i) Image();
        return fini();
    }
    void Touche(int code, unsigned modificateurs = 0) {
        Evenement(Type::Touche, code, modificateurs);
        Image();
    }
    // Tab until the focus is on that stock, turned pile or place.
    bool Focalise(int sorte, int numero) {
        for (int i = 0; i < 100; ++i) {
            if (Etat.Focus.Visible && Etat.Focus.Sorte == sorte && Etat.Focus.Numero == numero) return true;
            Touche(Tab);
        }
        return false;
    }

    bool Joue(const robot::Mouvement& m, std::string& erreur) {
        using Sorte = robot::Mouvement::Sorte;
        erreur = robot::Decrit(m) + " : ";
        switch (m.sorte) {
            case Sorte::Tourne:
                if (!Focalise(SorteSabot, m.sabot)) return erreur += "le sabot n'a pas le focus", false;
                Touche(Espace);
                break;
            case Sorte::Choisit:
                if (!Focalise(SortePlace, m.destination)) return erreur += "la place n'a pas le focus", false;
                Touche(Espace);
                break;
            case Sorte::Depose:
                if (m.source >= 1) {
                    if (!Focalise(SortePlace, m.source)) return erreur += "la source n'a pas le focus", false;
                    for (int i = 1; i < m.nombre; ++i) Touche(Haut);
                    if (Etat.Focus.Nombre != m.nombre) return erreur += "la flèche n'a pas pris assez de cartes", false;
                } else if (!Focalise(SortePile, m.sabot)) {
                    return erreur += "la pile retournée n'a pas le focus", false;
                }
                if (m.automatique) {
                    Evenement(Type::Touche, ToucheA);
                    if (!VolCarte.EnVol || ::Coup.Destination != m.destination)
                        return erreur += "le jeu automatique n'a pas envoyé la carte sur la place prévue", false;
                    break;
                }
                Touche(Espace);
                if (!Paquet.EnMain || Paquet.Nombre != m.nombre) return erreur += "rien n'a été soulevé", false;
                if (!Focalise(SortePlace, m.destination)) return erreur += "la destination n'a pas le focus", false;
                Evenement(Type::Touche, Espace);
                if (!VolCarte.EnVol || VolCarte.TypeVol != 3) return erreur += "dépôt refusé", false;
                break;
        }
        if (!Jusqua([] { return !VolCarte.EnVol && !EnAttente.Actif; }, 1000)) return erreur += "vol sans fin", false;
        return true;
    }

    int imagesDepuisSeconde = 0;
};

TEST_P(PartieAuClavier, GagneAvecLesSeulesTouches) {
    const CasClavier& cas = GetParam();
    const std::string chemin = test::DossierTemporaire() + cas.nom + ".qdr";
    test::EcritFichier(chemin, cas.niveau());
    std::optional<std::vector<robot::Etape>> plan;
    for (std::uint32_t graine = 1; !plan && graine < 100; ++graine) {
        plateforme::FixeGraine(graine);
        Jeu.NomPartie = cas.nom;
        Jeu.OptionDuree = 4;
        ASSERT_TRUE(PartieChoisieDepart(chemin));
        RemiseCompteurs();
        ASSERT_TRUE(Jusqua([] { return !Jeu.DonneEnCours && !VolCarte.EnVol; }, 2000));
        plan = robot::Planifie(cas.noeuds);
    }
    ASSERT_TRUE(plan);
    for (std::size_t i = 0; i < plan->size(); ++i) {
        std::string erreur;
        ASSERT_TRUE(Joue((*plan)[i].mouvement, erreur)) << "étape " << i + 1 << " sur " << plan->size() << ", " << erreur;
        ASSERT_EQ(DumpTable(), (*plan)[i].table) << "étape " << i + 1;
    }
    EXPECT_TRUE(Jusqua([] { return Jeu.PartieGagnee; }, 3));
}

INSTANTIATE_TEST_SUITE_P(CinqFamilles, PartieAuClavier, ::testing::ValuesIn(Cas),
                         [](const ::testing::TestParamInfo<CasClavier>& i) { return std::to_string(i.index); });

}  // namespace
