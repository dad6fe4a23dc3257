// One move of the game as the rules see it, whoever asks for it: the pointer, the keyboard, a
// search or the command line.
#pragma once

struct TCoupJeu {
    enum class Sorte {
        Appui,      // a press on stock `sabot`
        Deplace,    // the top `nombre` cards of `place` (or the top card of the turned pile of `sabot`
                    // when `place` is 0) carried onto `destination`
        Fondation,  // the top card of `place` (or of the turned pile of `sabot`) sent to the first
                    // foundation that takes it, as a right press or a double click does
        Choix,      // a press on the card of `place` in the games whose cards are chosen face down, or
                    // on the pile L'Horloge turns next
    };
    Sorte sorte = Sorte::Appui;
    int sabot = 0;
    int place = 0;
    int nombre = 1;
    int destination = 0;

    static TCoupJeu Appui(int sabot) { return {Sorte::Appui, sabot, 0, 1, 0}; }
    static TCoupJeu DepuisPile(int sabot, int destination) { return {Sorte::Deplace, sabot, 0, 1, destination}; }
    static TCoupJeu DepuisPlace(int place, int nombre, int destination) {
        return {Sorte::Deplace, 0, place, nombre, destination};
    }
    static TCoupJeu Fondation(int sabot, int place) { return {Sorte::Fondation, sabot, place, 1, 0}; }
    static TCoupJeu Choix(int place) { return {Sorte::Choix, 0, place, 1, 0}; }
    bool operator==(const TCoupJeu&) const = default;
};
