// Stored layouts of the table records, card naming and the 52-card stack discipline.
#include <cstddef>

#include "model/carte.h"
#include "model/table.h"
#include "outils_test.h"
#include "platform/encodage.h"

namespace {

// The stock record must keep the byte layout of the stored format. Each card array spans 53 bytes
// (1..53 and 54..107), and the 4-byte fields follow from 108.
TEST(Disposition, ChampsDuSabotAuxOctetsDuFormat) {
    EXPECT_EQ(offsetof(TSabot, Existe), 0u);
    EXPECT_EQ(offsetof(TSabot, Cartes), 1u);
    EXPECT_EQ(offsetof(TSabot, CartesRetournees), 54u);
    EXPECT_EQ(offsetof(TSabot, Forme), 108u);
    EXPECT_EQ(offsetof(TSabot, Carteretoune), 112u);
    EXPECT_EQ(offsetof(TSabot, PositionX), 116u);
    EXPECT_EQ(offsetof(TSabot, PositionY), 120u);
    EXPECT_EQ(offsetof(TSabot, Largeur), 124u);
    EXPECT_EQ(offsetof(TSabot, Hauteur), 128u);
    EXPECT_EQ(offsetof(TSabot, NombredeTour), 132u);
}

// Same check for the place record, with each field's index printed on failure.
TEST(Disposition, ChampsDeLEmplacementAuxOctetsDuFormat) {
    struct Cas {
        std::size_t reel, attendu;
    };
    const Cas cas[] = {
        {offsetof(TEmplacement, Existe), 0},         {offsetof(TEmplacement, Clickable), 1},
        {offsetof(TEmplacement, Cartes), 2},         {offsetof(TEmplacement, Visibles), 55},
        {offsetof(TEmplacement, NbCartes), 108},     {offsetof(TEmplacement, CartesMax), 112},
        {offsetof(TEmplacement, Visible), 116},      {offsetof(TEmplacement, PositionX), 117},
        {offsetof(TEmplacement, PositionY), 121},    {offsetof(TEmplacement, Largeur), 128},
        {offsetof(TEmplacement, Hauteur), 132},      {offsetof(TEmplacement, CartesCachees), 136},
        {offsetof(TEmplacement, Sens), 140},         {offsetof(TEmplacement, Preums), 144},
        {offsetof(TEmplacement, Recois), 148},       {offsetof(TEmplacement, Mode), 152},
        {offsetof(TEmplacement, PeuSaisirPaquet), 156}, {offsetof(TEmplacement, Ecart), 160},
        {offsetof(TEmplacement, LastCartePX), 164},  {offsetof(TEmplacement, LastCartePY), 168},
    };
    for (std::size_t i = 0; i < std::size(cas); ++i) EXPECT_EQ(cas[i].reel, cas[i].attendu) << "champ " << i;
    // The face-up flag of card k sits at byte 54 + k.
    TEmplacement e{};
    // With the face-up flags starting at byte 55, card 7 lands at 54 + 7 = 61, so card numbers in
    // that array start at 1.
    e.DefinirVisibilite(7, true);
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(&e)[54 + 7], 1);
    // The snapshot is the stocks then the places, back to back.
    EXPECT_EQ(offsetof(TTableau, Emplacements), 5u * 136u);
}

// The cases fit cards 1 to 52 in four runs of 13. For example, 14 gives colour 2 and value 1, and
// 52 gives colour 4 and value 13. Cards 0 and 53 and out-of-range numbers such as 200 give 0 and
// 0.
TEST(Cartes, CouleurValeurEtNom) {
    struct Cas {
        int carte, couleur, valeur;
    };
    const Cas cas[] = {{0, 0, 0}, {1, 1, 1}, {13, 1, 13}, {14, 2, 1}, {27, 3, 1}, {52, 4, 13}, {53, 0, 0}, {200, 0, 0}};
    for (const Cas& c : cas) {
        EXPECT_EQ(CouleurCarte(c.carte), c.couleur) << c.carte;
        EXPECT_EQ(ValeurCarte(c.carte), c.valeur) << c.carte;
    }
    EXPECT_TRUE(EstRouge(14));
    EXPECT_FALSE(EstRouge(27));
    // Card 40 falls in the fourth run with value 1; the expected name is converted because the
    // names are held in Windows-1252.
    EXPECT_EQ(NomCarte(40), plateforme::Utf8VersCp1252("As de Trèfle"));
    EXPECT_EQ(NomCarte(0), "Pas de Carte");
    EXPECT_EQ(NomCarte(53), "Jocker");
    EXPECT_EQ(NomCarte(12), "Dame de Carreau");
}

// Removing from an empty pile leaves it empty with no top card. Pushes fill from index 1. A
// transfer moves one card at a time from the top, so 5, 6, 7 arrive as 7, 6, 5. Zero and negative
// counts move nothing.
TEST(Piles, EmpilerDepilerEtTransfert) {
    TPile a{}, b{};
    DepilerCarte(a);
    EXPECT_EQ(NombreCartes(a), 0);
    EXPECT_EQ(CarteDessus(a), 0);
    ASSERT_TRUE(EmpilerCarte(a, 5));
    EXPECT_EQ(a[1], 5);
    EmpilerCarte(a, 6);
    EmpilerCarte(a, 7);
    TransfererCartes(a, b, 3);
    EXPECT_EQ(b[1], 7);
    EXPECT_EQ(b[2], 6);
    EXPECT_EQ(b[3], 5);
    EXPECT_EQ(NombreCartes(a), 0);
    TransfererCartes(b, a, 3);  // moving them back restores the order
    EXPECT_EQ(a[1], 5);
    EXPECT_EQ(a[3], 7);
    TransfererCartes(a, b, 0);
    TransfererCartes(a, b, -4);
    EXPECT_EQ(NombreCartes(a), 3);
    TransfererCartes(a, b, 10);  // stops when the source runs out
    EXPECT_EQ(NombreCartes(b), 3);
    // Index 0 holds no card after all these moves.
    EXPECT_EQ(a[0], 0);
    EXPECT_EQ(b[0], 0);
}

// Cards 1 to 52 fill the pile. A 53rd push is refused, and a transfer into the full pile leaves
// the card on its source.
TEST(Piles, UnePilePleineRefuseLa53e) {
    TPile pleine{}, autre{};
    for (int i = 1; i <= 52; ++i) ASSERT_TRUE(EmpilerCarte(pleine, static_cast<TCarte>(i)));
    EXPECT_FALSE(EmpilerCarte(pleine, 1));
    EXPECT_EQ(NombreCartes(pleine), 52);
    EmpilerCarte(autre, 9);
    TransfererCartes(autre, pleine, 1);
    EXPECT_EQ(NombreCartes(pleine), 52);
    EXPECT_EQ(CarteDessus(autre), 9);  // the refused card stays where it was
    EXPECT_EQ(pleine[0], 0);
}

}  // namespace
