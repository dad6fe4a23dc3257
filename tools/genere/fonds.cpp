// Table backgrounds (felts, woods, stone, velvet) and the title picture.
#include <cmath>
#include <string>

#include "tools/genere/enseignes.h"
#include "tools/genere/generation.h"

namespace genere {

namespace {

constexpr int L = 1244, H = 700;
using Matiere = std::function<Rgb(float, float)>;

float Frac(float v) { return v - std::floor(v); }

// Darker towards the edges, as under a lamp.
float Vignette(float x, float y, float force) {
    const float dx = (x - L / 2.f) / (L * 0.62f), dy = (y - H / 2.f) / (H * 0.75f);
    return 1 - force * std::min(1.f, dx * dx + dy * dy);
}

Toile Table(const Matiere& matiere, float vignette) {
    Toile t(L, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < L; ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            const Rgb c = matiere(fx, fy);
            const float v = Vignette(fx, fy, vignette);
            t.Fixe(x, y, {c.r * v, c.g * v, c.b * v}, 1);
        }
    return t;
}

Matiere Feutre(Rgb base, std::uint32_t graine) {
    return [=](float x, float y) {
        const float nuage = BruitFractal(x / 180, y / 180, 3, graine) - 0.5f;
        const float fibre = Hache(static_cast<int>(x), static_cast<int>(y), graine) - 0.5f;
        const float brin = BruitFractal(x / 2.5f, y / 7, 2, graine + 9) - 0.5f;
        const float k = 1 + 0.16f * nuage + 0.07f * fibre + 0.06f * brin;
        return Rgb{base.r * k, base.g * k, base.b * k};
    };
}

Matiere Bois(Rgb clair, Rgb sombre, float largeurLame, std::uint32_t graine) {
    return [=](float x, float y) {
        const int lame = static_cast<int>(std::floor(y / largeurLame));
        const float decalage = Hache(lame, 0, graine) * 900;
        const float u = x + decalage, v = y - static_cast<float>(lame) * largeurLame;
        const float veine = std::sin((v * 0.22f + 7 * BruitFractal(u / 260, v / 40, 3, graine + static_cast<std::uint32_t>(lame))) * 2.2f);
        const float fil = BruitFractal(u / 60, v / 1.6f, 2, graine + 3);
        Rgb c = Melange(clair, sombre, 0.5f + 0.28f * veine + 0.35f * (fil - 0.5f));
        c = Assombrit(c, 0.12f * Hache(lame, 1, graine));
        if (v < 2.0f || v > largeurLame - 1.0f) c = Assombrit(c, 0.45f);
        // Board ends at staggered places.
        const float fin = Frac((u + static_cast<float>(lame % 3) * 170) / 620) * 620;
        if (fin < 1.6f) c = Assombrit(c, 0.4f);
        return c;
    };
}

Matiere Marbre(Rgb fond, Rgb veine, std::uint32_t graine) {
    return [=](float x, float y) {
        const float n = BruitFractal(x / 320, y / 320, 4, graine);
        const float v = std::abs(std::sin((x * 0.6f + y) / 120 + 5 * n));
        const float fine = std::abs(std::sin((x - y * 0.4f) / 50 + 6 * BruitFractal(x / 180, y / 180, 4, graine + 5)));
        Rgb c = Melange(fond, Eclaircit(fond, 0.12f), BruitFractal(x / 40, y / 40, 3, graine + 2));
        c = Melange(c, veine, std::pow(1 - v, 14.f) * 0.85f);
        c = Melange(c, veine, std::pow(1 - fine, 30.f) * 0.5f);
        return c;
    };
}

Matiere Ardoise(std::uint32_t graine) {
    return [=](float x, float y) {
        const float strate = BruitFractal(x / 500, y / 30, 4, graine);
        const float grain = Hache(static_cast<int>(x), static_cast<int>(y), graine) - 0.5f;
        Rgb c = Melange(Hex(0x2c3640), Hex(0x44525e), strate);
        return Eclaircit(c, 0.04f * grain + 0.02f);
    };
}

Matiere Velours(Rgb base, std::uint32_t graine) {
    return [=](float x, float y) {
        const float reflet = 0.5f + 0.5f * std::sin(x / 260 + 2.5f * BruitFractal(x / 300, y / 300, 3, graine));
        const float fibre = Hache(static_cast<int>(x), static_cast<int>(y), graine) - 0.5f;
        return Eclaircit(Assombrit(base, 0.25f * (1 - reflet)), 0.1f * reflet + 0.03f * fibre);
    };
}

Matiere Lin(Rgb base, std::uint32_t graine) {
    return [=](float x, float y) {
        const float trame = 0.5f + 0.5f * std::sin(x * 2.1f) * std::sin(y * 2.1f);
        const float fil = BruitFractal(x / 1.5f, y / 30, 2, graine) + BruitFractal(x / 30, y / 1.5f, 2, graine + 1);
        const float nuage = BruitFractal(x / 200, y / 200, 3, graine + 2);
        const float k = 0.9f + 0.06f * trame + 0.08f * (fil - 1) + 0.1f * (nuage - 0.5f);
        return Rgb{base.r * k, base.g * k, base.b * k};
    };
}

Toile Titre() {
    Toile t = Table(Feutre(Hex(0x1c5a34), 77), 0.55f);
    // A warm glow behind the name.
    Ombre(t, Ellipse(622, 210, 420, 130), 0, 0, 120, Hex(0x4a9a60), 0.45f);
    // Fan of cards below the name.
    const int eventail[7] = {1, 24, 38, 52, 14, 11, 27};
    for (int k = 0; k < 7; ++k) {
        const float a = 0.16f * (static_cast<float>(k) - 3);
        const Toile carte = DessineCarte(1, eventail[k], 2.2f);
        const float px = 622 + 560 * std::sin(a), py = 980 - 560 * std::cos(a);
        Toile ombre = carte;
        ombre.Attenue(0.35f);
        ComposeTransforme(t, ombre, px + 8, py + 10, a, 1);
        ComposeTransforme(t, carte, px, py, a, 1);
    }
    // The name, slanted, gilded, with a dark outline and a soft shadow.
    Masque nom = Penche(Rogne(Texte(Fonte::Serif, 124, true, "Valmorette")), 0.18f);
    const float x = 622 - static_cast<float>(nom.largeur) / 2, y = 150 - static_cast<float>(nom.hauteur) / 2;
    const Masque contour = Grossit(nom, 4);
    PeinsMasque(t, Flou(contour, 8), x - 12 + 8, y - 12 + 12, Rgb{0, 0, 0}, 0.6f);
    PeinsMasque(t, contour, x - 4, y - 4, Hex(0x2a1806));
    PeinsMasque(t, nom, x, y, [&](float px, float py) {
        const float u = (py - y) / static_cast<float>(nom.hauteur);
        Rgb c = Melange(Hex(0xfff4c0), Hex(0xd89a28), u);
        if (std::abs(u - 0.45f) < 0.04f) c = Eclaircit(c, 0.3f);
        return Eclaircit(c, 0.08f * std::sin(px / 23));
    });
    const Masque sousTitre = Rogne(Texte(Fonte::Serif, 30, true, "Réussites et patiences"));
    const float demi = static_cast<float>(sousTitre.largeur) / 2;
    PeinsMasque(t, sousTitre, 622 - demi, 268 - static_cast<float>(sousTitre.hauteur) / 2, Hex(0xf6ecd0));
    const float places[4] = {-demi - 52, -demi - 24, demi + 24, demi + 52};
    for (int k = 0; k < 4; ++k)
        Remplit(t, Symbole(k + 1, 622 + places[k], 268, 20), EnseigneRouge(k + 1) ? Hex(0xe04040) : Hex(0xf6ecd0));
    return t;
}

}  // namespace

void GenereFonds(Sortie& sortie) {
    const std::string dossier = "bitmaps/background/";
    sortie.Jpeg(dossier + "00000.jpg", Titre(), 92);
    struct Fond {
        const char* nom;
        Matiere matiere;
        float vignette;
    };
    const Fond fonds[] = {
        {"01 Tapis bleu", Feutre(Hex(0x1e4a7c), 11), 0.45f},
        {"02 Tapis bordeaux", Feutre(Hex(0x6e1a26), 12), 0.45f},
        {"03 Bois de noyer", Bois(Hex(0x7a4c2a), Hex(0x3e2412), 118, 13), 0.4f},
        {"04 Tapis vert", Feutre(Hex(0x1f6e3c), 14), 0.45f},
        {"05 Marbre noir", Marbre(Hex(0x24262a), Hex(0xd8d4cc), 15), 0.35f},
        {"06 Tapis émeraude", Feutre(Hex(0x0f7a62), 16), 0.45f},
        {"07 Chêne clair", Bois(Hex(0xb88a58), Hex(0x8a5e34), 96, 17), 0.35f},
        {"08 Velours pourpre", Velours(Hex(0x4a1e5e), 18), 0.45f},
        {"09 Ardoise", Ardoise(19), 0.35f},
        {"10 Lin naturel", Lin(Hex(0xb8a682), 20), 0.4f},
    };
    for (const Fond& f : fonds) sortie.Jpeg(dossier + f.nom + ".jpg", Table(f.matiere, f.vignette), 92);
}

}  // namespace genere
