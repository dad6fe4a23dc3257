// The numbered text table and the help text, both read once at start-up.
#pragma once

// Reads txt\Commentaires.dta into texts 1..496, up to the first missing key.
void ChargeCommentaires();
// Puts the lines of aide\aide.txt into the description list (list 6).
void ChargeAide();
