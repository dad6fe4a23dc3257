// Checks every level of the library and proves each one winnable by playing it with the game's rules.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/cherche_donne.h"
#include "app/donne_niveau.h"
#include "library/donnes_gagnables.h"
#include "platform/encodage.h"
#include "platform/fichiers.h"
#include "tools/verifie_niveaux/validation.h"

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage : valmorette_verifie_niveaux [--source] [--graines N] [--depuis N] [--essais N] [--noeuds N] [--sans-jeu]\n"
                 "                                   [--detail] [--jeu NOM] [--tranche K/N]\n"
                 "                                   [--gagnables N FICHIER [--secondes S]] DOSSIER\n"
                 "  DOSSIER    dossier qui tient bin/ et txt/ (le dossier de construction, ou data/ avec --source)\n"
                 "  --source   les sources : pas de copie dans « Tous les jeux »\n"
                 "  --graines  donnes jouées par jeu (5)\n"
                 "  --depuis   numéro de la première donne jouée (1) : les suivantes se suivent\n"
                 "  --essais   jeu dont aucune de ces donnes n'est gagnée : ses donnes gagnables listées, puis\n"
                 "             des donnes de plus, comme la liste les essaie, jusqu'à une gagnée qui le prouve (40)\n"
                 "  --noeuds   tables examinées au plus par donne (20000)\n"
                 "  --sans-jeu vérifie les fichiers sans jouer\n"
                 "  --detail   le résultat de chaque donne\n"
                 "  --jeu      ne joue que ce jeu\n"
                 "  --tranche  ne joue que la K-ième des N tranches de jeux (un jeu sur N), pour répartir le\n"
                 "             travail entre plusieurs processus\n"
                 "  --gagnables N FICHIER\n"
                 "             écrit dans FICHIER, pour chaque niveau, jusqu'à N donnes gagnées par le solveur\n"
                 "             (la liste de l'option « Donnes gagnables seulement ») au lieu de vérifier\n"
                 "             (avec --jeu : refait la seule ligne de ce jeu dans FICHIER)\n"
                 "  --secondes au plus S secondes de recherche par niveau pour --gagnables (60)\n");
}

// Left-aligned in `largeur` characters; the names are UTF-8, so bytes are not characters.
std::string Colonne(const std::string& texte, std::size_t largeur) {
    std::size_t caracteres = 0;
    for (unsigned char c : texte) caracteres += (c & 0xC0) != 0x80 ? 1 : 0;
    return texte + std::string(caracteres < largeur ? largeur - caracteres : 0, ' ');
}

