// Cards that leave the play by the level's rules: completed runs and pairs making 13.
#pragma once

// Moves every completed run of one suit (Roi down to As, on top of a place) onto the first
// empty place that takes only such runs.
void RangeSuitesCompletes();
// After a card landed on `destination` in a game of pairs: the pair (or a lone Roi on the
// discard) leaves for the discard.
void RetirePaire(int destination);
