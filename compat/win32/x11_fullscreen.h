#pragma once
// Fullscreen on an X display with no window manager (a bare X session, a kiosk). SDL makes a
// window fullscreen by asking the window manager and takes the window for the display's size at
// once; with nobody there to ask, the window keeps its size and SDL draws as if it covered the
// display, so the window would show an enlarged middle part of the picture. Here the window is
// moved and sized over its display, as a window manager would: SDL's size is then the real one,
// and the picture is letter-boxed into it.
#include <SDL.h>

// Does nothing unless SDL runs on X, the window is shown and fullscreen on the desktop, and no
// window manager that makes windows fullscreen is running.
void x11FullscreenWithoutWindowManager(SDL_Window* window);
