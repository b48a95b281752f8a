/*
 * Answers whether a key, given as a Windows virtual-key code, is down right now by asking the X
 * server's keymap over a separate display connection, and only when SDL's video driver is x11.
 */
#include "compat/win32/x11_keyboard.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <cstring>

#include "compat/win32/virtual_keys.h"

namespace {

struct KeySymPair {
    int virtualKey;
    KeySym sym;
};

constexpr KeySymPair kKeySyms[] = {
    {VK_ESCAPE, XK_Escape}, {VK_LEFT, XK_Left},     {VK_UP, XK_Up},       {VK_RIGHT, XK_Right},
    {VK_DOWN, XK_Down},     {VK_RETURN, XK_Return}, {VK_SPACE, XK_space},
};

KeySym keySymOf(int virtualKey)
{
    // Letter and digit keysyms are contiguous, so 'C' maps to XK_a + 2; the lower-case keysym
    // names the key.
    if (virtualKey >= 'A' && virtualKey <= 'Z') return XK_a + (virtualKey - 'A');
    if (virtualKey >= '0' && virtualKey <= '9') return XK_0 + (virtualKey - '0');
    for (const KeySymPair& pair : kKeySyms)
        if (pair.virtualKey == virtualKey) return pair.sym;
    return NoSymbol;
}

// A connection of our own, opened once, so SDL's event stream is left alone.
Display* keyboardDisplay()
{
    static bool tried = false;
    static Display* display = nullptr;
    if (!tried) {
        // Set before opening, so a failed open is not retried on every query.
        tried = true;
        display = XOpenDisplay(nullptr);
    }
    return display;
}

} // namespace

bool x11HoldsVirtualKey(int virtualKey)
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "x11") != 0) return false;
    KeySym sym = keySymOf(virtualKey);
    Display* display = sym != NoSymbol ? keyboardDisplay() : nullptr;
    if (display == nullptr) return false;
    KeyCode code = XKeysymToKeycode(display, sym);
    if (code == 0) return false;
    char keys[32];
    XQueryKeymap(display, keys);
    // The keymap holds one bit per keycode in 32 bytes: keycode 9 is bit 1 of byte 1.
    return (keys[code / 8] & (1 << (code % 8))) != 0;
}
