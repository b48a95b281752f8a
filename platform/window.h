#pragma once
// The production's window: created once, never destroyed. present handles at most one pending
// message per frame, after the frame is on the screen.
#include <cstdint>

#include "compat/win32/windows.h"
#include "platform/direct_draw_presenter.h"

class Window {
public:
    const char* name; // title and class name; the caller's string, not copied
    uint32_t style;
    int32_t width;
    int32_t height;
    HBRUSH background;
    bool fullscreen;
    int32_t noWindow;
    HWND hwnd = nullptr;
    WNDCLASSA windowClass {};
    HINSTANCE instance = nullptr; // no module handles here
    DirectDrawPresenter presenter;

    Window(const char* name, int noWindow, bool fullscreen, int width, int height);
    ~Window();

    // 1, or 0 when DirectDraw failed to start (reported once, with a message box).
    int create();
    // 0 when a WM_QUIT was taken off the queue (nothing drawn), else 1. Draws nothing when the
    // presenter has no surfaces.
    int present(const uint32_t* pixels, int width, int height);
};
