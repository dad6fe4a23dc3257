// The level checker on real level files: shipped games pass, damaged copies are rejected with the
// file, section and key at fault (by the game too when a value is out of bounds), the library
// layout is checked, and the player finds wins.
#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "outils_test.h"
#include "app/donne_niveau.h"
#include "model/niveau.h"
#include "model/table.h"
#include "platform/encodage.h"
#include "tools/verifie_niveaux/validation.h"

namespace fs = std::filesystem;
using verification::Erreur;

namespace {

std::string Lit(const fs::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

fs::path Source(const std::string& categorie, const std::string& jeu) {
    return fs::path(test::DossierSources()) / "data" / "bin" / categorie / (jeu + ".qdr");
}

// Position just after the line "[section]" (CRLF or LF), or npos.
std::size_t DebutSection(const std::string& texte, const std::string& section) {
    const auto p = texte.find("[" + section + "]");
    if (p == std::string::npos) return p;
    return texte.find('\n', p) + 1;
}

// Replaces the value of `cle` in `section`; an empty `valeur` removes the line, and a missing key
// is appended to the section.
std::string Change(std::string texte, const std::string& section, const std::string& cle, const std::string& valeur,
                   bool supprime = false) {
    const auto debut = DebutSection(texte, section);
    EXPECT_NE(debut, std::string::npos) << section;
    auto fin = texte.find("\n[", debut);
    if (fin == std::string::npos) fin = texte.size();
    const auto p = texte.find("\n" + cle + "=", debut - 1);
    if (p == std::string::npos || p > fin) {
        texte.insert(debut, cle + "=" + valeur + "\r\n");
        return texte;
    }
    const auto ligne = p + 1;
    const auto finLigne = texte.find('\n', ligne) + 1;
    texte.replace(ligne, finLigne - ligne, supprime ? "" : cle + "=" + valeur + "\r\n");
    return texte;
}

std::string SansSection(std::string texte, const std::string& section) {
    const auto p = texte.find("[" + section + "]");
    auto fin = texte.find("\n[", p);
    fin = fin == std::string::npos ? texte.size() : fin + 1;
    texte.erase(p, fin - p);
    return texte;
}

bool Contient(const std::vector<Erreur>& erreurs, const std::string& fichier, const std::string& section,
              const std::string& cle) {
    for (const Erreur& e : erreurs)
        if (e.fichier == fichier && e.section == section && e.cle == cle) return true;
    return false;
}

std::string Liste(const std::vector<Erreur>& erreurs) {
    std::string t;
    for (const Erreur& e : erreurs) t += "  " + e.Texte() + "\n";
    return t;
}

struct Defaut {
    const char* nom;
    const char* categorie;
    const char* jeu;
    // The damage: one key of one section changed (or removed, or the whole section removed).
    const char* section;
    const char* cle;
    const char* valeur;
    bool supprime;
    // Where the checker must point.
    const char* sectionAttendue;
    const char* cleAttendue;
    friend void PrintTo(const Defaut& d, std::ostream* os) { *os << d.nom; }
};

const Defaut Defauts[] = {
    {"FamilleHorsLimites", "Classiques", "Solitaire", "LEVEL DATA", "Famille", "7", false, "LEVEL DATA", "Famille"},
    {"BooleenNiUnNiZero", "Classiques", "Solitaire", "PLACE 5", "Clickable", "2", false, "PLACE 5", "Clickable"},
    {"EntierIllisible", "Classiques", "Solitaire", "SABOT 1", "Carteretoune", "trois", false, "SABOT 1", "Carteretoune"},
    {"ToursNiLimitesNiInfinis", "Classiques", "Solitaire", "SABOT 1", "NombredeTour", "50", false, "SABOT 1",
     "NombredeTour"},
    {"CleAbsente", "Classiques", "Solitaire", "PLACE 7", "Sens", "", true, "PLACE 7", "Sens"},
    {"SectionAbsente", "Classiques", "Solitaire", "PLACE 36", "", "", true, "PLACE 36", "Existe"},
    {"CleInconnue", "Classiques", "Solitaire", "PLACE 2", "Couleur", "3", false, "PLACE 2", "Couleur"},
    {"FondationAbsente", "Classiques", "Solitaire", "PLACE 3", "Existe", "0", false, "PLACE 3", "Existe"},
    {"FondationTropPetite", "Classiques", "Solitaire", "PLACE 2", "CartesMax", "5", false, "PLACE 2", "CartesMax"},
    {"FondationDescendantDepuisLAs", "Classiques", "Solitaire", "PLACE 4", "Mode", "2", false, "PLACE 4", "Preums"},
    {"CouleursAbsentesDuJeu", "Classiques", "Solitaire en famille", "SABOT 1", "Forme", "3", false, "PLACE 1", "Recois"},
    {"DonneTropGourmande", "Classiques", "Solitaire", "PLACE 11", "NbCartes", "40", false, "PLACE 11", "NbCartes"},
    {"PlaceSousLaLigneDEtat", "Classiques", "Solitaire", "PLACE 8", "PositionY", "520", false, "PLACE 8", "PositionY"},
    // A long column tightens to stay on the table, down to two pixels a card: this low, not even so.
    {"ColonneBasseQuiDeborde", "Classiques", "Solitaire", "PLACE 11", "PositionY", "470", false, "PLACE 11", "CartesMax"},
    {"PlacesSuperposees", "Classiques", "Solitaire", "PLACE 6", "PositionX", "175", false, "PLACE 6", "PositionX"},
    {"AlterneHorsReussiteClassique", "FreeCells", "FreeCell", "LEVEL DATA", "Alterne", "1", false, "LEVEL DATA",
     "Alterne"},
    {"MemoireAPlusDUneCarte", "Mémoires", "Paires", "PLACE 3", "CartesMax", "2", false, "PLACE 3", "CartesMax"},
    {"PairesSansPartenaires", "Mémoires", "Paires rouges ou noires", "SABOT 1", "Forme", "3", false, "LEVEL DATA",
     "Memoiretype"},
    {"SommeQuiNeDivisePas", "Sommes", "Treize", "LEVEL DATA", "SommeValue", "15", false, "LEVEL DATA", "SommeValue"},
    {"SommeSansTypeSomme", "Sommes", "Treize", "LEVEL DATA", "Memoiretype", "3", false, "LEVEL DATA", "Memoiretype"},
    // A Solitaire column made a heap: only its top card shows, yet its rules would lift a run.
    {"SuiteSouleveeDUnTas", "Classiques", "Solitaire", "PLACE 5", "Sens", "0", false, "PLACE 5", "Saisie"},
    // The first foundation moved onto the top card of the pyramid; overlapping is for pyramid cards only.
    {"FondationSurLaPyramide", "Pyramides", "La Pyramide à colonnes", "PLACE 1", "PositionX", "172", false, "PLACE 5",
     "PositionX"},
};

class DefautNiveau : public ::testing::TestWithParam<Defaut> {};

TEST_P(DefautNiveau, EstRefuseEnNommantFichierSectionEtCle) {
    const Defaut& d = GetParam();
    const std::string original = Lit(Source(d.categorie, d.jeu));
    ASSERT_FALSE(original.empty()) << Source(d.categorie, d.jeu);
    const std::string abime = std::string(d.cle).empty() ? SansSection(original, d.section)
                                                          : Change(original, d.section, d.cle, d.valeur, d.supprime);
    ASSERT_NE(abime, original);
    const std::string chemin = test::DossierTemporaire() + d.jeu + ".qdr";
    test::EcritFichier(chemin, abime);

    const auto erreurs = verification::ValideNiveau(chemin);
    EXPECT_TRUE(Contient(erreurs, chemin, d.sectionAttendue, d.cleAttendue))
        << "attendu [" << d.sectionAttendue << "] " << d.cleAttendue << ", obtenu :\n" << Liste(erreurs);
    for (const Erreur& e : erreurs) EXPECT_NE(e.Texte().find(chemin), std::string::npos) << e.Texte();
}

INSTANTIATE_TEST_SUITE_P(Table, DefautNiveau, ::testing::ValuesIn(Defauts),
                         [](const auto& cas) { return std::string(cas.param.nom); });

// The game and the checker hold one set of bounds: a shipped level given one value out of them is
// refused by both with the same words and line, and the values at the bounds load.
class BornesPartagees : public test::TestJeu {};

TEST_F(BornesPartagees, LeJeuEtLeVerificateurRefusentLesMemesValeurs) {
    struct Cas {
        const char* section;
        const char* cle;
        const char* valeur;
        bool refuse;
    };
    const Cas cas[] = {
        {"PLACE 3", "Mode", "4", false},          {"PLACE 3", "Mode", "5", true},
        {"PLACE 3", "Recois", "1", false},        {"PLACE 3", "Recois", "10", true},
        {"PLACE 3", "Sens", "8", false},          {"PLACE 3", "Sens", "9", true},
        {"PLACE 3", "Ecart", "101", true},        {"SABOT 1", "Forme", "10", false},
        {"SABOT 1", "Forme", "11", true},         {"SABOT 1", "Carteretoune", "1", false},
        {"SABOT 1", "Carteretoune", "0", true},   {"SABOT 1", "NombredeTour", "0", false},
        {"LEVEL DATA", "CartesTypes", "3", false}, {"LEVEL DATA", "CartesTypes", "0", true},
        {"SABOT 1", "Redonne", "2", false},       {"SABOT 1", "Redonne", "3", true},
        {"PLACE 3", "Pas", "12", false},          {"PLACE 3", "Pas", "13", true},
        {"PLACE 3", "Recois", "9", false},        {"PLACE 3", "Base", "2", false},
        {"PLACE 3", "Base", "3", true},           {"SABOT 1", "DonneDepuis", "36", false},
        {"SABOT 1", "DonneDepuis", "37", true},
    };
    const std::string original = Lit(Source("Classiques", "Solitaire"));
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.section) + " " + c.cle + "=" + c.valeur);
        test::EtatNeuf();
        const std::string chemin = test::DossierTemporaire() + "bornes.qdr";
        test::EcritFichier(chemin, Change(original, c.section, c.cle, c.valeur));
        const auto erreurs = verification::ValideNiveau(chemin);
        const bool charge = ChargeNiveau(chemin);
        EXPECT_EQ(charge, !c.refuse) << Etat.Message.Texte;
        bool horsBornes = false;
        for (const Erreur& e : erreurs) {
            if (e.message.find("attendu)") == std::string::npos) continue;
            horsBornes = true;
            EXPECT_EQ(e.section + e.cle, std::string(c.section) + c.cle) << e.Texte();
            const std::string dit = plateforme::Utf8VersCp1252("[" + e.section + "] " + e.message);
            EXPECT_NE(Etat.Message.Texte.find(dit), std::string::npos) << Etat.Message.Texte << "\n" << dit;
        }
        EXPECT_EQ(horsBornes, c.refuse) << Liste(erreurs);
    }
}

