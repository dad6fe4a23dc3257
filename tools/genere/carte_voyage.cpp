// The travel map picture: the countries of the travel list drawn on their 50-pixel cells, with coasts,
// straits between landmasses, borders, names, a compass rose and a cartouche.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "platform/encodage.h"
#include "platform/ini.h"
#include "tools/genere/generation.h"

namespace genere {

namespace {

// The canvas is 1244 by 700 pixels. The 14 by 8 grid of 50-pixel cells covers x 50 to 750 and y
// 100 to 500, so the east-land rectangles in Cote_ start right at the grid's right edge (50 + 50 ×
// 14 = 750).
constexpr int L = 1244, H = 700;
constexpr int Colonnes = 14, Rangees = 8, Cote = 50, X0 = 50, Y0 = 100;

// Cells are listed in reading order, row by row, because LitGrille scans y outside x. teinte
// indexes Teintes, 0 to 5.
struct Pays {
    std::string nom;  // UTF-8
    std::vector<std::pair<int, int>> cases;
    int teinte = 0;
};

// Landmasses that the sea separates from the mainland; any other country belongs to the mainland.
int Terre(const std::string& nom) {
    // Keys are UTF-8, matching the names LitGrille converts. Countries sharing a number share a
    // landmass, so Écosse, Angleterre and Pays de Galles (all 3) meet at borders rather than
    // straits.
    static const std::map<std::string, int> terres = {
        {"Islande", 1},  {"Irlande", 2},        {"Écosse", 3}, {"Angleterre", 3}, {"Pays de Galles", 3},
        {"Norvège", 4},  {"Suède", 4},          {"Corse", 5},  {"Baléares", 6},   {"Sicile", 7},
        {"Malte", 8},    {"Chypre", 9},         {"Algérie", 10}, {"Tunisie", 10},
    };
    // Any unlisted name gives 0, so two mainland countries compare equal and never get a strait
    // between them.
    const auto it = terres.find(nom);
    return it == terres.end() ? 0 : it->second;
}

const Rgb Teintes[6] = {Hex(0xead7a6), Hex(0xcfdfa4), Hex(0xecc4b0), Hex(0xc6d8e2), Hex(0xeedf96), Hex(0xd9c6e0)};

// Both arrays are indexed [column][row]. pays holds each cell's index into liste. Cells no entry
// reaches keep an empty name and are grouped as one list entry.
struct Grille {
    std::string nom[Colonnes][Rangees];
    int pays[Colonnes][Rangees];
    std::vector<Pays> liste;
    std::string est;  // the land east of the map (entry with column 14)
};

// Entries outside the grid are dropped, except column 14 row 5, which names the land east of the
// map. When two entries give the same cell, the later one wins.
Grille LitGrille(const std::string& fichier) {
    Grille g;
    plateforme::FichierIni ini(plateforme::Utf8VersCp1252(fichier));
    for (int n = 0; n <= 112; ++n) {
        const std::string k = std::to_string(n);
        const std::string nom = plateforme::Cp1252VersUtf8(ini.LitChaine("PAYS", "nom" + k, "AUCUN"));
        const int x = ini.LitEntier("PAYS", "x" + k, 0), y = ini.LitEntier("PAYS", "y" + k, 0);
        if (x >= 0 && x < Colonnes && y >= 0 && y < Rangees) g.nom[x][y] = nom;
        else if (x == Colonnes && y == 5) g.est = nom;
    }
    // Countries are numbered by their first cell in reading order, so the country at cell (0,0) is
    // always number 0.
    std::map<std::string, int> index;
    for (int y = 0; y < Rangees; ++y)
        for (int x = 0; x < Colonnes; ++x) {
            const std::string& nom = g.nom[x][y];
            if (!index.count(nom)) {
                index[nom] = static_cast<int>(g.liste.size());
                g.liste.push_back({nom, {}, 0});
            }
            g.pays[x][y] = index[nom];
            g.liste[static_cast<size_t>(index[nom])].cases.push_back({x, y});
        }
    // Neighbouring countries get different tints (greedy colouring in reading order).
    for (size_t p = 0; p < g.liste.size(); ++p) {
        // Only neighbours with a lower index already have a tint. Cells of the same country give q
        // == p and are not counted.
        std::set<int> prises;
        for (auto [x, y] : g.liste[p].cases)
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= Colonnes || ny >= Rangees) continue;
                const int q = g.pays[nx][ny];
                if (q < static_cast<int>(p)) prises.insert(g.liste[static_cast<size_t>(q)].teinte);
            }
        // The starting tint is (p × 7) mod 6, which equals p mod 6; for p = 8 it is 2. It then
        // steps up until it finds a tint no earlier neighbour uses. If all six are taken, six
        // steps bring t back to its start.
        int t = static_cast<int>((p * 7) % 6);
        for (int essai = 0; essai < 6 && prises.count(t); ++essai) t = (t + 1) % 6;
        g.liste[p].teinte = t;
    }
    return g;
}

