// When the frame loop must run: every 10 ms while something moves, once at the next timed change, or not at all.
#pragma once
#include <cstdint>

struct BesoinImages {
    bool continu = false;       // frames every 10 ms
    std::uint32_t delaiMs = 0;  // otherwise one frame after this delay; 0: none until the next event
};

// An input arrived (pointer, key, activation): its effect is drawn on the frames that follow.
void NoteEntree();
// A pointer button went down (true) or up: a held press scrolls lists frame after frame.
void NoteBoutonTenu(bool tenu);
// A frame ran and did (or did not) change the picture; a change is followed until the picture settles.
void NoteImage(bool changee);
// What the game needs now, read from its state and the ticks of its timed changes.
BesoinImages ImagesNecessaires();
// From now on frames tick every 10 ms even at rest (a run that counts frames).
void ImagesSansRepos();
// Something on screen blinks: the cursor of the name or deal number being typed, the cells the
// traveller can reach.
bool ClignotementVisible();
