// The main window, its input events and the game's three timers, all served on the one event thread.
#include "platform/fenetre.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

#include "platform/echelle.h"
#include "platform/encodage.h"
#include "platform/envoi_x11.h"
#include "platform/interne.h"
#include "platform/lecture_fenetre.h"
#include "platform/sons.h"
#include "platform/surface.h"

namespace plateforme {
namespace {

constexpr std::uint64_t PeriodeImage = 10;
constexpr std::uint64_t PeriodeSeconde = 1000;
constexpr std::uint64_t PeriodeClignotement = 150;

SDL_Window* fenetre = nullptr;
interne::EnvoiX11 envoiX11;
int largeurSurface = 0, hauteurSurface = 0;
// Where the surface lies in the window now; pointer positions are mapped back through it.
Cadre cadre;
// The size outside full screen, kept while the window fills the screen.
int largeurFenetree = 0, hauteurFenetree = 0;
bool minimisee = false;
bool active = true;
bool secondeActive = false;
// Frames tick every 10 ms while the game has something moving; at rest one may be planned.
bool imagesContinues = true, imagePrevue = true;
bool clignotementActif = true;
bool reveilPrevu = false;
std::uint64_t prochaineImage = 0, prochaineSeconde = 0, prochainClignotement = 0, prochainReveil = 0;

SDL_Cursor* curseurFleche = nullptr;
SDL_Cursor* curseurMain = nullptr;
bool curseurEstMain = false;
bool fermetureDemandee = false;
// When SDL's pump last asked the display server for events.
std::uint64_t dernierePompe = UINT64_MAX;

std::uint64_t debutMesure = 0;
int imagesDepuisMesure = 0;
int imagesParSeconde = 0;

// The window's own drawing writes 32-bit pixels with red, green and blue in the low three bytes;
// a window of any other layout gets SDL's stretch of the surface.
bool DessinableALaFenetre(const SDL_Surface* surface, const SDL_Surface* ecran) {
    const auto rgb32 = [](const SDL_PixelFormat* f) {
        return f->BytesPerPixel == 4 && f->Rmask == 0xFF0000u && f->Gmask == 0xFF00u && f->Bmask == 0xFFu;
    };
    return rgb32(surface->format) && rgb32(ecran->format) && surface->pitch % 4 == 0 && ecran->pitch % 4 == 0;
}

std::uint64_t Maintenant() { return SDL_GetTicks64(); }

// Next deadline after one that just fired; a late loop skips the ticks it missed rather than bursting.
std::uint64_t Suivante(std::uint64_t echeance, std::uint64_t periode, std::uint64_t maintenant) {
    const std::uint64_t suivante = echeance + periode;
    return suivante > maintenant ? suivante : maintenant + periode;
}

// Windows virtual-key codes, as the game's keyboard commands expect them.
int CodeTouche(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return 0x61 + (k - SDLK_KP_1);
    if (k >= SDLK_F1 && k <= SDLK_F12) return 0x70 + (k - SDLK_F1);
    switch (k) {
        case SDLK_BACKSPACE: return 0x08;
        case SDLK_TAB: return 0x09;
        case SDLK_RETURN: case SDLK_KP_ENTER: return 0x0D;
        case SDLK_LSHIFT: case SDLK_RSHIFT: return 0x10;
        case SDLK_LCTRL: case SDLK_RCTRL: return 0x11;
        case SDLK_LALT: case SDLK_RALT: return 0x12;
        case SDLK_PAUSE: return 0x13;
        case SDLK_ESCAPE: return 0x1B;
        case SDLK_SPACE: return 0x20;
        case SDLK_PAGEUP: return 0x21;
        case SDLK_PAGEDOWN: return 0x22;
        case SDLK_END: return 0x23;
        case SDLK_HOME: return 0x24;
        case SDLK_LEFT: return 0x25;
        case SDLK_UP: return 0x26;
        case SDLK_RIGHT: return 0x27;
        case SDLK_DOWN: return 0x28;
        case SDLK_INSERT: return 0x2D;
        case SDLK_DELETE: return 0x2E;
        case SDLK_KP_0: return 0x60;
        case SDLK_KP_MULTIPLY: return 0x6A;
        case SDLK_KP_PLUS: return 0x6B;
        case SDLK_KP_MINUS: return 0x6D;
        case SDLK_KP_PERIOD: return 0x6E;
        case SDLK_KP_DIVIDE: return 0x6F;
        default: break;
    }
    // Anything else keeps a code of its own, above every virtual-key code.
    return 0x10000 + static_cast<int>(SDL_GetScancodeFromKey(k));
}

unsigned Modificateurs() {
    unsigned m = 0;
    const SDL_Keymod clavier = SDL_GetModState();
    if (clavier & KMOD_SHIFT) m |= ModShift;
    if (clavier & KMOD_ALT) m |= ModAlt;
    if (clavier & KMOD_CTRL) m |= ModCtrl;
    const Uint32 boutons = SDL_GetMouseState(nullptr, nullptr);
    if (boutons & SDL_BUTTON_LMASK) m |= ModBoutonGauche;
    if (boutons & SDL_BUTTON_RMASK) m |= ModBoutonDroit;
    if (boutons & SDL_BUTTON_MMASK) m |= ModBoutonMilieu;
    return m;
}

int NumeroBouton(Uint8 bouton) {
    switch (bouton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

bool PleinEcran() { return fenetre && (SDL_GetWindowFlags(fenetre) & SDL_WINDOW_FULLSCREEN) != 0; }

void NoteTaille() {
    int largeur = 0, hauteur = 0;
    SDL_GetWindowSize(fenetre, &largeur, &hauteur);
    cadre = CadreAffichage(largeur, hauteur, largeurSurface, hauteurSurface);
    interne::TailleAffichee(cadre.largeur, cadre.hauteur);
    if (!PleinEcran() && largeur > 0 && hauteur > 0) largeurFenetree = largeur, hauteurFenetree = hauteur;
}

void VersPointSurface(int& x, int& y) { VersSurface(cadre, largeurSurface, hauteurSurface, x, y); }

bool EvenementFenetre(const SDL_WindowEvent& w, Evenement& sortie) {
    switch (w.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            NoteTaille();
            // The picture may not change for a long while: it is shown at the new size now.
            interne::AfficheDansFenetre(interne::SurfaceDessin());
            return false;
        case SDL_WINDOWEVENT_CLOSE: sortie.type = Evenement::Type::BoutonFermeture; return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (!active) prochaineImage = Maintenant();
            active = true;
            sortie.type = Evenement::Type::Activation;
            return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            active = false;
            sortie.type = Evenement::Type::Desactivation;
            return true;
        case SDL_WINDOWEVENT_MINIMIZED: minimisee = true; return false;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            minimisee = false;
            InvalideSurface();
            return false;
        case SDL_WINDOWEVENT_EXPOSED: interne::AfficheDansFenetre(interne::SurfaceDessin()); return false;
        default: return false;
    }
}

// False for events the game does not see.
bool Traduit(const SDL_Event& e, Evenement& sortie) {
    sortie = Evenement{};
    switch (e.type) {
        case SDL_QUIT: sortie.type = Evenement::Type::Fermeture; return true;
        case SDL_WINDOWEVENT: return EvenementFenetre(e.window, sortie);
        case SDL_MOUSEMOTION:
            sortie.type = Evenement::Type::Deplacement;
            sortie.x = e.motion.x;
            sortie.y = e.motion.y;
            VersPointSurface(sortie.x, sortie.y);
            sortie.modificateurs = Modificateurs();
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            sortie.bouton = NumeroBouton(e.button.button);
            if (sortie.bouton < 0) return false;
            sortie.type = e.type == SDL_MOUSEBUTTONDOWN ? Evenement::Type::Appui : Evenement::Type::Relache;
            sortie.x = e.button.x;
            sortie.y = e.button.y;
            sortie.clics = e.button.clicks;
            VersPointSurface(sortie.x, sortie.y);
            sortie.modificateurs = Modificateurs();
            return true;
        case SDL_MOUSEWHEEL: {
            const int crans = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? e.wheel.y : -e.wheel.y;
            if (crans == 0) return false;
            sortie.type = Evenement::Type::Molette;
            sortie.code = crans;
            return true;
        }
        case SDL_KEYDOWN:
            // Full screen is the window's business: the game never sees this key.
            if (e.key.keysym.sym == SDLK_F11) {
                if (e.key.repeat == 0) BasculePleinEcran();
                return false;
            }
            sortie.type = Evenement::Type::Touche;
            sortie.code = CodeTouche(e.key.keysym.sym);
            sortie.modificateurs = Modificateurs();
            return true;
        default: return false;
    }
}

bool MinuterieEchue(Evenement& sortie) {
    const std::uint64_t maintenant = Maintenant();
    if (active && imagePrevue && maintenant >= prochaineImage) {
        if (imagesContinues)
            prochaineImage = Suivante(prochaineImage, PeriodeImage, maintenant);
        else
            imagePrevue = false;
        ++imagesDepuisMesure;
        if (maintenant - debutMesure >= 1000) {
            imagesParSeconde = static_cast<int>(imagesDepuisMesure * 1000 / static_cast<int>(maintenant - debutMesure));
            imagesDepuisMesure = 0;
            debutMesure = maintenant;
        }
        sortie = Evenement{};
        sortie.type = Evenement::Type::Image;
        return true;
    }
    if (secondeActive && maintenant >= prochaineSeconde) {
        prochaineSeconde = Suivante(prochaineSeconde, PeriodeSeconde, maintenant);
        sortie = Evenement{};
        sortie.type = Evenement::Type::Seconde;
        return true;
    }
    if (clignotementActif && maintenant >= prochainClignotement) {
        prochainClignotement = Suivante(prochainClignotement, PeriodeClignotement, maintenant);
        sortie = Evenement{};
        sortie.type = Evenement::Type::Clignotement;
        return true;
    }
    if (reveilPrevu && maintenant >= prochainReveil) {
        reveilPrevu = false;
        sortie = Evenement{};
        return true;
    }
    return false;
}

constexpr std::uint64_t SansEcheance = UINT64_MAX;

std::uint64_t ProchaineEcheance() {
    std::uint64_t echeance = SansEcheance;
    if (clignotementActif) echeance = prochainClignotement;
    if (active && imagePrevue) echeance = std::min(echeance, prochaineImage);
    if (secondeActive) echeance = std::min(echeance, prochaineSeconde);
    if (reveilPrevu) echeance = std::min(echeance, prochainReveil);
    return echeance;
}

// A small zone, such as the clock's second at rest, goes straight to the X server: SDL's present
// waits for the server's reply, a second wake-up in every tick.
void EnvoieZone(SDL_Surface* ecran, const SDL_Rect& zone) {
    constexpr int PetiteZone = 256 * 64;
    if (zone.w * zone.h <= PetiteZone && envoiX11.Envoie(ecran, zone)) return;
    SDL_UpdateWindowSurfaceRects(fenetre, &zone, 1);
}

}  // namespace

namespace interne {

void AfficheDansFenetre(SDL_Surface* surface, const SDL_Rect* zone) {
    if (!fenetre || minimisee || !surface) return;
    // An X window of the surface's own size is sent straight from the surface: no copy into SDL's
    // window pixels, which the first frame would also have to create and fault in, page by page.
    int largeur = 0, hauteur = 0;
    SDL_GetWindowSize(fenetre, &largeur, &hauteur);
    if (largeur == surface->w && hauteur == surface->h &&
        envoiX11.Envoie(surface, zone ? *zone : SDL_Rect{0, 0, surface->w, surface->h}))
        return;
    SDL_Surface* ecran = SDL_GetWindowSurface(fenetre);
    if (!ecran) return;
    if (ecran->w == surface->w && ecran->h == surface->h) {
        SDL_Rect copie = zone ? *zone : SDL_Rect{0, 0, surface->w, surface->h};
        SDL_BlitSurface(surface, &copie, ecran, &copie);
        EnvoieZone(ecran, copie);
        return;
    }
    // Where the picture lies follows the window's pixels themselves: a resize that the event
    // loop has not handled yet has already given them their new size, and nothing of the last
    // picture.
    const Cadre ici = CadreAffichage(ecran->w, ecran->h, surface->w, surface->h);
    SDL_Rect cible{ici.x, ici.y, ici.largeur, ici.hauteur};
    if (ici.x != cadre.x || ici.y != cadre.y || ici.largeur != cadre.largeur || ici.hauteur != cadre.hauteur)
        zone = nullptr;
    interne::TailleAffichee(ici.largeur, ici.hauteur);
    const bool propre = DessinableALaFenetre(surface, ecran);
    if (!propre) zone = nullptr;
    if (!zone) {
        const Uint32 noir = SDL_MapRGB(ecran->format, 0, 0, 0);
        // The bars: left and right, or above and below.
        const SDL_Rect barres[] = {{0, 0, cible.x, ecran->h},
                                   {cible.x + cible.w, 0, ecran->w - cible.x - cible.w, ecran->h},
                                   {0, 0, ecran->w, cible.y},
                                   {0, cible.y + cible.h, ecran->w, ecran->h - cible.y - cible.h}};
        for (const SDL_Rect& b : barres)
            if (b.w > 0 && b.h > 0) SDL_FillRect(ecran, &b, noir);
    }
    if (!propre) {
        if (SDL_SoftStretchLinear(surface, nullptr, ecran, &cible) != 0) SDL_BlitScaled(surface, nullptr, ecran, &cible);
        SDL_UpdateWindowSurface(fenetre);
        return;
    }
    // Only the window pixels that the changed zone reaches are drawn again and sent: drawn in
    // the frame's order, they come out as drawing the whole window would make them.
    const SDL_Rect z = interne::DessineFenetre(ecran, cible, zone);
    if (!zone) {
        SDL_UpdateWindowSurface(fenetre);
        return;
    }
    if (!SDL_RectEmpty(&z)) EnvoieZone(ecran, z);
}

bool FenetreMinimisee() { return fenetre && minimisee; }

}  // namespace interne

bool OuvreFenetre(const std::string& titre, int largeurS, int hauteurS, TailleFenetre taille) {
    if (fenetre) return true;
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    // The surface is drawn in software; showing it through a (often software) OpenGL context
    // costs far more than a plain framebuffer copy, and recreates the window at start-up.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The close button may be answered with a question: it must not end the program by itself.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    largeurSurface = largeurS;
    hauteurSurface = hauteurS;
    int largeur = taille.largeur > 0 ? taille.largeur : largeurS;
    int hauteur = taille.hauteur > 0 ? taille.hauteur : hauteurS;
    SDL_Rect ecranUtile;
    // The dummy driver's made-up screen is no screen to fit.
    const char* pilote = SDL_GetCurrentVideoDriver();
    const bool vraiEcran = pilote && std::string(pilote) != "dummy";
    if (vraiEcran && SDL_GetDisplayUsableBounds(0, &ecranUtile) == 0 && ecranUtile.w > 0 && ecranUtile.h > 0 &&
        (largeur > ecranUtile.w || hauteur > ecranUtile.h))
        TailleQuiTient(largeur, hauteur, ecranUtile.w, ecranUtile.h, largeur, hauteur);
    Uint32 options = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE;
    if (taille.pleinEcran) options |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    fenetre = SDL_CreateWindow(Cp1252VersUtf8(titre).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, largeur,
                               hauteur, options);
    if (!fenetre) return false;
    SDL_SetWindowMinimumSize(fenetre, largeurS / 4, hauteurS / 4);
    envoiX11.Lie(fenetre);
    largeurFenetree = largeur;
    hauteurFenetree = hauteur;
    NoteTaille();
    minimisee = false;
    active = true;
    imagesContinues = imagePrevue = clignotementActif = true;
    reveilPrevu = false;
    fermetureDemandee = false;
    const std::uint64_t maintenant = Maintenant();
    prochaineImage = maintenant + PeriodeImage;
    prochainClignotement = maintenant + PeriodeClignotement;
    prochaineSeconde = maintenant + PeriodeSeconde;
    debutMesure = maintenant;
    imagesDepuisMesure = 0;
    InvalideSurface();
    interne::AfficheDansFenetre(interne::SurfaceDessin());
    return true;
}

void FermeFenetre() {
    if (curseurFleche) SDL_FreeCursor(curseurFleche);
    if (curseurMain) SDL_FreeCursor(curseurMain);
    curseurFleche = curseurMain = nullptr;
    curseurEstMain = false;
    envoiX11.Lie(nullptr);
    interne::TailleAffichee(0, 0);
    if (fenetre) SDL_DestroyWindow(fenetre);
    fenetre = nullptr;
    minimisee = false;
    fermetureDemandee = false;
}

bool FenetreOuverte() { return fenetre != nullptr; }

Evenement AttendEvenement() {
    Evenement sortie;
    if (fermetureDemandee) {
        sortie.type = Evenement::Type::Fermeture;
        return sortie;
    }
    for (;;) {
        SDL_Event e;
        // SDL's pump asks the display server for its events, a handful of system calls each time.
        // Within one millisecond, as when a tick of the clock asks for a frame, the queue is only
        // read again: nothing the server sends can have been missed for longer than that.
        if (const std::uint64_t instant = Maintenant(); instant != dernierePompe) {
            SDL_PumpEvents();
            dernierePompe = instant;
        }
        while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
            if (Traduit(e, sortie)) return sortie;
        if (MinuterieEchue(sortie)) return sortie;
        const std::uint64_t maintenant = Maintenant();
        std::uint64_t echeance = ProchaineEcheance();
        // The sound device closes itself after its last sound; the wait ends in time for that.
        if (const auto son = FermeSonInactif()) echeance = std::min(echeance, maintenant + *son);
        if (echeance <= maintenant) continue;
        if (!SDL_WasInit(SDL_INIT_EVENTS)) {
            // No event queue to wait on: only the timers tick.
            SDL_Delay(static_cast<Uint32>(std::min<std::uint64_t>(echeance - maintenant, 1000)));
            continue;
        }
        // With no timer due, the thread sleeps until an event comes.
        const int attente = echeance == SansEcheance ? -1 : static_cast<int>(std::min<std::uint64_t>(echeance - maintenant, 1u << 30));
        const bool recu = SDL_WaitEventTimeout(&e, attente) == 1;
        // The wait pumped as it ended.
        dernierePompe = Maintenant();
        if (recu && Traduit(e, sortie)) return sortie;
    }
}

void ActiveMinuterieSeconde(bool activee) {
    if (activee && !secondeActive) prochaineSeconde = Maintenant() + PeriodeSeconde;
    secondeActive = activee;
}

void PlanifieImages(bool continu, std::uint32_t delaiMs) {
    const std::uint64_t maintenant = Maintenant();
    if (continu) {
        if (!imagesContinues || !imagePrevue) prochaineImage = maintenant;
        imagesContinues = imagePrevue = true;
        return;
    }
    imagesContinues = false;
    imagePrevue = delaiMs > 0;
    if (imagePrevue) prochaineImage = maintenant + delaiMs;
}

void ActiveClignotement(bool actif) {
    if (actif && !clignotementActif) prochainClignotement = Maintenant() + PeriodeClignotement;
    clignotementActif = actif;
}

void ReveilDans(std::uint32_t delaiMs) {
    reveilPrevu = true;
    prochainReveil = Maintenant() + delaiMs;
}

int ImagesParSeconde() { return imagesParSeconde; }

void DefinirCurseurMain(bool main) {
    if (!fenetre || (main == curseurEstMain && curseurFleche)) return;
    if (!curseurFleche) curseurFleche = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    if (!curseurMain) curseurMain = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    SDL_Cursor* curseur = main ? curseurMain : curseurFleche;
    if (curseur) SDL_SetCursor(curseur);
    curseurEstMain = main;
}

TailleFenetre TailleFenetreActuelle() {
    TailleFenetre t;
    t.largeur = largeurFenetree;
    t.hauteur = hauteurFenetree;
    t.pleinEcran = PleinEcran();
    return t;
}

void BasculePleinEcran() {
    if (!fenetre) return;
    SDL_SetWindowFullscreen(fenetre, PleinEcran() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    NoteTaille();
    interne::AfficheDansFenetre(interne::SurfaceDessin());
}

void DemandeFermeture() { fermetureDemandee = true; }

bool FermetureDemandee() { return fermetureDemandee; }

void MinimiseFenetre() {
    if (fenetre) SDL_MinimizeWindow(fenetre);
}

void RestaureFenetre() {
    if (fenetre) SDL_RestoreWindow(fenetre);
}

bool FenetreMontreLaSurfaceEntiere() {
    SDL_Surface* surface = interne::SurfaceDessin();
    if (!fenetre || !surface || minimisee) return true;
    int largeur = 0, hauteur = 0;
    SDL_GetWindowSize(fenetre, &largeur, &hauteur);
    if (envoiX11.Liee() && largeur == surface->w && hauteur == surface->h) return envoiX11.ServeurMontre(surface);
    SDL_Surface* ecran = SDL_GetWindowSurface(fenetre);
    if (!surface || !ecran || minimisee || !DessinableALaFenetre(surface, ecran)) return true;
    SDL_Surface* attendue = SDL_CreateRGBSurfaceWithFormat(0, ecran->w, ecran->h, 32, interne::FormatPixels);
    if (!attendue) return false;
    SDL_FillRect(attendue, nullptr, 0);
    if (ecran->w == surface->w && ecran->h == surface->h) {
        SDL_BlitSurface(surface, nullptr, attendue, nullptr);
    } else {
        const Cadre ici = CadreAffichage(ecran->w, ecran->h, surface->w, surface->h);
        interne::DessineFenetre(attendue, {ici.x, ici.y, ici.largeur, ici.hauteur}, nullptr);
    }
    bool pareille = true;
    for (int y = 0; y < ecran->h && pareille; ++y) {
        const auto* ligne = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(ecran->pixels) +
                                                                  static_cast<std::ptrdiff_t>(y) * ecran->pitch);
        const auto* voulue = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(attendue->pixels) +
                                                                   static_cast<std::ptrdiff_t>(y) * attendue->pitch);
        for (int x = 0; x < ecran->w && pareille; ++x) pareille = ((ligne[x] ^ voulue[x]) & 0xFFFFFFu) == 0;
    }
    SDL_FreeSurface(attendue);
    return pareille && envoiX11.ServeurMontre(ecran);
}

std::uint32_t PixelFenetre(int x, int y) {
    SDL_Surface* ecran = fenetre ? SDL_GetWindowSurface(fenetre) : nullptr;
    if (!ecran || ecran->format->BytesPerPixel != 4 || x < 0 || y < 0 || x >= ecran->w || y >= ecran->h) return 0;
    const auto* ligne = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(ecran->pixels) +
                                                              static_cast<std::ptrdiff_t>(y) * ecran->pitch);
    return ligne[x] & 0xFFFFFFu;
}

std::uint64_t EnvoisSansAttente() { return envoiX11.Envois(); }

}  // namespace plateforme
