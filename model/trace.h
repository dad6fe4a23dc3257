// The debug log: a hidden list of at most 101 lines, echoed to standard error on request.
#pragma once
#include <deque>
#include <string>

// Appends "DeBuG Info:>" + texte (Windows-1252). Set VALMORETTE_TRACE=1 to also print each
// line to standard error.
void Trace(const std::string& texte);
const std::deque<std::string>& LignesTrace();
void VideTrace();
// Puts back lines kept by LignesTrace(): work done on the side leaves no trace of its own.
void RemetTrace(const std::deque<std::string>& gardees);
// True when some line of the log contains `extrait` (for tests and diagnostics).
bool TraceContient(const std::string& extrait);
