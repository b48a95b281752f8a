#pragma once
// Input flags: levels, not counters. Written only by WindowProc (quitRequested also by
// Window::create); a reader that acts on a key flag clears it.
#include <cstdint>

extern int32_t leftKeyPressed;  // VK_LEFT; read and cleared by MusicPlayer::getTime
extern int32_t rightKeyPressed; // VK_RIGHT; read and cleared by MusicPlayer::getTime
extern int32_t upKeyPressed;    // VK_UP; read and cleared by the main loop
extern int32_t sKeyPressed;     // the S key; never cleared
extern int32_t leftButtonDown;
extern int32_t rightButtonDown;
extern int32_t mouseX; // client coordinates of the last mouse move, 0..65535
extern int32_t mouseY;
extern int32_t quitRequested; // a close request arrived; the window stays open
