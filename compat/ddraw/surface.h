#pragma once
// Surfaces. An off-screen surface is plain memory of width x height 32-bit pixels
// (0xAARRGGBB words, pitch = width x 4). The primary surface is the window: a blit onto it
// uploads the source to the renderer's texture and presents it. Destination rectangles on the
// primary surface are screen coordinates, as on Windows; they are moved into the clipper's
// window (or the cooperative window without a clipper). Each surface keeps its DirectDraw
// object alive.
#include <cstdint>

#include "compat/ddraw/clipper.h"
#include "compat/ddraw/ddraw_types.h"

struct DirectDrawObject;

constexpr DWORD kMaxSurfaceSide = 16384;

struct IDirectDrawSurface7 {
    DirectDrawObject* owner;
    ULONG references;
    bool primary;
    int width;
    int height;
    uint32_t* pixels; // off-screen surfaces only
    bool locked;
    IDirectDrawClipper* clipper;

    ULONG AddRef();
    ULONG Release();
    // Off-screen surfaces only; a second lock before the unlock answers DDERR_SURFACEBUSY.
    HRESULT Lock(RECT* rect, DDSURFACEDESC2* description, DWORD flags, HANDLE event);
    HRESULT Unlock(RECT* rect);
    // Only off-screen onto primary. Rectangles nullptr mean the whole surface.
    HRESULT Blt(RECT* destination, IDirectDrawSurface7* source, RECT* sourceRect, DWORD flags, DDBLTFX* effects);
    HRESULT SetClipper(IDirectDrawClipper* newClipper);
};

using LPDIRECTDRAWSURFACE7 = IDirectDrawSurface7*;

// For IDirectDraw7::CreateSurface.
HRESULT makeSurface(DirectDrawObject* owner, const DDSURFACEDESC2& description, IDirectDrawSurface7** surface);
