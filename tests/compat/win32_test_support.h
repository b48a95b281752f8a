/*
 * Helpers for the win32 tests. makeWindow registers a class whose procedure records every call in
 * the shared received list, then creates a window through the emulated CreateWindowExA. The push
 * functions build SDL events addressed by the window's SDL id and push them onto SDL's queue,
 * where PeekMessageA turns them into messages. takeAll then drains that queue. useDummyVideo only
 * sets SDL_VIDEODRIVER, so a test calls it before making its first window.
 */
#pragma once
// Windows on SDL's dummy video driver (or the X display where a test asks for it), and SDL
// events pushed as the window system would send them.
#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "compat/win32/window_handle.h"
#include "compat/win32/windows.h"

namespace win32_test {

struct Received {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Shared by every test in the process; a test that inspects it clears it first.
inline std::vector<Received> received;

inline LRESULT recordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    received.push_back({hwnd, message, wParam, lParam});
    // The fixed return value lets a test tell that a dispatched message reached this procedure.
    return 7;
}

inline void useDummyVideo() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

inline HWND makeWindow(DWORD style, int width = 320, int height = 200, const char* className = "test")
{
    WNDCLASSA windowClass {};
    windowClass.lpfnWndProc = recordingProc;
    windowClass.lpszClassName = className;
    // The result is ignored: registering a name already taken fails, so later calls with the same
    // className reuse the first registration.
    RegisterClassA(&windowClass);
    // The window is placed at (40, 30), which ClientToScreen adds to client points.
    return CreateWindowExA(0, className, "title", style, 40, 30, width, height, nullptr, nullptr, nullptr, nullptr);
}

inline Uint32 idOf(HWND window) { return SDL_GetWindowID(sdlWindowOf(window)); }

inline void pushKey(HWND window, SDL_Keycode key, bool repeat = false)
{
    SDL_Event event {};
    event.type = SDL_KEYDOWN;
    event.key.windowID = idOf(window);
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = key;
    // The scancode is derived from the keycode so that both fields of the keysym agree.
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&event);
    // The same event is reused as the release, so each call delivers a full keystroke.
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
}

inline void pushMotion(HWND window, int x, int y)
{
    SDL_Event event {};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = idOf(window);
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
}

inline void pushButton(HWND window, Uint8 button, bool down, int x = 0, int y = 0)
{
    SDL_Event event {};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = idOf(window);
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

inline void pushClose(HWND window)
{
    SDL_Event event {};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = idOf(window);
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&event);
}

// Everything pending, in queue order.
inline std::vector<MSG> takeAll()
{
    std::vector<MSG> messages;
    MSG message {};
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) messages.push_back(message);
    return messages;
}

} // namespace win32_test