TEST(VerifieNiveaux, CleEnDoubleEstSignalee) {
    std::string texte = Lit(Source("Classiques", "Solitaire"));
    texte.insert(DebutSection(texte, "PLACE 9"), "Mode=1\r\n");
    const std::string chemin = test::DossierTemporaire() + "double.qdr";
    test::EcritFichier(chemin, texte);
    const auto erreurs = verification::ValideNiveau(chemin);
    EXPECT_TRUE(Contient(erreurs, chemin, "PLACE 9", "Mode")) << Liste(erreurs);
}

TEST(VerifieNiveaux, LesJeuxLivresSontSains) {
    const auto b = verification::ValideBibliotheque(test::DossierSources() + "data", true);
    EXPECT_TRUE(b.erreurs.empty()) << Liste(b.erreurs);
    EXPECT_GE(b.niveaux.size(), 60u);
    for (const std::string& niveau : b.niveaux) {
        const auto erreurs = verification::ValideNiveau(niveau);
        EXPECT_TRUE(erreurs.empty()) << Liste(erreurs);
    }
}

TEST(VerifieNiveaux, NomsDeJeux) {
    struct Cas {
        const char* nom;
        bool valide;
    };
    const Cas cas[] = {
        {"Tout cœur", true},
        {"La Pyramide des bâtisseurs", true},       // 26 characters
        {"La Pyramide des bâtisseurs!", false},     // 27
        {"Quarante voleurs, 2 tours", true},
        {"Pique/Coeur", false},
        {"Quoi?", false},
        {"Deux:points", false},
        {"Solitaire ", false},
        {"", false},
    };
    for (const Cas& c : cas) EXPECT_EQ(verification::DefautNom(c.nom).empty(), c.valide) << c.nom;
}

