// Small level files the robot wins in every family: a stock, four foundations and a few places.
#pragma once
#include <string>
#include <vector>

#include "model/table.h"

namespace niveaux_robot {

// One place of a level file, in the level's design space.
struct PlaceNiveau {
    int x = 0, y = 0;
    int nbCartes = 0;
    int cartesMax = 13;
    int sens = 0;
    int preums = 0;
    int recois = 6;
    int mode = 3;
    bool visible = true;
};

// A level with one stock (a full deck turned one card at a time, passes without limit) and the
// given places, all face up and clickable.
inline std::string TexteNiveau(int famille, int memoiretype, int sommeValue, const std::vector<PlaceNiveau>& places) {
    std::string t = "[LEVEL DATA]\nFamille=" + std::to_string(famille) + "\nMemoiretype=" + std::to_string(memoiretype) +
                    "\nSommeValue=" + std::to_string(sommeValue) + "\nCartesTypes=1\n";
    t += "[SABOT 1]\nExiste=1\nCarteretoune=1\nPositionX=10\nPositionY=70\nLargeur=71\nHauteur=101\n"
         "NombredeTour=9999\nForme=0\n";
    for (int s = 2; s <= NbSabots; ++s) t += "[SABOT " + std::to_string(s) + "]\nExiste=0\n";
    for (int p = 1; p <= NbPlaces; ++p) {
        t += "[PLACE " + std::to_string(p) + "]\n";
        if (p > static_cast<int>(places.size())) {
            t += "Existe=0\n";
            continue;
        }
        const PlaceNiveau& d = places[static_cast<std::size_t>(p - 1)];
        t += "Existe=1\nClickable=1\nLargeur=71\nHauteur=101\nCartesCachees=0\nPositionX=" + std::to_string(d.x) +
             "\nPositionY=" + std::to_string(d.y) + "\nNbCartes=" + std::to_string(d.nbCartes) +
             "\nCartesMax=" + std::to_string(d.cartesMax) + "\nSens=" + std::to_string(d.sens) +
             "\nPreums=" + std::to_string(d.preums) + "\nRecois=" + std::to_string(d.recois) +
             "\nMode=" + std::to_string(d.mode) + "\nVisible=" + (d.visible ? "1" : "0") + "\n";
    }
    return t;
}

// Four foundations, one suit each, built up from the As.
inline std::vector<PlaceNiveau> Fondations() {
    std::vector<PlaceNiveau> v;
    for (int s = 1; s <= 4; ++s) v.push_back({.x = 200 + 60 * (s - 1), .y = 70, .preums = 1, .recois = s, .mode = 1});
    return v;
}

// A column spread downwards: alternate colours, descending, any card on the empty column.
inline PlaceNiveau Colonne(int i, int cartes) {
    return {.x = 10 + 60 * i, .y = 200, .nbCartes = cartes, .cartesMax = 30, .sens = 3, .recois = 5, .mode = 2};
}

inline PlaceNiveau Cellule(int x) { return {.x = x, .y = 70, .cartesMax = 1}; }

// Six short face-up columns under the stock.
inline std::string Classique() {
    auto places = Fondations();
    for (int i = 0; i < 6; ++i) places.push_back(Colonne(i, 3));
    return TexteNiveau(1, 0, 26, places);
}

// Two free cells and a pyramid of ten cards in four rows, each row half covering the one above;
// an emptied pyramid place is hidden and takes nothing back.
inline std::string Pyramide() {
    auto places = Fondations();
    places.push_back(Cellule(500));
    places.push_back(Cellule(560));
    for (int rangee = 0; rangee < 4; ++rangee)
        for (int j = 0; j <= rangee; ++j)
            places.push_back({.x = 380 - 25 * rangee + 50 * j, .y = 200 + 50 * rangee, .nbCartes = 1, .cartesMax = 1,
                              .visible = false});
    return TexteNiveau(2, 0, 26, places);
}

// Four free cells and eight columns holding the whole deck; the stock is empty once dealt.
inline std::string FreeCell() {
    auto places = Fondations();
    for (int i = 0; i < 4; ++i) places.push_back(Cellule(500 + 60 * i));
    for (int i = 0; i < 8; ++i) places.push_back(Colonne(i, i < 4 ? 7 : 6));
    return TexteNiveau(3, 0, 26, places);
}

// Eight places of one card each, two rows of four, refilled from the stock.
inline std::vector<PlaceNiveau> HuitPlaces() {
    std::vector<PlaceNiveau> v;
    for (int i = 0; i < 8; ++i) v.push_back({.x = 200 + 60 * (i % 4), .y = i < 4 ? 200 : 340, .nbCartes = 1, .cartesMax = 1});
    return v;
}


inline std::string Memoire() { return TexteNiveau(4, 0, 26, HuitPlaces()); }
// Sum 13: every rank has partners (Roi alone, Dame and As, ...), so a whole deck can go.
inline std::string Sommes() { return TexteNiveau(5, 16, 13, HuitPlaces()); }

}  // namespace niveaux_robot
