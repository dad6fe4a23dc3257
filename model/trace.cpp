// Keeps the newest debug lines in memory so a player or developer can read what the game did.
#include "model/trace.h"

#include <cstdio>
#include <cstdlib>

#include "platform/encodage.h"

namespace {
std::deque<std::string> lignes;

bool EchoDemande() {
    static const bool demande = [] {
        const char* v = std::getenv("VALMORETTE_TRACE");
        return v != nullptr && *v != '\0' && *v != '0';
    }();
    return demande;
}
}  // namespace

void Trace(const std::string& texte) {
    if (lignes.size() > 100) lignes.pop_front();
    lignes.push_back("DeBuG Info:>" + texte);
    if (EchoDemande()) std::fprintf(stderr, "%s\n", plateforme::Cp1252VersUtf8(lignes.back()).c_str());
}

const std::deque<std::string>& LignesTrace() { return lignes; }

void VideTrace() { lignes.clear(); }

void RemetTrace(const std::deque<std::string>& gardees) { lignes = gardees; }

bool TraceContient(const std::string& extrait) {
    for (const auto& l : lignes)
        if (l.find(extrait) != std::string::npos) return true;
    return false;
}
