#pragma once
// A clipper names the window a primary surface's blits go to; SDL clips to it.
#include "compat/ddraw/ddraw_types.h"

struct IDirectDrawClipper {
    ULONG references;
    HWND window;

    ULONG AddRef();
    ULONG Release();
    HRESULT SetHWnd(DWORD flags, HWND window);
};

using LPDIRECTDRAWCLIPPER = IDirectDrawClipper*;
