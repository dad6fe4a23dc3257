// The optional level rules the fast searches do not play: a game using one goes to the general search.
#pragma once
#include "model/codes_niveau.h"
#include "model/table.h"

namespace solveur {

// A place none of whose optional rules changes what it takes or when (the run rules aside, which
// each search reads for itself).
inline bool PlaceSansRegleOptionnelle(const TReglePlace& r) {
    return r.Boucle == 0 && r.Base == 0 && r.DefausseBasse == 0 && r.RempliePar == 0 && r.Pas <= 1 && r.DuTalon == 0;
}

// A stock whose press does no more than turn cards or deal a row from the first place after the
// foundations.
inline bool SabotSansRegleOptionnelle(const TRegleSabot& r) {
    return r.Redonne == RedonneAucune && r.JoueChaqueCarte == 0 && r.DonneDepuis == 0;
}

}  // namespace solveur
