/*
 * Maps SDL keycodes to virtual-key codes and back. Letters and digits are computed from their
 * contiguous ranges. Every other key goes through kKeyPairs, searched linearly in both directions.
 * A virtual key listed for several SDL keys counts as held when any one of them is.
 */
#include "compat/win32/key_map.h"

#include <SDL.h>

#include "compat/win32/virtual_keys.h"

namespace {

// One table row; a virtual key may appear in several rows.
struct KeyPair {
    int virtualKey;
    SDL_Keycode key;
};

// Both keys of a left/right pair give the one generic code, as WM_KEYDOWN reports them.
constexpr KeyPair kKeyPairs[] = {
    {VK_BACK, SDLK_BACKSPACE},
    {VK_TAB, SDLK_TAB},
    {VK_RETURN, SDLK_RETURN},
    {VK_RETURN, SDLK_KP_ENTER},
    {VK_SHIFT, SDLK_LSHIFT},
    {VK_SHIFT, SDLK_RSHIFT},
    {VK_CONTROL, SDLK_LCTRL},
    {VK_CONTROL, SDLK_RCTRL},
    {VK_MENU, SDLK_LALT},
    {VK_MENU, SDLK_RALT},
    {VK_PAUSE, SDLK_PAUSE},
    {VK_CAPITAL, SDLK_CAPSLOCK},
    {VK_ESCAPE, SDLK_ESCAPE},
    {VK_SPACE, SDLK_SPACE},
    {VK_PRIOR, SDLK_PAGEUP},
    {VK_NEXT, SDLK_PAGEDOWN},
    {VK_END, SDLK_END},
    {VK_HOME, SDLK_HOME},
    {VK_LEFT, SDLK_LEFT},
    {VK_UP, SDLK_UP},
    {VK_RIGHT, SDLK_RIGHT},
    {VK_DOWN, SDLK_DOWN},
    {VK_INSERT, SDLK_INSERT},
    {VK_DELETE, SDLK_DELETE},
    {VK_NUMPAD0, SDLK_KP_0},
    {VK_NUMPAD0 + 1, SDLK_KP_1},
    {VK_NUMPAD0 + 2, SDLK_KP_2},
    {VK_NUMPAD0 + 3, SDLK_KP_3},
    {VK_NUMPAD0 + 4, SDLK_KP_4},
    {VK_NUMPAD0 + 5, SDLK_KP_5},
    {VK_NUMPAD0 + 6, SDLK_KP_6},
    {VK_NUMPAD0 + 7, SDLK_KP_7},
    {VK_NUMPAD0 + 8, SDLK_KP_8},
    {VK_NUMPAD0 + 9, SDLK_KP_9},
    {VK_F1, SDLK_F1},
    {VK_F1 + 1, SDLK_F2},
    {VK_F1 + 2, SDLK_F3},
    {VK_F1 + 3, SDLK_F4},
    {VK_F1 + 4, SDLK_F5},
    {VK_F1 + 5, SDLK_F6},
    {VK_F1 + 6, SDLK_F7},
    {VK_F1 + 7, SDLK_F8},
    {VK_F1 + 8, SDLK_F9},
    {VK_F1 + 9, SDLK_F10},
    {VK_F1 + 10, SDLK_F11},
    {VK_F12, SDLK_F12},
};

// Finds the key's scancode and checks it in SDL's state array. The bound check keeps the lookup
// within the keyCount entries SDL reported.
bool holds(const Uint8* state, int keyCount, SDL_Keycode key)
{
    SDL_Scancode scancode = SDL_GetScancodeFromKey(key);
    return scancode != SDL_SCANCODE_UNKNOWN && scancode < keyCount && state[scancode] != 0;
}

} // namespace

int virtualKeyFromSdl(SDL_Keycode key)
{
    // The offset within the range is carried over: SDLK_a + 2 gives 'A' + 2 = 'C' (0x43).
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    for (const KeyPair& pair : kKeyPairs)
        if (pair.key == key) return pair.virtualKey;
    // For example, SDLK_KP_ENTER and SDLK_RETURN both give VK_RETURN.
    return 0;
}

bool sdlHoldsVirtualKey(int virtualKey)
{
    int keyCount = 0;
    const Uint8* state = SDL_GetKeyboardState(&keyCount);
    // Letters and digits are turned back into SDL keycodes by the same offsets.
    if (virtualKey >= 'A' && virtualKey <= 'Z') return holds(state, keyCount, SDLK_a + (virtualKey - 'A'));
    if (virtualKey >= '0' && virtualKey <= '9') return holds(state, keyCount, SDLK_0 + (virtualKey - '0'));
    // Every row with that code is tried, so VK_SHIFT holds while either shift key is down.
    for (const KeyPair& pair : kKeyPairs)
        if (pair.virtualKey == virtualKey && holds(state, keyCount, pair.key)) return true;
    return false;
}
