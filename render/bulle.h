// The tooltip: the name and key of the button the pointer rests on, shown after half a second.
#pragma once
#include <cstdint>
#include <string_view>

// The pointer lies on the button at (x, y) in this screen pass; `texte` must outlive the frame
// (a literal or a text of the table). A press hides the tooltip until the pointer leaves.
void NoteSurvolBulle(int x, int y, std::string_view texte, bool presse);
// At the end of the screen pass: draws the tooltip of the button rested on long enough, and
// forgets the button when this pass drew none under the pointer.
void DessineBulle();
// Milliseconds until the tooltip of the button rested on shows (0: it is due); false when none
// is to come.
bool BulleAttendue(std::uint32_t& delaiMs);
