// Cards that leave the play by the level's rules: completed runs and pairs making 13.
#include "model/retraits.h"

#include "model/codes_niveau.h"
#include "model/decouvre.h"
#include "model/regles.h"
#include "model/table.h"

namespace {

int FondationDeSuite() {
    for (int f = 1; f <= NbPlaces; ++f)
        if (Emplacements[f].Existe && ReglesNiveau.Places[f].SuiteComplete && NombreCartes(Emplacements[f].Cartes) == 0)
            return f;
    return 0;
}

}  // namespace

void RangeSuitesCompletes() {
    for (int p = 1; p <= NbPlaces; ++p) {
        if (!Emplacements[p].Existe || ReglesNiveau.Places[p].SuiteComplete || !SuiteCompleteAuDessus(p)) continue;
        const int f = FondationDeSuite();
        if (f == 0) return;
        TransfererCartes(Emplacements[p].Cartes, Emplacements[f].Cartes, CartesParSuite);
        for (int i = 1; i <= CartesParSuite; ++i) Emplacements[f].DefinirVisibilite(i, true);
        DecouvreDessus(p);
    }
}

void RetirePaire(int destination) {
    if ((!ReglesNiveau.PairesDeTreize && !ReglesNiveau.PairesVoisines) || destination < 1 || destination > NbPlaces || destination == PlaceDefausse)
        return;
    TEmplacement& defausse = Emplacements[PlaceDefausse];
    TransfererCartes(Emplacements[destination].Cartes, defausse.Cartes, 2);
    for (int i = 1; i <= NombreCartes(defausse.Cartes); ++i) defausse.DefinirVisibilite(i, true);
}
