#pragma once
// What a window handle points at: the SDL window and the class whose procedure receives its
// messages. Shared by the window, message and DirectDraw stand-ins.
#include <SDL.h>

#include "compat/win32/window_class.h"

struct HWND__ {
    SDL_Window* sdlWindow;
    const WNDCLASSA* windowClass;
};

inline SDL_Window* sdlWindowOf(HWND window) { return window == nullptr ? nullptr : window->sdlWindow; }

// The handle of the SDL window with that id; nullptr for windows not made by CreateWindowExA.
HWND windowFromSdlId(Uint32 windowId);
