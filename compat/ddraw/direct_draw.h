#pragma once
// The DirectDraw object over an SDL renderer bound to one window. Its two interfaces share one
// reference count. SetDisplayMode makes the window fullscreen on the desktop and scales the
// asked size to it, letter-boxed: current desktops offer no real mode switch. Only 32 bits per
// pixel are offered.
#include "compat/ddraw/ddraw_types.h"

struct DirectDrawObject;
struct IDirectDrawSurface7;
struct IDirectDrawClipper;

struct IDirectDraw {
    DirectDrawObject* object;

    HRESULT QueryInterface(REFIID iid, void** out);
    ULONG AddRef();
    ULONG Release();
};

struct IDirectDraw7 {
    DirectDrawObject* object;

    HRESULT QueryInterface(REFIID iid, void** out);
    ULONG AddRef();
    ULONG Release();
    // Binds the object to the window and makes its renderer; the window must exist.
    HRESULT SetCooperativeLevel(HWND window, DWORD flags);
    // Needs the exclusive level.
    HRESULT SetDisplayMode(DWORD width, DWORD height, DWORD bitsPerPixel, DWORD refreshRate, DWORD flags);
    HRESULT CreateSurface(DDSURFACEDESC2* description, IDirectDrawSurface7** surface, IUnknown* outer);
    HRESULT CreateClipper(DWORD flags, IDirectDrawClipper** clipper, IUnknown* outer);
};

using LPDIRECTDRAW = IDirectDraw*;
using LPDIRECTDRAW7 = IDirectDraw7*;

// Only the active display (driver nullptr); fails with DDERR_NODIRECTDRAWHW when SDL video
// cannot start.
HRESULT DirectDrawCreate(GUID* driver, LPDIRECTDRAW* directDraw, IUnknown* outer);
