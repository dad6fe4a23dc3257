// The event loop's routing: timers, keys, activation and closing reach their handlers.
#include "app/evenements.h"
#include "outils_test.h"
#include "platform/fenetre.h"

namespace {

using Type = plateforme::Evenement::Type;

plateforme::Evenement Ev(Type type) {
    plateforme::Evenement e;
    e.type = type;
    return e;
}

class Evenements : public test::TestJeu {};

TEST_F(Evenements, LaSecondeNAvanceLHorlogeQueLorsquElleTourne) {
    EXPECT_TRUE(TraiteEvenement(Ev(Type::Seconde)));
    EXPECT_EQ(TempsEcoule.Secondes, 0);
    Etat.HorlogeActive = true;
    TraiteEvenement(Ev(Type::Seconde));
    TraiteEvenement(Ev(Type::Seconde));
    EXPECT_EQ(TempsEcoule.Secondes, 2);
}

TEST_F(Evenements, ClignotementToucheEtFermeture) {
    TraiteEvenement(Ev(Type::Clignotement));
    EXPECT_TRUE(Etat.PhaseClignotement);
    TraiteEvenement(Ev(Type::Clignotement));
    EXPECT_FALSE(Etat.PhaseClignotement);

    plateforme::Evenement touche = Ev(Type::Touche);
    touche.code = 'F';
    touche.modificateurs = plateforme::ModAlt;
    TraiteEvenement(touche);
    EXPECT_TRUE(Jeu.AfficheFPS);

    plateforme::Evenement deplacement = Ev(Type::Deplacement);
    deplacement.x = 321;
    deplacement.y = 123;
    TraiteEvenement(deplacement);
    EXPECT_EQ(Pointeur.X, 321);
    EXPECT_EQ(Pointeur.Y, 123);

    EXPECT_TRUE(TraiteEvenement(Ev(Type::Desactivation)));
    // Without a game to lose, the window's close button ends the program at once, through the
    // same request as a yes on the quit screen.
    plateforme::FermeFenetre();
    EXPECT_TRUE(TraiteEvenement(Ev(Type::BoutonFermeture)));
    EXPECT_TRUE(plateforme::FermetureDemandee());
    plateforme::FermeFenetre();
    EXPECT_FALSE(TraiteEvenement(Ev(Type::Fermeture)));
}

}  // namespace
