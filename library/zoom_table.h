// The enlarged table: each game's layout zoomed to fill the room between the toolbar and the status line.
#pragma once

// With the large-cards option, zooms the stocks and places of the level just laid out, and the
// cards with them, to the largest size at which the deal, with room for its spreads to grow,
// fits the table's room; otherwise, and for a table already larger, leaves the level's layout.
void ZoomeTable();