// The proven deals of every level (each game once: the default category holds copies), for the
// list the game deals from when only winnable deals are wanted. With `seul`, only that game's line
// of the existing list is made again.
int EcritListeGagnables(const std::vector<std::string>& niveaux, const std::string& seul, int parNiveau,
                        double secondesMax, const std::string& fichier) {
    std::vector<DonnesGagnablesNiveau> listes;
    if (!seul.empty()) {
        const auto octets = plateforme::LitOctets(plateforme::Utf8VersCp1252(fichier));
        std::string erreur;
        const auto anciennes =
            octets ? LitDonnesGagnables(std::string_view(reinterpret_cast<const char*>(octets->data()), octets->size()), erreur)
                   : std::nullopt;
        if (!anciennes) {
            std::fprintf(stderr, "liste illisible, à refaire en entier : %s %s\n", fichier.c_str(), erreur.c_str());
            return 1;
        }
        for (const auto& l : *anciennes)
            if (l.nom != seul) listes.push_back(l);
    }
    solveur::Bornes bornes;
    bornes.noeudsMax = solveur::NoeudsDonneListee;
    for (const std::string& niveau : niveaux) {
        if (!seul.empty() && std::filesystem::path(niveau).stem().string() != seul) continue;
        const auto octets = plateforme::LitOctets(plateforme::Utf8VersCp1252(niveau));
        if (!octets) continue;
        DonnesGagnablesNiveau liste;
        liste.nom = std::filesystem::path(niveau).stem().string();
        liste.empreinte = EmpreinteNiveau(*octets);
        // Each game once; two games whose files are alike get a line each, so both are found by name.
        bool deja = false;
        for (const auto& l : listes) deja = deja || l.nom == liste.nom;
        if (deja) continue;
        const std::clock_t debut = std::clock();
        std::uint32_t n = 0;
        for (; static_cast<int>(liste.numeros.size()) < parNiveau &&
               static_cast<double>(std::clock() - debut) / CLOCKS_PER_SEC < secondesMax;
             ++n) {
            // The checker's own seeds first, then the deals it plays on with when none of those is won.
            const std::uint32_t numero = n < 5 ? n + 1 : solveur::DonneEssayee(solveur::DepartDonnesListees, n - 4);
            if (solveur::JoueNiveau(niveau, numero, bornes).gagne) liste.numeros.push_back(numero);
        }
        std::printf("%s %3zu gagnées sur %4u essayées, %.1f s\n", Colonne(liste.nom, 26).c_str(), liste.numeros.size(), n,
                    static_cast<double>(std::clock() - debut) / CLOCKS_PER_SEC);
        std::fflush(stdout);
        if (!liste.numeros.empty()) listes.push_back(std::move(liste));
    }
    const std::string texte = EcritDonnesGagnables(listes);
    if (!plateforme::EcritOctets(plateforme::Utf8VersCp1252(fichier), std::vector<std::uint8_t>(texte.begin(), texte.end()))) {
        std::fprintf(stderr, "impossible d'écrire %s\n", fichier.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool source = false, jouer = true, detail = false;
    int graines = 5, gagnables = 0;
    std::uint32_t depuis = 1, essais = 40;
    double secondesParNiveau = 60;
    std::string seul, dossier, listeGagnables;
    int tranche = 1, tranches = 1;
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
        else if (a == "--essais" && suite)
            essais = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (a == "--depuis" && suite)
            depuis = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (a == "--noeuds" && suite)
            bornes.noeudsMax = std::atol(argv[++i]);
        else if (a == "--gagnables" && i + 2 < argc) {
            gagnables = std::atoi(argv[++i]);
            listeGagnables = argv[++i];
        } else if (a == "--secondes" && suite)
            secondesParNiveau = std::atof(argv[++i]);
        else if (a == "--jeu" && suite)
            seul = argv[++i];
        else if (a == "--tranche" && suite && std::sscanf(argv[i + 1], "%d/%d", &tranche, &tranches) == 2 &&
                 tranches >= 1 && tranche >= 1 && tranche <= tranches)
            ++i;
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

    if (gagnables > 0) return fautes == 0 ? EcritListeGagnables(sains, seul, gagnables, secondesParNiveau, listeGagnables) : 1;

    int perdus = 0;
    if (jouer) {
        std::printf("\n%s %s %11s %10s %8s\n", Colonne("catégorie", 12).c_str(), Colonne("jeu", 26).c_str(), "gagnées",
                    "tables", "secondes");
        for (std::size_t rang = 0; rang < sains.size(); ++rang) {
            const std::string& niveau = sains[rang];
            const std::filesystem::path p(niveau);
            const std::string nom = p.stem().string();
            if (!seul.empty() && nom != seul) continue;
            if (static_cast<int>(rang % static_cast<std::size_t>(tranches)) != tranche - 1) continue;
            const auto debut = std::chrono::steady_clock::now();
            int gagnees = 0;
            long noeuds = 0;
            std::string probleme;
            for (int g = 1; g <= graines; ++g) {
                const auto debutDonne = std::chrono::steady_clock::now();
                const std::clock_t processeur = std::clock();
                const std::uint32_t numero = depuis + static_cast<std::uint32_t>(g - 1);
                const auto r = solveur::JoueNiveau(niveau, numero, bornes);
                gagnees += r.gagne ? 1 : 0;
                if (detail)
                    std::printf("    graine %u : %s, %ld tables, %.3f s (processeur %.3f s)\n", numero,
                                r.gagne ? "gagnée" : r.perdue ? "perdue (toutes les tables vues)" : "non gagnée", r.noeuds,
                                std::chrono::duration<double>(std::chrono::steady_clock::now() - debutDonne).count(),
                                static_cast<double>(std::clock() - processeur) / CLOCKS_PER_SEC);
                noeuds += r.noeuds;
                if (!r.probleme.empty()) probleme = r.probleme;
            }
            // A game none of those deals is won is played on with the bound of the list of proven
            // deals: its listed deals first, which settle it at once while the list is current,
            // then deal after deal in the order the list was made, until a won one proves it.
            solveur::Bornes bornesListe = bornes;
            bornesListe.noeudsMax = std::max(bornes.noeudsMax, solveur::NoeudsDonneListee);
            std::vector<std::uint32_t> suite;
            if (gagnees == 0 && probleme.empty()) {
                const std::vector<std::uint32_t> listees = DonnesGagnablesDe(plateforme::Utf8VersCp1252(niveau));
                suite.assign(listees.begin(), listees.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(listees.size(), 3)));
                for (std::uint32_t n = 1; n <= essais; ++n) suite.push_back(solveur::DonneEssayee(solveur::DepartDonnesListees, n));
            }
            std::uint32_t prouvee = 0;
            for (std::size_t k = 0; prouvee == 0 && k < suite.size(); ++k) {
                const std::uint32_t numero = suite[k];
                const auto r = solveur::JoueNiveau(niveau, numero, bornesListe);
                noeuds += r.noeuds;
                if (r.gagne) prouvee = numero;
            }
            const double secondes =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
            const std::string preuve = prouvee != 0 ? "  gagnée : donne " + std::to_string(prouvee)
                                       : gagnees == 0 ? "  JAMAIS GAGNÉ"
                                                      : "";
            std::printf("%s %s %5d / %-2d %10ld %8.1f%s%s\n", Colonne(p.parent_path().filename().string(), 12).c_str(),
                        Colonne(nom, 26).c_str(), gagnees, graines, noeuds, secondes, preuve.c_str(),
                        probleme.empty() ? "" : ("  " + probleme).c_str());
            std::fflush(stdout);
            if ((gagnees == 0 && prouvee == 0) || !probleme.empty()) ++perdus;
        }
        std::printf("%d jeu(x) sans donne gagnée\n", perdus);
    }
    return fautes == 0 && perdus == 0 ? 0 : 1;
}