// A copy of the shipped library laid out like the build folder, to be damaged by a test.
class Bibliotheque_ : public ::testing::Test {
protected:
    void SetUp() override {
        racine_ = test::DossierTemporaire();
        fs::copy(fs::path(test::DossierSources()) / "data" / "txt", fs::path(racine_) / "txt", fs::copy_options::recursive);
        fs::copy(fs::path(test::DossierSources()) / "data" / "bin", fs::path(racine_) / "bin", fs::copy_options::recursive);
        for (const char* c : {"Classiques", "Pyramides", "FreeCells", "Mémoires", "Sommes"})
            fs::copy(fs::path(racine_) / "bin" / c, fs::path(racine_) / "bin" / "Tous les jeux");
    }
    fs::path Bin() const { return fs::path(racine_) / "bin"; }
    std::vector<Erreur> Erreurs() { return verification::ValideBibliotheque(racine_, false).erreurs; }
    bool Signale(const fs::path& fichier) {
        for (const Erreur& e : Erreurs())
            if (e.fichier == fichier.string()) return true;
        return false;
    }
    std::string racine_;
};

TEST_F(Bibliotheque_, CopieIntacteEstAcceptee) {
    const auto erreurs = Erreurs();
    EXPECT_TRUE(erreurs.empty()) << Liste(erreurs);
}

