// The list boxes' content: folder listings turned into lines, adding and removing lines.
#include "library/listes.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/message.h"
#include "model/table.h"
#include "model/trace.h"
#include "platform/encodage.h"
#include "platform/fichiers.h"
#include "platform/ordre_francais.h"

namespace {

constexpr int TexteAucuneLigneChoisie = 33;

bool ListeValide(int liste) {
    if (liste >= 1 && liste <= NbListes) return true;
    Trace("Liste " + std::to_string(liste) + " inexistante");
    return false;
}

std::string& Ligne(int liste, int n) { return Listes[liste].Items[static_cast<std::size_t>(n)]; }

}  // namespace

void AjouteFichiers(const std::string& dossier, const std::string& masque, bool majuscules, int liste,
                    bool viderDabord) {
    Trace("Add : " + dossier + " filtre:" + masque);
    if (!ListeValide(liste)) return;
    const auto noms = plateforme::ListeDossier(dossier, masque);
    if (!noms) {
        Trace("Erreur dupdate de liste de jeux");
        return;
    }
    if (viderDabord) VideListe(liste);
    std::vector<std::string> sansExtensions;
    for (const std::string& nom : *noms) {
        // A name needs at least one character before its three-letter extension.
        if (nom.size() <= 4) continue;
        sansExtensions.push_back(nom.substr(0, nom.size() - 4));
    }
    // Sorted again without their extensions, which would put "Golf en boucle" before "Golf".
    std::stable_sort(sansExtensions.begin(), sansExtensions.end(),
                     [](const std::string& a, const std::string& b) { return plateforme::AvantFrancais(a, b); });
    for (const std::string& nom : sansExtensions)
        AjouteLigne(liste, majuscules ? plateforme::MajusculesCp1252(nom) : nom);
}

void AjouteLigne(int liste, const std::string& texte) {
    if (!ListeValide(liste)) return;
    for (int i = 1; i <= LignesListeMax; ++i) {
        if (Ligne(liste, i).empty()) {
            Ligne(liste, i) = texte;
            Listes[liste].Nombre = i;
            return;
        }
    }
    Trace("Imposible d'ajouter un score");
}

void SupprimeElement(int liste) {
    if (!ListeValide(liste)) return;
    TListe& l = Listes[liste];
    // Only a real line can be removed: line 0 never holds content and nothing lies past 899.
    if (l.Selection < 1 || l.Selection > LignesListeMax) {
        AfficheMessageJeu(Tx(TexteAucuneLigneChoisie));
        return;
    }
    SupprimeLigne(liste, l.Selection);
    l.Decalage = 0;
    l.Selection = -1;
    Trace("Elements restants : " + std::to_string(CompteListe(liste)));
}

int CompteListe(int liste) {
    if (!ListeValide(liste)) return 0;
    int n = 0;
    for (int i = 0; i <= LignesListeMax; ++i)
        if (!Ligne(liste, i).empty()) ++n;
    return n;
}

int LigneDeTexte(int liste, const std::string& texte) {
    if (!ListeValide(liste)) return -1;
    for (int i = 1; i <= LignesListeMax; ++i)
        if (Ligne(liste, i) == texte) return i;
    return -1;
}

int DerniereLigne(int liste) {
    if (!ListeValide(liste)) return 0;
    for (int i = LignesListeMax; i >= 1; --i)
        if (!Ligne(liste, i).empty()) return i;
    return 0;
}

void SupprimeLigne(int liste, int ligne) {
    if (!ListeValide(liste)) return;
    TListe& l = Listes[liste];
    const int derniere = static_cast<int>(l.Items.size()) - 1;
    if (ligne < 0 || ligne > derniere) return;
    for (int i = ligne; i < derniere; ++i) Ligne(liste, i) = std::move(Ligne(liste, i + 1));
    Ligne(liste, derniere).clear();
    if (ligne <= l.Nombre && l.Nombre > 1) --l.Nombre;
}

void VideListe(int liste) {
    if (!ListeValide(liste)) return;
    TListe& l = Listes[liste];
    for (int i = 0; i <= LignesListeMax; ++i) Ligne(liste, i).clear();
    l.Decalage = 0;
    l.Nombre = 1;
}
