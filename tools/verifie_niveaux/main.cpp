// Checks every level of the library and proves each one winnable by playing it with the game's rules.
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/solveur.h"
#include "tools/verifie_niveaux/validation.h"

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage : valmorette_verifie_niveaux [--source] [--graines N] [--noeuds N] [--sans-jeu] [--detail] [--jeu NOM] DOSSIER\n"
                 "  DOSSIER    dossier qui tient bin/ et txt/ (le dossier de construction, ou data/ avec --source)\n"
                 "  --source   les sources : pas de copie dans « Tous les jeux »\n"
                 "  --graines  donnes jouées par jeu (5)\n"
                 "  --noeuds   tables examinées au plus par donne (20000)\n"
                 "  --sans-jeu vérifie les fichiers sans jouer\n"
                 "  --detail   le résultat de chaque donne\n"
                 "  --jeu      ne joue que ce jeu\n");
}

// Left-aligned in `largeur` characters; the names are UTF-8, so bytes are not characters.
std::string Colonne(const std::string& texte, std::size_t largeur) {
    std::size_t caracteres = 0;
    for (unsigned char c : texte) caracteres += (c & 0xC0) != 0x80 ? 1 : 0;
    return texte + std::string(caracteres < largeur ? largeur - caracteres : 0, ' ');
}

}  // namespace

int main(int argc, char** argv) {
    bool source = false, jouer = true, detail = false;
    int graines = 5;
    std::string seul, dossier;
    solveur::Bornes bornes;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool suite = i + 1 < argc;
        if (a == "--source")
            source = true;
        else if (a == "--sans-jeu")
            jouer = false;
        else if (a == "--detail")
            detail = true;
        else if (a == "--graines" && suite)
            graines = std::atoi(argv[++i]);
        else if (a == "--noeuds" && suite)
            bornes.noeudsMax = std::atol(argv[++i]);
        else if (a == "--jeu" && suite)
            seul = argv[++i];
        else if (!a.empty() && a[0] != '-' && dossier.empty())
            dossier = a;
        else {
            Usage();
            return 2;
        }
    }
    if (dossier.empty() || graines < 1 || bornes.noeudsMax < 1) {
        Usage();
        return 2;
    }

    const verification::Bibliotheque b = verification::ValideBibliotheque(dossier, source);
    int fautes = static_cast<int>(b.erreurs.size());
    for (const auto& e : b.erreurs) std::printf("ERREUR %s\n", e.Texte().c_str());

    std::vector<std::string> sains;
    for (const std::string& niveau : b.niveaux) {
        const auto erreurs = verification::ValideNiveau(niveau);
        for (const auto& e : erreurs) std::printf("ERREUR %s\n", e.Texte().c_str());
        fautes += static_cast<int>(erreurs.size());
        if (erreurs.empty()) sains.push_back(niveau);
    }
    std::printf("%zu fichiers de niveau, %d erreur(s)\n", b.niveaux.size(), fautes);
    if (b.niveaux.empty()) ++fautes;

    int perdus = 0;
    if (jouer) {
        std::printf("\n%s %s %11s %10s %8s\n", Colonne("catégorie", 12).c_str(), Colonne("jeu", 26).c_str(), "gagnées",
                    "tables", "secondes");
        for (const std::string& niveau : sains) {
            const std::filesystem::path p(niveau);
            const std::string nom = p.stem().string();
            if (!seul.empty() && nom != seul) continue;
            const auto debut = std::chrono::steady_clock::now();
            int gagnees = 0;
            long noeuds = 0;
            std::string probleme;
            for (int g = 1; g <= graines; ++g) {
                const auto debutDonne = std::chrono::steady_clock::now();
                const std::clock_t processeur = std::clock();
                const auto r = solveur::JoueNiveau(niveau, static_cast<std::uint32_t>(g), bornes);
                gagnees += r.gagne ? 1 : 0;
                if (detail)
                    std::printf("    graine %d : %s, %ld tables, %.3f s (processeur %.3f s)\n", g,
                                r.gagne ? "gagnée" : r.perdue ? "perdue (toutes les tables vues)" : "non gagnée", r.noeuds,
                                std::chrono::duration<double>(std::chrono::steady_clock::now() - debutDonne).count(),
                                static_cast<double>(std::clock() - processeur) / CLOCKS_PER_SEC);
                noeuds += r.noeuds;
                if (!r.probleme.empty()) probleme = r.probleme;
            }
            const double secondes =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
            std::printf("%s %s %5d / %-2d %10ld %8.1f%s%s\n", Colonne(p.parent_path().filename().string(), 12).c_str(),
                        Colonne(nom, 26).c_str(), gagnees, graines, noeuds, secondes,
                        gagnees == 0 ? "  JAMAIS GAGNÉ" : "", probleme.empty() ? "" : ("  " + probleme).c_str());
            std::fflush(stdout);
            if (gagnees == 0 || !probleme.empty()) ++perdus;
        }
        std::printf("%d jeu(x) sans donne gagnée\n", perdus);
    }
    return fautes == 0 && perdus == 0 ? 0 : 1;
}