struct Bord {
    Point a, b;
};

// The point is projected onto the segment with t clamped to 0..1, so past either end the distance
// is to that endpoint. For (0,0)-(50,0) and the point (60,10): t = 60/50 clamps to 1, giving
// hypot(10, 10) ≈ 14.1.
float DistanceSegment(float px, float py, Point a, Point b) {
    const float ex = b.x - a.x, ey = b.y - a.y, wx = px - a.x, wy = py - a.y;
    const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.f, 1.f);
    return std::hypot(wx - ex * t, wy - ey * t);
}

// Cell edges between two different countries, split by whether the sea runs along them.
void Bords(const Grille& g, std::vector<Bord>& detroits, std::vector<Bord>& frontieres) {
    // Each neighbouring pair is visited once, because only the cells to the right and below are
    // checked.
    for (int y = 0; y < Rangees; ++y)
        for (int x = 0; x < Colonnes; ++x)
            for (auto [dx, dy] : {std::pair{1, 0}, {0, 1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= Colonnes || ny >= Rangees) continue;
                const int p = g.pays[x][y], q = g.pays[nx][ny];
                if (p == q) continue;
                // The edge is the left or top side of the neighbour cell. For x = 2, y = 1 with
                // the right neighbour, it runs from (200,150) to (200,200).
                const float ex = static_cast<float>(X0 + Cote * nx), ey = static_cast<float>(Y0 + Cote * ny);
                const Bord bord = dx ? Bord{{ex, ey}, {ex, ey + Cote}} : Bord{{ex, ey}, {ex + Cote, ey}};
                const bool mer = Terre(g.liste[static_cast<size_t>(p)].nom) != Terre(g.liste[static_cast<size_t>(q)].nom);
                (mer ? detroits : frontieres).push_back(bord);
            }
}

// Outside the rectangle this is the distance to it; inside it is minus the distance to the nearest
// side. For the box 0..10 × 0..10, (3,5) gives −3 and (13,14) gives hypot(3, 4) = 5.
float DistanceRect(float x, float y, float x0, float y0, float x1, float y1) {
    const float dx = std::max({x0 - x, 0.f, x - x1}), dy = std::max({y0 - y, 0.f, y - y1});
    const float dedans = std::min({x - x0, x1 - x, y - y0, y1 - y});
    return (dx > 0 || dy > 0) ? std::hypot(dx, dy) : -dedans;
}

// Signed distance to the coast, negative on land: the mainland around the grid (with the land east of
// it) and the straits along the cell edges between landmasses.
float Cote_(float x, float y, const std::vector<Bord>& detroits) {
    const float n = BruitFractal(x / 60, y / 60, 4, 41);
    // Taking the minimum of distances gives the union: the grid plus the two rectangles of land
    // east of it.
    float grille = std::min(DistanceRect(x, y, X0, Y0, X0 + Cote * Colonnes, Y0 + Cote * Rangees),
                            DistanceRect(x, y, 750, 110, 790, 330));
    grille = std::min(grille, DistanceRect(x, y, 750, 340, 800, 400));
    // Subtracting 3 + 30n pushes the coast out beyond the rectangles by a noisy margin.
    const float terre = grille - (3 + 30 * n);
    // The point is shifted by noise before it is measured against the straits, so the channels
    // wind instead of following the straight cell edges.
    const float hx = x + 16 * (BruitFractal(x / 45, y / 45, 3, 43) - 0.5f);
    const float hy = y + 16 * (BruitFractal(x / 45, y / 45, 3, 44) - 0.5f);
    float mer = 1e9f;
    for (const Bord& b : detroits) mer = std::min(mer, DistanceSegment(hx, hy, b.a, b.b));
    const float largeur = 6.5f + 5 * (BruitFractal(x / 25, y / 25, 2, 45) - 0.5f);
    // A point is sea if it lies outside the land or within largeur of a strait. Deep inland (terre
    // = −100) but 2 pixels from a strait with largeur 6.5, the result is 4.5, which is sea.
    return std::max(terre, largeur - mer);
}

void Rose(Toile& t, float cx, float cy, float r) {
    Remplit(t, Contour(Cercle(cx, cy, r * 0.78f), 1.5f), Hex(0x5a3a20));
    Remplit(t, Contour(Cercle(cx, cy, r * 0.70f), 0.8f), Hex(0x5a3a20));
    // Even k draws the long dark-red points of length r, odd k the short ones at 0.55r. Each point
    // is two triangles in light and dark halves.
    for (int k = 0; k < 8; ++k) {
        const float a = Pi / 4 * static_cast<float>(k) - Pi / 2;
        const float lg = k % 2 ? r * 0.55f : r;
        const float la = k % 2 ? r * 0.1f : r * 0.15f;
        const Point bout{cx + lg * std::cos(a), cy + lg * std::sin(a)};
        const Point g{cx + la * std::cos(a - Pi / 2), cy + la * std::sin(a - Pi / 2)};
        const Point d{cx + la * std::cos(a + Pi / 2), cy + la * std::sin(a + Pi / 2)};
        Remplit(t, Polygone({{cx, cy}, g, bout}), k % 2 ? Hex(0xb89a6a) : Hex(0x7a2a20));
        Remplit(t, Polygone({{cx, cy}, bout, d}), k % 2 ? Hex(0xe8d8b0) : Hex(0xe8c890));
    }
    Remplit(t, Cercle(cx, cy, 4), Hex(0x5a3a20));
    const char* points[4] = {"N", "E", "S", "O"};
    for (int k = 0; k < 4; ++k) {
        // The angle starts at −π/2 and y grows downward, so k = 1 lands at angle 0, on the right:
        // N, E, S, O go clockwise.
        const float a = Pi / 2 * static_cast<float>(k) - Pi / 2;
        TexteCentre(t, Fonte::Serif, 16, true, points[k], cx + (r + 14) * std::cos(a), cy + (r + 14) * std::sin(a),
                    Uni(Hex(0x3a2410)));
    }
}

void Etiquette(Toile& t, const std::string& texte, float cx, float cy, int taille, float largeurMax) {
    std::vector<std::string> lignes{texte};
    Masque essai = Rogne(Texte(Fonte::Serif, taille, true, texte));
    // A label too wide for largeurMax is split at its last space or hyphen, and the hyphen stays
    // on the first line. "Pays de Galles" becomes "Pays de" and "Galles".
    const size_t coupure = texte.find_last_of(" -");
    if (static_cast<float>(essai.largeur) > largeurMax && coupure != std::string::npos)
        lignes = {texte.substr(0, coupure + (texte[coupure] == '-' ? 1 : 0)), texte.substr(coupure + 1)};
    const float pas = static_cast<float>(taille) + 2;
    // Lines are centred on cy: two lines at size 10 have a pitch of 12, so the first sits at cy −
    // 6.
    float y = cy - pas * static_cast<float>(lignes.size() - 1) / 2;
    for (const std::string& l : lignes) {
        Masque m = Rogne(Texte(Fonte::Serif, taille, true, l));
        // A line still too wide is squeezed horizontally to exactly largeurMax.
        if (static_cast<float>(m.largeur) > largeurMax) m = Etire(m, largeurMax / static_cast<float>(m.largeur), 1);
        const float x = cx - static_cast<float>(m.largeur) / 2, yy = y - static_cast<float>(m.hauteur) / 2;
        // A grown, blurred copy of the text is painted in a pale tone, offset by 2 pixels, as a
        // halo under the letters.
        PeinsMasque(t, Flou(Grossit(m, 1), 1), x - 2, yy - 2, Hex(0xfbf4e0), 0.85f);
        PeinsMasque(t, m, x, yy, Hex(0x4a2a14));
        y += pas;
    }
}

}  // namespace

