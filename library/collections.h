// Numbers of the picture collections the loaders fill and the drawing code reads.
#pragma once

enum Collection : int {
    CollectionFaces = 0,       // card faces 0..53 of the current deck set
    CollectionDos = 1,         // slot 0: the chosen card back
    CollectionSlots = 2,       // empty places and stocks 0..15
    CollectionTable = 3,       // the three table pictures below
    CollectionInterface = 4,   // buttons and pictures of the first skin 0..61
    CollectionInterface2 = 5,  // the same set for the second skin
};

constexpr int ImageFond = 0;      // background, opaque
constexpr int ImageTete = 1;      // player's head
constexpr int ImageFenetre = 2;   // frame of the in-game windows, key (0, 0, 254)
