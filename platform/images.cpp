// Picture slots and picture files: BMP through SDL, JPEG through libjpeg, all kept in the surface's format.
#include "platform/images.h"

#include <SDL.h>
#include <jpeglib.h>

#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/fichiers.h"
#include "platform/interne.h"
#include "platform/png.h"
#include "platform/prechargement.h"

namespace plateforme {
namespace {

// Larger pictures are refused before anything is allocated for them.
constexpr std::uint64_t PixelsMaximum = 8192ull * 8192ull;

std::array<std::array<interne::Slot, SlotsParCollection>, NbCollections> slots;
std::uint32_t prochaineVersion = 1;

interne::Slot* SlotModifiable(int collection, int indice) {
    if (collection < 0 || collection >= NbCollections || indice < 0 || indice >= SlotsParCollection) return nullptr;
    return &slots[static_cast<std::size_t>(collection)][static_cast<std::size_t>(indice)];
}

// libjpeg ends the process on an error unless told otherwise: jump back to the caller instead.
struct ErreurJpeg {
    jpeg_error_mgr base;
    std::jmp_buf saut;
    char message[JMSG_LENGTH_MAX];
    SDL_Surface* surface;  // being filled, when decoding into a surface
};

[[noreturn]] void SortieJpeg(j_common_ptr info) {
    auto* erreur = reinterpret_cast<ErreurJpeg*>(info->err);
    (*info->err->format_message)(info, erreur->message);
    std::longjmp(erreur->saut, 1);
}

// A warning means damaged data (a truncated file is padded with grey and only warned about):
// such a picture is refused rather than shown half grey.
void MessageJpeg(j_common_ptr info, int niveau) {
    if (niveau < 0) SortieJpeg(info);
}

void PrepareErreur(ErreurJpeg& erreur) {
    jpeg_std_error(&erreur.base);
    erreur.base.error_exit = SortieJpeg;
    erreur.base.emit_message = MessageJpeg;
    erreur.message[0] = '\0';
    erreur.surface = nullptr;
}

bool EstJpeg(const std::vector<std::uint8_t>& o) { return o.size() >= 3 && o[0] == 0xFF && o[1] == 0xD8 && o[2] == 0xFF; }
bool EstBmp(const std::vector<std::uint8_t>& o) { return o.size() >= 2 && o[0] == 'B' && o[1] == 'M'; }

std::uint32_t Lit32(const std::vector<std::uint8_t>& o, std::size_t i) {
    return std::uint32_t{o[i]} | std::uint32_t{o[i + 1]} << 8 | std::uint32_t{o[i + 2]} << 16 | std::uint32_t{o[i + 3]} << 24;
}

// SDL allocates from what the header says: a picture whose pixels start beyond the file, or that
// claims no pixels or more than any picture of ours, is refused before SDL reads it.
const char* EnteteBmpFautive(const std::vector<std::uint8_t>& o) {
    if (o.size() < 26) return "en-tête tronqué";
    if (Lit32(o, 10) >= o.size()) return "données hors du fichier";
    std::int64_t largeur = 0, hauteur = 0;
    if (Lit32(o, 14) == 12) {
        largeur = o[18] | o[19] << 8;
        hauteur = o[20] | o[21] << 8;
    } else {
        largeur = static_cast<std::int32_t>(Lit32(o, 18));
        hauteur = static_cast<std::int32_t>(Lit32(o, 22));
    }
    // A negative height is a picture stored top row first.
    if (largeur <= 0 || hauteur == 0) return "dimensions nulles";
    const std::uint64_t lignes = static_cast<std::uint64_t>(hauteur < 0 ? -hauteur : hauteur);
    if (static_cast<std::uint64_t>(largeur) * lignes > PixelsMaximum) return "trop grand";
    // SDL makes the whole picture before it reads a row: rows that cannot be in the file would have
    // a few hundred bytes take megabytes. Run-length rows are shorter; 2 bytes give 255 pixels at most.
    const bool entete12 = Lit32(o, 14) == 12;
    if (!entete12 && o.size() < 34) return "en-tête tronqué";
    const std::uint64_t bits = entete12 ? (o[24] | o[25] << 8) : (o[28] | o[29] << 8);
    const std::uint32_t compression = entete12 ? 0 : Lit32(o, 30);
    const std::uint64_t disponibles = o.size() - Lit32(o, 10);
    const bool parPlages = compression == 1 || compression == 2;
    const std::uint64_t parLigne = (static_cast<std::uint64_t>(largeur) * bits + 31) / 32 * 4;
    if (parPlages ? static_cast<std::uint64_t>(largeur) * lignes > 128 * disponibles : parLigne * lignes > disponibles)
        return "pixels hors du fichier";
    return nullptr;
}

// Only plain C objects live in this frame, so the jump back from libjpeg skips no destructor.
bool DecodeJpeg(const std::vector<std::uint8_t>& octets, ImageRGB& image, std::string& erreurTexte) {
    jpeg_decompress_struct info {};
    ErreurJpeg erreur {};
    PrepareErreur(erreur);
    info.err = &erreur.base;
    if (setjmp(erreur.saut)) {
        jpeg_destroy_decompress(&info);
        erreurTexte = std::string("JPEG illisible: ") + erreur.message;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, octets.data(), static_cast<unsigned long>(octets.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    if (static_cast<std::uint64_t>(info.image_width) * info.image_height > PixelsMaximum) {
        jpeg_destroy_decompress(&info);
        erreurTexte = "JPEG trop grand";
        return false;
    }
    jpeg_start_decompress(&info);
    if (info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        erreurTexte = "JPEG: espace de couleur non pris en charge";
        return false;
    }
    image.largeur = static_cast<int>(info.output_width);
    image.hauteur = static_cast<int>(info.output_height);
    image.rgb.resize(static_cast<std::size_t>(info.output_width) * info.output_height * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW ligne = image.rgb.data() + static_cast<std::size_t>(info.output_scanline) * info.output_width * 3;
        jpeg_read_scanlines(&info, &ligne, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// The same, straight into a surface of the drawing format: no intermediate copy of a picture
// that may fill the screen. The surface lives in `erreur` (memory, not a register) so that a jump
// back from libjpeg still finds it to free.
SDL_Surface* DecodeJpegSurface(const std::vector<std::uint8_t>& octets, std::string& erreurTexte) {
    jpeg_decompress_struct info {};
    ErreurJpeg erreur {};
    PrepareErreur(erreur);
    info.err = &erreur.base;
    if (setjmp(erreur.saut)) {
        jpeg_destroy_decompress(&info);
        if (erreur.surface) SDL_FreeSurface(erreur.surface);
        erreurTexte = std::string("JPEG illisible: ") + erreur.message;
        return nullptr;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, octets.data(), static_cast<unsigned long>(octets.size()));
    jpeg_read_header(&info, TRUE);
    // XRGB8888 is stored blue, green, red, then the unused byte.
    info.out_color_space = JCS_EXT_BGRX;
    if (static_cast<std::uint64_t>(info.image_width) * info.image_height > PixelsMaximum) {
        jpeg_destroy_decompress(&info);
        erreurTexte = "JPEG trop grand";
        return nullptr;
    }
    jpeg_start_decompress(&info);
    if (info.output_components != 4) {
        jpeg_destroy_decompress(&info);
        erreurTexte = "JPEG: espace de couleur non pris en charge";
        return nullptr;
    }
    erreur.surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(info.output_width),
                                                    static_cast<int>(info.output_height), 32, interne::FormatPixels);
    if (!erreur.surface) {
        jpeg_destroy_decompress(&info);
        erreurTexte = SDL_GetError();
        return nullptr;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW ligne = static_cast<std::uint8_t*>(erreur.surface->pixels) +
                         static_cast<std::size_t>(info.output_scanline) * static_cast<std::size_t>(erreur.surface->pitch);
        jpeg_read_scanlines(&info, &ligne, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return erreur.surface;
}

// Tells, with the size, a file from the one a slot already holds. Eight bytes a step: a hash taken
// a byte at a time cost the start-up more than decoding every card. Each step is invertible, so
// a change in any one word always changes the result.
std::uint64_t Empreinte(const std::vector<std::uint8_t>& octets) {
    std::uint64_t e = 14695981039346656037ull;
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= octets.size(); i += sizeof(std::uint64_t)) {
        std::uint64_t mot = 0;
        std::memcpy(&mot, octets.data() + i, sizeof mot);
        e = (e ^ mot) * 0x9E3779B97F4A7C15ull;
        e ^= e >> 29;
    }
    for (; i < octets.size(); ++i) e = (e ^ octets[i]) * 1099511628211ull;
    return e;
}

// The picture in the surface's format, or nullptr with the reason.
SDL_Surface* DecodeSurface(const std::vector<std::uint8_t>& octets, std::string& erreur) {
    if (EstJpeg(octets)) return DecodeJpegSurface(octets, erreur);
    if (EstBmp(octets)) {
        if (const char* faute = EnteteBmpFautive(octets)) {
            erreur = std::string("BMP illisible: ") + faute;
            return nullptr;
        }
        SDL_RWops* flux = SDL_RWFromConstMem(octets.data(), static_cast<int>(octets.size()));
        SDL_Surface* brute = flux ? SDL_LoadBMP_RW(flux, 1) : nullptr;
        if (!brute) {
            erreur = std::string("BMP illisible: ") + SDL_GetError();
            return nullptr;
        }
        SDL_Surface* surface = interne::ConvertitFormat(brute);
        SDL_FreeSurface(brute);
        if (!surface) erreur = SDL_GetError();
        return surface;
    }
    if (EstPng(octets)) {
        ImageRGB image;
        if (!DecodePng(octets, PixelsMaximum, image, erreur)) return nullptr;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.largeur, image.hauteur, 32, interne::FormatPixels);
        if (!surface) {
            erreur = SDL_GetError();
            return nullptr;
        }
        const std::uint8_t* rgb = image.rgb.data();
        for (int y = 0; y < image.hauteur; ++y) {
            auto* ligne = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < image.largeur; ++x, rgb += 3)
                ligne[x] = 0xFF000000u | std::uint32_t{rgb[0]} << 16 | std::uint32_t{rgb[1]} << 8 | rgb[2];
        }
        return surface;
    }
    erreur = "format d'image inconnu";
    return nullptr;
}

void Ajoute16(std::vector<std::uint8_t>& o, std::uint32_t v) {
    o.push_back(static_cast<std::uint8_t>(v));
    o.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Ajoute32(std::vector<std::uint8_t>& o, std::uint32_t v) {
    Ajoute16(o, v & 0xFFFF);
    Ajoute16(o, v >> 16);
}

bool ImageValide(const ImageRGB& image) {
    return image.largeur > 0 && image.hauteur > 0 &&
           image.rgb.size() == static_cast<std::size_t>(image.largeur) * static_cast<std::size_t>(image.hauteur) * 3;
}

// Compresses into `sortie`; only plain C objects live in this frame (see DecodeJpeg).
bool CompresseJpeg(const ImageRGB& image, int qualite, unsigned char*& sortie, unsigned long& taille) {
    jpeg_compress_struct info {};
    ErreurJpeg erreur {};
    PrepareErreur(erreur);
    info.err = &erreur.base;
    if (setjmp(erreur.saut)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &sortie, &taille);
    info.image_width = static_cast<JDIMENSION>(image.largeur);
    info.image_height = static_cast<JDIMENSION>(image.hauteur);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, qualite < 1 ? 1 : (qualite > 100 ? 100 : qualite), TRUE);
    if (qualite >= 95) {
        // No chroma subsampling: flat key colours then come back (nearly) as they were written.
        for (int c = 0; c < info.num_components; ++c) {
            info.comp_info[c].h_samp_factor = 1;
            info.comp_info[c].v_samp_factor = 1;
        }
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto ligne = const_cast<JSAMPROW>(image.rgb.data() + static_cast<std::size_t>(info.next_scanline) * info.image_width * 3);
        jpeg_write_scanlines(&info, &ligne, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

namespace interne {

const Slot* SlotImage(int collection, int indice) { return SlotModifiable(collection, indice); }
Slot* SlotEcrivable(int collection, int indice) { return SlotModifiable(collection, indice); }

FichierDecode DecodeFichier(const std::string& cheminJeu) {
    FichierDecode d;
    const auto octets = LitOctets(cheminJeu);
    if (!octets) {
        d.erreur = "fichier absent ou illisible";
        return d;
    }
    d.empreinte = Empreinte(*octets);
    d.taille = octets->size();
    d.surface = DecodeSurface(*octets, d.erreur);
    return d;
}

SDL_Surface* ConvertitFormat(SDL_Surface* source) {
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(source, FormatPixels, 0);
    if (surface) SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    return surface;
}

}  // namespace interne

bool ChargeImage(int collection, int indice, const std::string& cheminJeu, std::string& erreur) {
    interne::Slot* slot = SlotModifiable(collection, indice);
    if (!slot) {
        erreur = "emplacement d'image hors limite";
        return false;
    }
    const auto memeFichier = [slot](const interne::FichierDecode& d) {
        return slot->image && slot->empreinte == d.empreinte && slot->taille == d.taille;
    };
    interne::FichierDecode d;
    if (std::optional<interne::FichierDecode> prechargee = interne::PrendFichierPrecharge(cheminJeu)) {
        d = std::move(*prechargee);
    } else {
        const auto octets = LitOctets(cheminJeu);
        if (!octets) {
            erreur = "fichier absent ou illisible";
            return false;
        }
        d.empreinte = Empreinte(*octets);
        d.taille = octets->size();
        if (memeFichier(d)) return true;
        d.surface = DecodeSurface(*octets, d.erreur);
    }
    if (!d.surface) {
        erreur = d.erreur;
        return false;
    }
    if (memeFichier(d)) {
        SDL_FreeSurface(d.surface);
        return true;
    }
    SDL_SetSurfaceBlendMode(d.surface, SDL_BLENDMODE_NONE);
    if (slot->image) SDL_FreeSurface(slot->image);
    slot->image = d.surface;
    slot->empreinte = d.empreinte;
    slot->taille = d.taille;
    interne::OublieVariantes(*slot);
    slot->version = prochaineVersion++;
    return true;
}

void DefinirTransparence(int collection, int indice, bool transparente, Couleur cle) {
    interne::Slot* slot = SlotModifiable(collection, indice);
    if (!slot) return;
    const std::uint32_t valeur = (std::uint32_t{cle.r} << 16) | (std::uint32_t{cle.g} << 8) | cle.b;
    if (slot->transparente == transparente && slot->cle == valeur) return;
    slot->transparente = transparente;
    slot->cle = valeur;
    interne::OublieVariantes(*slot);
    slot->version = prochaineVersion++;
}

bool ImageChargee(int collection, int indice) {
    const interne::Slot* slot = SlotModifiable(collection, indice);
    return slot && slot->image;
}

int LargeurImage(int collection, int indice) {
    const interne::Slot* slot = SlotModifiable(collection, indice);
    return slot && slot->image ? slot->image->w : 0;
}

int HauteurImage(int collection, int indice) {
    const interne::Slot* slot = SlotModifiable(collection, indice);
    return slot && slot->image ? slot->image->h : 0;
}

void ViderImages() {
    OublieImagesPrechargees();
    for (auto& collection : slots)
        for (auto& slot : collection) {
            if (slot.image) SDL_FreeSurface(slot.image);
            slot = interne::Slot{};
            slot.version = prochaineVersion++;
        }
}

bool LitImage(const std::string& cheminJeu, ImageRGB& image, std::string& erreur) {
    const auto octets = LitOctets(cheminJeu);
    if (!octets) {
        erreur = "fichier absent ou illisible";
        return false;
    }
    if (EstJpeg(*octets) || EstPng(*octets)) {
        ImageRGB lue;
        if (EstJpeg(*octets) ? !DecodeJpeg(*octets, lue, erreur) : !DecodePng(*octets, PixelsMaximum, lue, erreur))
            return false;
        image = std::move(lue);
        return true;
    }
    SDL_Surface* surface = DecodeSurface(*octets, erreur);
    if (!surface) return false;
    image.largeur = surface->w;
    image.hauteur = surface->h;
    image.rgb.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 3);
    std::uint8_t* sortie = image.rgb.data();
    for (int y = 0; y < surface->h; ++y) {
        const auto* ligne = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            *sortie++ = static_cast<std::uint8_t>(ligne[x] >> 16);
            *sortie++ = static_cast<std::uint8_t>(ligne[x] >> 8);
            *sortie++ = static_cast<std::uint8_t>(ligne[x]);
        }
    }
    SDL_FreeSurface(surface);
    return true;
}

bool EcritBmp(const std::string& cheminJeu, const ImageRGB& image) {
    if (!ImageValide(image)) return false;
    const auto largeur = static_cast<std::uint32_t>(image.largeur);
    const auto hauteur = static_cast<std::uint32_t>(image.hauteur);
    const std::uint32_t pas = (largeur * 3 + 3) & ~3u;
    const std::uint32_t tailleImage = pas * hauteur;
    std::vector<std::uint8_t> o;
    o.reserve(54 + tailleImage);
    o.push_back('B');
    o.push_back('M');
    Ajoute32(o, 54 + tailleImage);
    Ajoute32(o, 0);
    Ajoute32(o, 54);
    Ajoute32(o, 40);
    Ajoute32(o, largeur);
    Ajoute32(o, hauteur);  // positive: rows stored bottom to top
    Ajoute16(o, 1);
    Ajoute16(o, 24);
    Ajoute32(o, 0);
    Ajoute32(o, tailleImage);
    Ajoute32(o, 2835);
    Ajoute32(o, 2835);
    Ajoute32(o, 0);
    Ajoute32(o, 0);
    for (std::uint32_t y = hauteur; y-- > 0;) {
        const std::uint8_t* ligne = image.rgb.data() + static_cast<std::size_t>(y) * largeur * 3;
        for (std::uint32_t x = 0; x < largeur; ++x) {
            o.push_back(ligne[x * 3 + 2]);
            o.push_back(ligne[x * 3 + 1]);
            o.push_back(ligne[x * 3]);
        }
        for (std::uint32_t k = largeur * 3; k < pas; ++k) o.push_back(0);
    }
    return EcritOctets(cheminJeu, o);
}

bool EcritJpeg(const std::string& cheminJeu, const ImageRGB& image, int qualite) {
    if (!ImageValide(image)) return false;
    unsigned char* sortie = nullptr;
    unsigned long taille = 0;
    const bool reussi = CompresseJpeg(image, qualite, sortie, taille);
    std::vector<std::uint8_t> octets;
    if (reussi && sortie) octets.assign(sortie, sortie + taille);
    std::free(sortie);
    return reussi && EcritOctets(cheminJeu, octets);
}

}  // namespace plateforme
