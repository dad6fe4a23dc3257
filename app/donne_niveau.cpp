// Deals a level file as a game start does, running the frame loop's deal to its end.
#include "app/donne_niveau.h"

#include <algorithm>
#include <filesystem>

#include "library/partie.h"
#include "library/remises.h"
#include "model/coups.h"
#include "model/donne.h"
#include "model/niveau.h"
#include "model/regles.h"
#include "model/table.h"
#include "model/vol.h"
#include "platform/encodage.h"
#include "platform/horloge.h"

namespace solveur {

namespace {

// The frame loop's side of a flight: time passes until the card reaches its target, then it lands.
void FaitAtterrir() {
    if (!VolCarte.EnVol) return;
    plateforme::AvanceHorloge(static_cast<std::uint32_t>(std::max(VolCarte.Duree, 0)) + 1);
    int x = 0, y = 0;
    PositionVol(x, y);
    VolCarte.EnVol = false;
    AtterrissageVol();
}

// Deals the level as a game start does; false when the file cannot give a playable table.
bool Donne(const std::string& chemin, std::uint32_t graine, std::string& probleme) {
    ReinitialiseEtat();
    Jeu.SonActif = false;
    plateforme::HorlogeManuelle(100000);
    plateforme::FixeGraine(graine);
    ViderPaquet();
    for (int k = 1; k <= NbPlaces; ++k) ViderEmplacement(k);
    for (int k = 1; k <= NbSabots; ++k) ViderSabot(k);
    const std::string cheminJeu = plateforme::Utf8VersCp1252(chemin);
    Jeu.NomPartie = plateforme::Utf8VersCp1252(std::filesystem::path(chemin).stem().string());
    if (!ChargeNiveau(cheminJeu)) {
        probleme = "niveau refusé";
        return false;
    }
    EchelonneTable();
    RemiseCompteurs();
    Jeu.SonActif = false;
    // The frame loop's deal: one step per frame, each card landing when its flight ends.
    for (int image = 0; image < 100000 && (Jeu.DonneEnCours || VolCarte.EnVol); ++image) {
        if (Jeu.DonneEnCours) DistributionenCours();
        FaitAtterrir();
    }
    if (Jeu.DonneEnCours || VolCarte.EnVol) {
        probleme = "la donne ne finit pas";
        return false;
    }
    for (int p = 1; p <= NbPlaces; ++p) {
        const TEmplacement& e = Emplacements[p];
        // Cards put on the foundations before the deal are more than those places are dealt.
        const bool asPoses =
            (ReglesNiveau.AsAuxFondations || ReglesNiveau.DepartsAuxFondations || ReglesNiveau.Bec) &&
            p <= DernierePlaceFondation();
        if (e.Existe && !asPoses && NombreCartes(e.Cartes) != std::min(e.NbCartes, CartesParPileMax)) {
            probleme = "la donne laisse la place " + std::to_string(p) + " avec " +
                       std::to_string(NombreCartes(e.Cartes)) + " cartes au lieu de " + std::to_string(e.NbCartes);
            return false;
        }
    }
    return true;
}

}  // namespace

ResultatPartie JoueNiveau(const std::string& chemin, std::uint32_t graine, const Bornes& bornes) {
    ResultatPartie r;
    if (!Donne(chemin, graine, r.probleme)) return r;
    return ChercheSurTable(bornes);
}

bool DonneNiveau(const std::string& chemin, std::uint32_t graine, std::string& probleme) {
    return Donne(chemin, graine, probleme);
}

}  // namespace solveur
