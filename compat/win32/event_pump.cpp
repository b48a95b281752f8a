/*
 * Drains SDL's event queue and turns each event into a Windows-style message. Each message goes to
 * queueInputMessage, addressed to the HWND stored on the SDL window. Key-downs that have a
 * virtual-key code are also recorded through notePressedKey for GetAsyncKeyState. Events for
 * windows without a handle, unmapped keys, buttons other than left, right and middle, and every
 * other event type are dropped.
 */
#include "compat/win32/event_pump.h"

#include <SDL.h>

#include "compat/win32/key_map.h"
#include "compat/win32/keyboard.h"
#include "compat/win32/messages.h"
#include "compat/win32/window_handle.h"

namespace {

// Client coordinates packed as Windows does: x in the low word, y in the high word, zero-extended.
LPARAM pointParameter(int x, int y)
{
    // Each coordinate is masked to 16 bits, so negatives stay two's-complement words: x = -1, y =
    // 2 gives 0x0002FFFF.
    return static_cast<LPARAM>((static_cast<DWORD>(y & 0xFFFF) << 16) | static_cast<DWORD>(x & 0xFFFF));
}

// Other buttons in the SDL mask add no MK_ flag.
WPARAM buttonState(Uint32 state)
{
    WPARAM keys = 0;
    if (state & SDL_BUTTON_LMASK) keys |= MK_LBUTTON;
    if (state & SDL_BUTTON_RMASK) keys |= MK_RBUTTON;
    if (state & SDL_BUTTON_MMASK) keys |= MK_MBUTTON;
    return keys;
}

UINT buttonMessage(Uint8 button, bool down)
{
    switch (button) {
    case SDL_BUTTON_LEFT: return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    case SDL_BUTTON_RIGHT: return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    case SDL_BUTTON_MIDDLE: return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    // WM_NULL tells the caller to queue nothing.
    default: return WM_NULL;
    }
}

void queue(Uint32 windowId, Uint32 time, UINT message, WPARAM wParam, LPARAM lParam, int x, int y)
{
    HWND window = windowFromSdlId(windowId);
    // SDL windows not made through CreateWindowExA carry no handle, so their events are dropped.
    if (window == nullptr) return;
    queueInputMessage(MSG {window, message, wParam, lParam, time, POINT {x, y}});
}

void translateKeyDown(const SDL_KeyboardEvent& key)
{
    int virtualKey = virtualKeyFromSdl(key.keysym.sym);
    // Keys without a virtual-key code are neither queued nor noted.
    if (virtualKey == 0) return;
    notePressedKey(virtualKey);
    // Repeat count 1, scan code in bits 16-23, bit 30 set for auto-repeat.
    DWORD flags = 1u | (static_cast<DWORD>(key.keysym.scancode & 0xFF) << 16) | (key.repeat ? 1u << 30 : 0u);
    queue(key.windowID, key.timestamp, WM_KEYDOWN, static_cast<WPARAM>(virtualKey), static_cast<LPARAM>(flags), 0, 0);
}

void translate(const SDL_Event& event)
{
    switch (event.type) {
    // Only key-downs are translated; key-ups queue no WM_KEYUP.
    case SDL_KEYDOWN: translateKeyDown(event.key); break;
    case SDL_MOUSEMOTION: {
        const SDL_MouseMotionEvent& m = event.motion;
        queue(m.windowID, m.timestamp, WM_MOUSEMOVE, buttonState(m.state), pointParameter(m.x, m.y), m.x, m.y);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const SDL_MouseButtonEvent& b = event.button;
        UINT message = buttonMessage(b.button, event.type == SDL_MOUSEBUTTONDOWN);
        // Button messages carry SDL's current mouse state as their key flags, not a state taken
        // from the event.
        if (message != WM_NULL)
            queue(b.windowID, b.timestamp, message, buttonState(SDL_GetMouseState(nullptr, nullptr)),
                  pointParameter(b.x, b.y), b.x, b.y);
        break;
    }
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE)
            queue(event.window.windowID, event.window.timestamp, WM_CLOSE, 0, 0, 0, 0);
        break;
    default: break;
    }
}

} // namespace

void pumpEvents()
{
    // Before the events subsystem is started, pumping does nothing.
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) translate(event);
}
