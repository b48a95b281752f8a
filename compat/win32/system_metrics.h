#pragma once
// Screen size from SDL's desktop mode (0 without a display); frame and caption metrics are 0
// because window decorations are the window manager's, outside the client area.
#include "compat/win32/window_types.h"

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXFRAME = 32;
constexpr int SM_CYFRAME = 33;

int GetSystemMetrics(int index);
