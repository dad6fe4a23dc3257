// Pixels sent to an X window by a plain XPutImage, without the wait for the server's reply that SDL's present makes.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>

namespace plateforme::interne {

// Bound to one window. Works only where SDL drives that window through X and the window surface's
// pixels are in the window's own format; elsewhere every call says no and SDL presents.
class EnvoiX11 {
public:
    EnvoiX11();
    ~EnvoiX11();
    EnvoiX11(const EnvoiX11&) = delete;
    EnvoiX11& operator=(const EnvoiX11&) = delete;

    // Binds to `fenetre`, or lets the bound window go with nullptr (before it is destroyed).
    void Lie(SDL_Window* fenetre);
    // Whether a window is bound and its pixels can be sent this way.
    bool Liee() const { return x_ != nullptr; }
    // Sends `zone` of `ecran` (the window surface, or a surface of the window's size) to the
    // window's same place and flushes; false when this window cannot, and nothing was sent.
    bool Envoie(const SDL_Surface* ecran, const SDL_Rect& zone);
    // Whether the server's window shows the pixels of `ecran`, read back from the server (for
    // tests); true when no window is bound.
    bool ServeurMontre(const SDL_Surface* ecran);
    // Zones sent this way since the window was bound.
    std::uint64_t Envois() const { return envois_; }

private:
    bool Image(const SDL_Surface* ecran);

    struct EtatX;
    std::unique_ptr<EtatX> x_;
    std::uint64_t envois_ = 0;
};

}  // namespace plateforme::interne