TEST_F(Bibliotheque_, JeuAbsentDeLaCategorieParDefaut) {
    fs::remove(Bin() / "Tous les jeux" / "Le Mur.qdr");
    EXPECT_TRUE(Signale(Bin() / "Tous les jeux" / "Le Mur.qdr"));
}

TEST_F(Bibliotheque_, CopieDifferenteDansLaCategorieParDefaut) {
    test::EcritFichier((Bin() / "Tous les jeux" / "Treize.qdr").string(), "[LEVEL DATA]\r\n");
    EXPECT_TRUE(Signale(Bin() / "Tous les jeux" / "Treize.qdr"));
}

TEST_F(Bibliotheque_, VoyageManquantOuEnTrop) {
    fs::rename(Bin() / "AAAVOYAGE" / "Odyssée.qdr", Bin() / "AAAVOYAGE" / "Odyssee.qdr");
    EXPECT_TRUE(Signale(Bin() / "AAAVOYAGE" / "Odyssée.qdr"));
    EXPECT_TRUE(Signale(Bin() / "AAAVOYAGE" / "Odyssee.qdr"));
}

TEST_F(Bibliotheque_, JeuRangeDansLaMauvaiseFamille) {
    fs::rename(Bin() / "Sommes" / "Treize.qdr", Bin() / "Pyramides" / "Treize.qdr");
    const auto erreurs = Erreurs();
    EXPECT_TRUE(Contient(erreurs, (Bin() / "Pyramides" / "Treize.qdr").string(), "LEVEL DATA", "Famille"))
        << Liste(erreurs);
}

TEST_F(Bibliotheque_, NomTropLong) {
    const fs::path long_ = Bin() / "Classiques" / "Un nom bien trop long pour la liste.qdr";
    fs::copy(Bin() / "Classiques" / "Solitaire.qdr", long_);
    fs::copy(long_, Bin() / "Tous les jeux" / long_.filename());
    EXPECT_TRUE(Signale(long_));
}

TEST(JoueNiveau, GagneUnJeuFacileEtPasUnJeuBloque) {
    const std::string voyage = (fs::path(test::DossierSources()) / "data" / "bin" / "AAAVOYAGE" / "Escapade.qdr").string();
    solveur::Bornes bornes;
    bornes.noeudsMax = 2000;
    const auto facile = solveur::JoueNiveau(voyage, 1, bornes);
    EXPECT_TRUE(facile.gagne);
    EXPECT_TRUE(facile.probleme.empty()) << facile.probleme;

    // Four cards a press, a single pass and no free cell: the deck would have to come almost in order.
    std::string texte = Lit(voyage);
    texte = Change(texte, "SABOT 1", "Carteretoune", "4");
    texte = Change(texte, "SABOT 1", "NombredeTour", "1");
    for (int p = 5; p <= 8; ++p) texte = Change(texte, "PLACE " + std::to_string(p), "Existe", "0");
    const std::string bloque = test::DossierTemporaire() + "bloque.qdr";
    test::EcritFichier(bloque, texte);
    EXPECT_TRUE(verification::ValideNiveau(bloque).empty());
    const auto perdu = solveur::JoueNiveau(bloque, 1, bornes);
    EXPECT_FALSE(perdu.gagne);
    EXPECT_LE(perdu.noeuds, bornes.noeudsMax);
    // A single pass makes the game finite: the search tries every table and proves the deal lost.
    EXPECT_TRUE(perdu.perdue);
    EXPECT_FALSE(facile.perdue);
}

TEST(JoueNiveau, DonneIncompleteEstUnProbleme) {
    // Two places ask for the whole deck each: the second stays short after the deal.
    std::string texte = Lit(Source("AAAVOYAGE", "Escapade"));
    texte = Change(texte, "PLACE 5", "NbCartes", "30");
    texte = Change(texte, "PLACE 5", "CartesMax", "30");
    texte = Change(texte, "PLACE 6", "NbCartes", "30");
    texte = Change(texte, "PLACE 6", "CartesMax", "30");
    const std::string chemin = test::DossierTemporaire() + "court.qdr";
    test::EcritFichier(chemin, texte);
    EXPECT_TRUE(Contient(verification::ValideNiveau(chemin), chemin, "PLACE 6", "NbCartes"));
    const auto r = solveur::JoueNiveau(chemin, 1, solveur::Bornes{});
    EXPECT_FALSE(r.gagne);
    EXPECT_NE(r.probleme.find("place 6"), std::string::npos) << r.probleme;
}

}  // namespace
