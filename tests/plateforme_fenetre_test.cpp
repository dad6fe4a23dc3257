// The window's event loop: pointer and key events translated, timers delivered on the same loop.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/fenetre.h"
#include "platform/surface.h"
#include "platform/systeme.h"

namespace {

using Type = plateforme::Evenement::Type;

// The next event that is not a timer tick nor a focus change.
plateforme::Evenement EvenementEntree() {
    for (;;) {
        const plateforme::Evenement e = plateforme::AttendEvenement();
        if (e.type != Type::Image && e.type != Type::Clignotement && e.type != Type::Seconde &&
            e.type != Type::Activation && e.type != Type::Desactivation)
            return e;
    }
}

void PousseTouche(SDL_Keycode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    SDL_PushEvent(&e);
}

TEST(PlateformeFenetre, EvenementsEtMinuteries) {
    if (!plateforme::InitialiseVideo() || !plateforme::OuvreFenetre("Valmorette", 1244, 700))
        GTEST_SKIP() << "pas d'affichage: " << SDL_GetError();
    ASSERT_TRUE(plateforme::InitialiseSurface(1244, 700));
    plateforme::DessineRectangle(1, 1, 20, 20, plateforme::Couleur{255, 0, 0});
    plateforme::Presente();
    EXPECT_TRUE(plateforme::DernierePresentationRasterisee());

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 5;
    e.button.y = 6;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&e);
    for (SDL_Keycode code : {SDLK_q, SDLK_7, SDLK_SPACE, SDLK_BACKSPACE, SDLK_RETURN, SDLK_ESCAPE}) PousseTouche(code);

    plateforme::Evenement lu = EvenementEntree();
    EXPECT_EQ(lu.type, Type::Appui);
    EXPECT_EQ(lu.bouton, 1);
    EXPECT_EQ(lu.x, 5);
    EXPECT_EQ(lu.y, 6);
    lu = EvenementEntree();
    EXPECT_EQ(lu.type, Type::Relache);
    EXPECT_EQ(lu.bouton, 0);
    for (int code : {81, 55, 32, 8, 13, 27}) {
        lu = EvenementEntree();
        EXPECT_EQ(lu.type, Type::Touche);
        EXPECT_EQ(lu.code, code);
    }

    bool image = false, clignotement = false;
    for (int n = 0; n < 1000 && !(image && clignotement); ++n) {
        const Type t = plateforme::AttendEvenement().type;
        image |= t == Type::Image;
        clignotement |= t == Type::Clignotement;
    }
    EXPECT_TRUE(image);
    EXPECT_TRUE(clignotement);

    // The close button is the game's to answer: it may ask first, so it does not end the program.
    SDL_Event bouton{};
    bouton.type = SDL_WINDOWEVENT;
    bouton.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&bouton);
    EXPECT_EQ(EvenementEntree().type, Type::BoutonFermeture);

    SDL_Event fermeture{};
    fermeture.type = SDL_QUIT;
    SDL_PushEvent(&fermeture);
    EXPECT_EQ(EvenementEntree().type, Type::Fermeture);
    plateforme::FermeFenetre();
    EXPECT_FALSE(plateforme::FenetreOuverte());
}

// The video starts without the input method's compose table, and gives the player's own choice
// back: the programs the game starts (the file chooser) must type as the player is used to.
TEST(PlateformeFenetre, LeDemarrageRendLaTableDeCompositionEtLaisseLEcranSeVerrouiller) {
    const char* avant = std::getenv("XCOMPOSEFILE");
    const std::optional<std::string> sauve = avant ? std::optional<std::string>(avant) : std::nullopt;
    for (const char* choix : {static_cast<const char*>(nullptr), "/home/joueur/.XCompose"}) {
        SCOPED_TRACE(choix ? choix : "(aucune)");
        if (choix)
            ::setenv("XCOMPOSEFILE", choix, 1);
        else
            ::unsetenv("XCOMPOSEFILE");
        ASSERT_TRUE(plateforme::InitialiseVideo()) << SDL_GetError();
        // Nor does the game hold the screensaver off: left open, it lets the screen lock.
        EXPECT_TRUE(SDL_IsScreenSaverEnabled());
        const char* apres = std::getenv("XCOMPOSEFILE");
        if (choix)
            EXPECT_STREQ(apres, choix);
        else
            EXPECT_EQ(apres, nullptr);
        plateforme::TermineVideo();
    }
    if (sauve)
        ::setenv("XCOMPOSEFILE", sauve->c_str(), 1);
    else
        ::unsetenv("XCOMPOSEFILE");
}

}  // namespace
