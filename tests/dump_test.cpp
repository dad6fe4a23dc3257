// The text picture of the table used to compare replays.
#include "model/dump.h"
#include "modele_outils.h"
#include "outils_test.h"

namespace {

using namespace test;
using namespace test::modele;

TEST(DumpTable, UneLigneParPiocheEtParPlaceExistantes) {
    EtatNeuf();
    Sabot(2, {Pi(1), Tr(13)}, {Co(12)}, 3, 9999);
    Place(5, {Co(9), Pi(10), Ca(11)}, {}, 1);
    Place(12);
    TEmplacement& trou = Place(36, {Ca(1)});
    trou.Cartes[3] = Tr(2);
    Emplacements[7].Cartes[1] = Co(1);  // not part of the level: not shown
    EXPECT_EQ(DumpTable(),
              "S2 [2:1P 13T] R[1:12C] T=9999\n"
              "P05 [3:9C 10P* 11K*]\n"
              "P12 [0:]\n"
              "P36 [2:1K* -- 2T*]\n");
}

}  // namespace