void GenereCarteVoyage(Sortie& sortie, const std::string& fichierPays) {
    const Grille g = LitGrille(fichierPays);
    std::vector<Bord> detroits, frontieres;
    Bords(g, detroits, frontieres);
    // The land east of the map continues the countries of the last column; it is named only when it
    // is not one of them.
    bool estNomme = false;
    // estNomme is true when the land east of the map bears the name of some country already on the
    // grid.
    for (const Pays& p : g.liste) estNomme = estNomme || p.nom == g.est;
    Toile t(L, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < L; ++x) {
            const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
            // s is positive at sea and negative on land; its size is the distance to the coast.
            const float s = Cote_(fx, fy, detroits);
            const float papier = BruitFractal(fx / 90, fy / 90, 4, 47) - 0.5f;
            Rgb c;
            if (s > 0) {
                // The sea darkens with distance from the coast, reaching the deep colour at 90
                // pixels out.
                const float profond = std::min(1.f, s / 90);
                c = Melange(Hex(0x9cc8d8), Hex(0x4e86a8), profond);
                // Wave lines form where s mod 7 is below 1.1, between 4 and 26 pixels offshore,
                // fading as they move out.
                if (s > 4 && s < 26 && std::fmod(s, 7.f) < 1.1f) c = Melange(c, Hex(0xe4f2f4), 0.55f * (1 - s / 26));
            } else {
                // Country under the (slightly wavy) point.
                const float wx = fx + 9 * (BruitFractal(fx / 40, fy / 40, 3, 48) - 0.5f);
                const float wy = fy + 9 * (BruitFractal(fx / 40, fy / 40, 3, 49) - 0.5f);
                // Clamping lets land drawn beyond the grid take the colour of the nearest edge
                // cell's country.
                const int cx = std::clamp(static_cast<int>(std::floor((wx - X0) / Cote)), 0, Colonnes - 1);
                const int cy = std::clamp(static_cast<int>(std::floor((wy - Y0) / Cote)), 0, Rangees - 1);
                const float horsGrille = DistanceRect(fx, fy, X0, Y0, X0 + Cote * Colonnes, Y0 + Cote * Rangees);
                // More than 45 pixels off the grid, the land gets a neutral tone instead of a
                // country tint.
                c = horsGrille > 45 ? Hex(0xd8ccb0) : Teintes[g.liste[static_cast<size_t>(g.pays[cx][cy])].teinte];
                float frontiere = 1e9f;
                for (const Bord& b : frontieres) frontiere = std::min(frontiere, DistanceSegment(wx, wy, b.a, b.b));
                if (frontiere < 4) c = Assombrit(c, 0.06f * (1 - frontiere / 4));
                const float pointille = std::fmod(wx + wy, 9.f);
                // (wx + wy) mod 9 gives diagonal dashes along borders: 5.5 pixels inked, then 3.5
                // pixels blank.
                if (frontiere < 0.9f && pointille < 5.5f) c = Hex(0x8a4a3a);
                // Within 5 pixels of the shore the land darkens linearly: by 0.12 at s = 0,
                // falling to 0 at s = −5.
                if (s > -5) c = Assombrit(c, 0.12f * (1 + s / 5));
            }
            c = Eclaircit(c, 0.1f * papier);
            t.Fixe(x, y, c, 1);
            // The coastline is inked where |s| < 1.1, strongest at s = 0.
            if (std::abs(s) < 1.1f) t.Peins(x, y, Hex(0x4a3020), 1 - std::abs(s) / 1.1f);
        }
    // Country names, each once, on the cell nearest its centre.
    for (const Pays& p : g.liste) {
        float sx = 0, sy = 0;
        for (auto [x, y] : p.cases) sx += static_cast<float>(x), sy += static_cast<float>(y);
        sx /= static_cast<float>(p.cases.size()), sy /= static_cast<float>(p.cases.size());
        auto meilleure = p.cases.front();
        float dmin = 1e9f;
        for (auto c : p.cases) {
            const float d = std::hypot(static_cast<float>(c.first) - sx, static_cast<float>(c.second) - sy);
            if (d < dmin) dmin = d, meilleure = c;
        }
        // A wide country whose centre lies between two cells keeps its label there; so does a pair.
        const bool paire = p.cases.size() == 2 && p.cases[0].second == p.cases[1].second;
        // Three cells in a row at (2,3), (3,3) and (4,3) give a centroid of (3,3) with dmin 0, so
        // the label goes at the centroid.
        const bool centre = (dmin < 0.6f && p.cases.size() > 2) || paire;
        const float lx = centre ? sx : static_cast<float>(meilleure.first);
        const float ly = centre ? sy : static_cast<float>(meilleure.second);
        // The label may span two cells when the chosen cell has a horizontal neighbour of the same
        // country.
        int largeurCases = paire ? 2 : 1;
        for (auto c : p.cases)
            if (c.second == meilleure.second && c.first != meilleure.first && std::abs(c.first - meilleure.first) == 1) largeurCases = 2;
        Etiquette(t, p.nom, X0 + Cote * (lx + 0.5f), Y0 + Cote * (ly + 0.5f), p.cases.size() > 3 ? 12 : 10,
                  static_cast<float>(Cote * largeurCases - 4));
    }
    // The east label goes inside the rectangle x 750..800, y 340..400 that Cote_ adds as land.
    if (!g.est.empty() && !estNomme) Etiquette(t, g.est, 775, 375, 10, 46);
    // Cartouche and compass rose in the open sea.
    const Forme cartouche = RectangleArrondi(860, 80, 1220, 170, 10);
    // The cartouche gets a drop shadow first, so the parchment fill and the frame cover it.
    Ombre(t, cartouche, 4, 6, 6, {0, 0, 0}, 0.35f);
    Remplit(t, cartouche, DegradeVertical(80, Hex(0xfbf2d8), 170, Hex(0xe8d8b0)));
    Remplit(t, Contour(Dilate(cartouche, -3), 1.5f), Hex(0x7a4a28));
    TexteCentre(t, Fonte::Serif, 24, true, "Carte des voyages", 1040, 112, Uni(Hex(0x4a2a14)));
    TexteCentre(t, Fonte::Sans, 11, false, "De pays en pays, une réussite à chaque étape", 1040, 146, Uni(Hex(0x6a4a30)));
    Rose(t, 1040, 320, 80);
    const Forme legende = RectangleArrondi(860, 450, 1220, 530, 8);
    Remplit(t, legende, Hex(0xf4ead0), 0.85f);
    Remplit(t, Contour(legende, 1.2f), Hex(0x7a4a28));
    TexteCentre(t, Fonte::Sans, 12, false, "Cliquez sur un pays voisin pour y aller.", 1040, 474, Uni(Hex(0x3a2410)));
    TexteCentre(t, Fonte::Sans, 12, false, "Chaque étape coûte, chaque victoire rapporte.", 1040, 504, Uni(Hex(0x3a2410)));
    sortie.Jpeg("bitmaps/background/0000.jpg", t, 92);
}

}  // namespace genere
