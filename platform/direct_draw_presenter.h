#pragma once
// Puts frames on the screen through DirectDraw: an off-screen surface of the frame's size is
// copied onto the primary surface, clipped to the window. Pointers start out empty so that a
// presenter that never started, or failed to, is recognisable.
#include <cstdint>

#include "compat/ddraw/ddraw.h"
#include "compat/win32/windows.h"

class DirectDrawPresenter {
public:
    HWND hwnd = nullptr;
    uint8_t mode = 0; // 0 windowed, 1 fullscreen
    int32_t width = 0;
    int32_t height = 0;
    IDirectDrawSurface7* primary = nullptr;
    IDirectDrawSurface7* offscreen = nullptr;
    IDirectDrawClipper* clipper = nullptr;
    IDirectDraw* directDraw = nullptr;
    IDirectDraw7* directDraw7 = nullptr;

    DirectDrawPresenter();
    ~DirectDrawPresenter();

    // 0, or -1 creation or interface query, -2 cooperative level, -3 display mode.
    int init(HWND hwnd, uint8_t mode, int width, int height);
    bool createSurfaces(int width, int height);
    IDirectDrawSurface7* getPrimary();
    IDirectDrawSurface7* getOffscreen();
};
