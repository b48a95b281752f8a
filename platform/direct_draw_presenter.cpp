/*
 * init creates the DirectDraw object, asks for its version-7 interface and sets the cooperative
 * level: normal for mode 0, or exclusive fullscreen plus a 32-bit display mode of the given size
 * for mode 1. createSurfaces then makes the primary surface and an off-screen surface of the given
 * size, and attaches a clipper bound to the window. It returns false when init never got the
 * interface.
 */
#include "platform/direct_draw_presenter.h"

DirectDrawPresenter::DirectDrawPresenter() = default;

// No interface is released: the objects live until the process ends.
DirectDrawPresenter::~DirectDrawPresenter() = default;

int DirectDrawPresenter::init(HWND window, uint8_t windowMode, int kFrameWidth, int kFrameHeight)
{
    hwnd = window;
    mode = windowMode;
    width = kFrameWidth;
    height = kFrameHeight;
    directDraw = nullptr;
    directDraw7 = nullptr;
    if (DirectDrawCreate(nullptr, &directDraw, nullptr) != DD_OK) return -1;
    if (directDraw->QueryInterface(IID_IDirectDraw7, reinterpret_cast<void**>(&directDraw7)) != DD_OK) return -1;
    // A mode other than 0 or 1 sets no cooperative level and still returns 0.
    if (mode == 0 && directDraw7->SetCooperativeLevel(hwnd, DDSCL_NORMAL) != DD_OK) return -2;
    if (mode == 1) {
        if (directDraw7->SetCooperativeLevel(hwnd, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN) != DD_OK) return -2;
        if (directDraw7->SetDisplayMode(static_cast<DWORD>(width), static_cast<DWORD>(height), 32, 0, 0) != DD_OK)
            return -3;
    }
    return 0;
}

bool DirectDrawPresenter::createSurfaces(int surfaceWidth, int surfaceHeight)
{
    if (directDraw7 == nullptr) return false;
    DDSURFACEDESC2 description {};
    description.dwSize = sizeof description;
    description.dwFlags = DDSD_CAPS;
    description.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
    if (directDraw7->CreateSurface(&description, &primary, nullptr) != DD_OK) {
        // Clearing the interface makes any later createSurfaces call return false at once.
        directDraw7->Release();
        directDraw7 = nullptr;
        return false;
    }
    // The same record, not cleared: no pixel format, so the surface takes the display's.
    description.dwHeight = static_cast<DWORD>(surfaceHeight);
    description.dwWidth = static_cast<DWORD>(surfaceWidth);
    description.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
    description.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
    if (directDraw7->CreateSurface(&description, &offscreen, nullptr) != DD_OK) {
        directDraw7->Release();
        directDraw7 = nullptr;
        return false;
    }
    // A clipper that cannot be made is not fatal: true is still returned, with the primary
    // unclipped.
    if (directDraw7->CreateClipper(0, &clipper, nullptr) == DD_OK) {
        clipper->SetHWnd(0, hwnd);
        primary->SetClipper(clipper);
    }
    return true;
}

IDirectDrawSurface7* DirectDrawPresenter::getPrimary() { return primary; }

IDirectDrawSurface7* DirectDrawPresenter::getOffscreen() { return offscreen; }
