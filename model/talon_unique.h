// One stock and one turned pile kept in the records of several stocks: the stored record of a
// stock holds 52 cards, and a shoe of two decks leaves more than that in the stock.
#pragma once

// The stock shown and pressed for the level's single stock: the first that exists; 0 without the
// level key or without a stock.
int SabotDuTalonUnique();
// A stock that continues the single stock: its records hold the lowest cards of the stock and of
// the turned pile. It is neither drawn nor pressed.
bool SabotProlonge(int sabot);
// The stock a press on `sabot` goes to: the single stock for a stock that continues it.
int SabotPresse(int sabot);
// Cards in the stock of `sabot` and in its turned pile, with those of the stocks that continue it.
int CartesDuTalon(int sabot);
// Spreads the cards over the records again so that the shown stock holds the top cards of the
// stock, and the shown turned pile those of the turned pile with room for one more: what a player
// sees and takes is always in the shown records. No effect without the level key.
void RangeTalonUnique();
// The whole turned pile back into the stock, turned over, as a stock of one record does.
void RecycleTalonUnique();
