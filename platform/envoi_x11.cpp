// Pixels sent to an X window by a plain XPutImage, without the wait for the server's reply that SDL's present makes.
#include "platform/envoi_x11.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/bibliotheque_differee.h"

namespace plateforme::interne {

// SDL's present waits for the server's reply after every upload: in a tick of the clock at rest
// that wait is a second wake-up. A plain XPutImage copies the pixels into the request, so the
// surface may change again at once and nothing needs waiting for; nor does it need SDL's shared
// window pixels, which a first frame would have to create and fill first. The X library is the one SDL
// itself has loaded, looked up by name so that the program does not depend on it where SDL
// drives no X display.
struct EnvoiX11::EtatX {
    BibliothequeDifferee bibliotheque{"libX11.so.6"};
    decltype(&XGetWindowAttributes) attributs = nullptr;
    decltype(&XCreateGC) creeGc = nullptr;
    decltype(&XFreeGC) libereGc = nullptr;
    decltype(&XInitImage) prepareImage = nullptr;
    decltype(&XPutImage) envoieImage = nullptr;
    decltype(&XFlush) vide = nullptr;
    decltype(&XGetImage) litImage = nullptr;
    decltype(&XSetErrorHandler) gestionnaireErreurs = nullptr;

    Display* affichage = nullptr;
    Window fenetre = 0;
    GC gc = nullptr;
    Visual* visuel = nullptr;
    int profondeur = 0;
    // Describes the window surface's own pixels, which it never owns.
    XImage image{};
    const void* pixelsImage = nullptr;
    int largeurImage = 0, hauteurImage = 0, pasImage = 0;
    bool imageValide = false;

    bool Charge() {
        return bibliotheque.Charge(attributs, "XGetWindowAttributes") && bibliotheque.Charge(creeGc, "XCreateGC") &&
               bibliotheque.Charge(libereGc, "XFreeGC") && bibliotheque.Charge(prepareImage, "XInitImage") &&
               bibliotheque.Charge(envoieImage, "XPutImage") && bibliotheque.Charge(vide, "XFlush") &&
               bibliotheque.Charge(litImage, "XGetImage") && bibliotheque.Charge(gestionnaireErreurs, "XSetErrorHandler");
    }
};

EnvoiX11::EnvoiX11() = default;
EnvoiX11::~EnvoiX11() { Lie(nullptr); }

void EnvoiX11::Lie(SDL_Window* fenetre) {
    if (x_ && x_->gc) x_->libereGc(x_->affichage, x_->gc);
    x_.reset();
    envois_ = 0;
    if (!fenetre) return;
    SDL_SysWMinfo infos;
    SDL_VERSION(&infos.version);
    if (!SDL_GetWindowWMInfo(fenetre, &infos) || infos.subsystem != SDL_SYSWM_X11) return;
    auto x = std::make_unique<EtatX>();
    if (!x->Charge()) return;
    x->affichage = infos.info.x11.display;
    x->fenetre = infos.info.x11.window;
    XWindowAttributes attributs{};
    if (!x->attributs(x->affichage, x->fenetre, &attributs) || !attributs.visual) return;
    x->visuel = attributs.visual;
    x->profondeur = attributs.depth;
    x->gc = x->creeGc(x->affichage, x->fenetre, 0, nullptr);
    if (!x->gc) return;
    x_ = std::move(x);
}

// The image header follows the window surface, which SDL makes anew when the window's size changes.
bool EnvoiX11::Image(const SDL_Surface* ecran) {
    EtatX& x = *x_;
    if (x.pixelsImage == ecran->pixels && x.largeurImage == ecran->w && x.hauteurImage == ecran->h &&
        x.pasImage == ecran->pitch)
        return x.imageValide;
    x.pixelsImage = ecran->pixels;
    x.largeurImage = ecran->w;
    x.hauteurImage = ecran->h;
    x.pasImage = ecran->pitch;
    const SDL_PixelFormat* f = ecran->format;
    // Sent as they are, the pixels must be the window's own: 32 bits, the visual's channels.
    x.imageValide = false;
    if (!ecran->pixels || f->BytesPerPixel != 4 || f->Rmask != x.visuel->red_mask ||
        f->Gmask != x.visuel->green_mask || f->Bmask != x.visuel->blue_mask)
        return false;
    XImage& i = x.image;
    i = XImage{};
    i.width = ecran->w;
    i.height = ecran->h;
    i.format = ZPixmap;
    i.data = static_cast<char*>(ecran->pixels);
    i.byte_order = SDL_BYTEORDER == SDL_LIL_ENDIAN ? LSBFirst : MSBFirst;
    i.bitmap_unit = 32;
    i.bitmap_bit_order = i.byte_order;
    i.bitmap_pad = 32;
    i.depth = x.profondeur;
    i.bytes_per_line = ecran->pitch;
    i.bits_per_pixel = 32;
    i.red_mask = x.visuel->red_mask;
    i.green_mask = x.visuel->green_mask;
    i.blue_mask = x.visuel->blue_mask;
    x.imageValide = x.prepareImage(&i) != 0;
    return x.imageValide;
}

bool EnvoiX11::Envoie(const SDL_Surface* ecran, const SDL_Rect& zone) {
    if (!x_ || !ecran || !Image(ecran)) return false;
    SDL_Rect partie;
    const SDL_Rect entier{0, 0, ecran->w, ecran->h};
    if (!SDL_IntersectRect(&zone, &entier, &partie)) return true;
    x_->envoieImage(x_->affichage, x_->fenetre, x_->gc, &x_->image, partie.x, partie.y, partie.x, partie.y,
                    static_cast<unsigned>(partie.w), static_cast<unsigned>(partie.h));
    x_->vide(x_->affichage);
    ++envois_;
    return true;
}

namespace {
bool erreurLecture = false;
int NoteErreur(Display*, XErrorEvent*) {
    erreurLecture = true;
    return 0;
}
}  // namespace

bool EnvoiX11::ServeurMontre(const SDL_Surface* ecran) {
    if (!x_ || !ecran) return true;
    EtatX& x = *x_;
    // Reading a window that is off the screen in part is an X error, which must not end the program.
    erreurLecture = false;
    const auto precedent = x.gestionnaireErreurs(NoteErreur);
    XImage* lue = x.litImage(x.affichage, x.fenetre, 0, 0, static_cast<unsigned>(ecran->w),
                             static_cast<unsigned>(ecran->h), AllPlanes, ZPixmap);
    x.gestionnaireErreurs(precedent);
    if (!lue || erreurLecture) return false;
    bool pareil = true;
    const unsigned long masque = x.visuel->red_mask | x.visuel->green_mask | x.visuel->blue_mask;
    for (int y = 0; y < ecran->h && pareil; ++y) {
        const auto* ligne =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(ecran->pixels) + y * ecran->pitch);
        for (int px = 0; px < ecran->w; ++px)
            if ((lue->f.get_pixel(lue, px, y) ^ ligne[px]) & masque) {
                pareil = false;
                break;
            }
    }
    lue->f.destroy_image(lue);
    return pareil;
}

}  // namespace plateforme::interne
