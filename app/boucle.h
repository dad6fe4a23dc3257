// The frame loop: every 10 ms it runs the pending game logic and redraws the whole surface.
#pragma once

// One frame, in a fixed order: title picture, time-out follow-up, win check, table, deal step,
// flight and its landing, card shower, result pictures, toolbar and open screen, message,
// status line, hint and time checks, keyboard focus, frame rate, then the surface is shown with the pointer
// shape of the game record.
void DXTimer1Timer();
