#pragma once
// The cursor display counter: the cursor shows while it is 0 or more.
#include "compat/win32/window_types.h"

// Returns the new count.
int ShowCursor(BOOL show);
