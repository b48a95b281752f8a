#pragma once
// The asynchronous keyboard state. Pumps pending events first; bit 15 is set while SDL's
// keyboard state holds the key, bit 0 when a key-down for it was pumped since the previous query
// of that key, so a press and release between two queries is not missed.
#include "compat/win32/window_types.h"

SHORT GetAsyncKeyState(int virtualKey);

// For the event pump: a key-down of that key was seen.
void notePressedKey(int virtualKey);
