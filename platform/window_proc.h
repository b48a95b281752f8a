#pragma once
// The window procedure: sets the input flags; Escape and WM_DESTROY post a close request, and a
// close request only sets quitRequested.
#include "compat/win32/windows.h"

LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
