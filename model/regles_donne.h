// Deal-time rules a level may ask for: aces or the beak's rank to the foundations, kings to the
// bottom, the first ranks taken from the deal, and how many cards lie face down.
#pragma once

// After the stocks are filled and before any card is dealt.
void ReglesAvantDonne();
// Once the last pass of the deal has ended, before the dealt table is recorded.
void ReglesApresDonne();
