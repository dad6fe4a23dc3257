// Playing by keyboard: a focus moved over stocks, piles, cards and the drawn widgets, pressed with Space or Enter.
#pragma once

// A key that is not the name being typed. `saisie`: the player-name screen is open, so letters,
// digits and Space belong to the name there.
void ToucheDeJeu(int code, unsigned modificateurs, bool saisie);
// After each frame: a widget pressed by a key is released once the screen pass has seen the press.
void ApresImageClavier();
