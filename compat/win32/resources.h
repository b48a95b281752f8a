#pragma once
// Icons, cursors and stock objects. Nothing is drawn with them: each call returns a non-null
// token so that window classes can be filled as usual.
#include <cstdint>

#include "compat/win32/window_types.h"

inline const LPCSTR IDI_APPLICATION = reinterpret_cast<LPCSTR>(uintptr_t {32512});
inline const LPCSTR IDC_ARROW = reinterpret_cast<LPCSTR>(uintptr_t {32512});
constexpr int BLACK_BRUSH = 4;

HICON LoadIconA(HINSTANCE instance, LPCSTR name);
HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);
HGDIOBJ GetStockObject(int object);
