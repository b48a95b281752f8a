/*
 * Implements GetAsyncKeyState: whether the key is held comes from SDL or X11, and a per-key flag
 * set by the event pump records presses since the last query.
 */
#include "compat/win32/keyboard.h"

#include "compat/win32/event_pump.h"
#include "compat/win32/key_map.h"
#include "compat/win32/x11_keyboard.h"

namespace {

// Indexed by virtual-key code; index 0 is never set.
bool pressedSinceQuery[256];

} // namespace

void notePressedKey(int virtualKey)
{
    if (virtualKey > 0 && virtualKey < 256) pressedSinceQuery[virtualKey] = true;
}

SHORT GetAsyncKeyState(int virtualKey)
{
    if (virtualKey <= 0 || virtualKey >= 256) return 0;
    // Pumping first lets a press that is still queued in SDL set its flag before it is read.
    pumpEvents();
    int state = (sdlHoldsVirtualKey(virtualKey) || x11HoldsVirtualKey(virtualKey)) ? 0x8000 : 0;
    if (pressedSinceQuery[virtualKey]) state |= 0x0001;
    // The press flag is reported once, then cleared.
    pressedSinceQuery[virtualKey] = false;
    return static_cast<SHORT>(state);
}
