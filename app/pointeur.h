// Pointer input on the surface: what lies under the pointer, presses, and the end of a drag.
#pragma once

// Pointer moved to (x, y): recomputes the stock, turned pile, place and pick count under it.
void DXMouseMove(int x, int y);
// The wheel turned `crans` notches (positive: down): the list or rules under the pointer scroll.
void DXMouseWheel(int crans);
// bouton: 0 left, 1 right, 2 middle. Works out what lies under the pointer first.
void DXMouseDown(int bouton);
// The second press of a double click at (x, y): the card under it goes to a foundation that takes
// it. False when none does (the press is then an ordinary one).
bool DXDoubleClic(int x, int y);
// Ends a drag: the packet goes down on the place under the pointer, or back where it came from,
// at once; its flight then shows it.
void DXMouseUp(int bouton);
// Whether the pointer is over place p; on the card under the pointer it also sets the pick count.
bool SurPlace(int p);
