// Keyboard commands: the frame-rate switch, typing the player's name, and playing the whole game by keyboard.
#pragma once

// code: virtual-key code (letters as upper case, digits, 8, 13, 32); modificateurs: the
// plateforme::Modificateur flags held, pointer buttons included.
void FormKeyDown(int code, unsigned modificateurs);
