/*
 * Surfaces of the DirectDraw object. An offscreen surface owns a zeroed 32-bit pixel buffer that
 * callers reach through Lock and Unlock. The primary surface has no buffer; its Blt copies from an
 * unlocked offscreen surface onto the window through showOnWindow. Each surface holds one
 * reference on its owner and one on its clipper, and releases both when its own count reaches
 * zero. A locked surface cannot be locked again or used as a blit source.
 */
#include "compat/ddraw/surface.h"

#include <new>

#include "compat/ddraw/direct_draw_object.h"
#include "compat/ddraw/window_output.h"
#include "compat/win32/window.h"
#include "compat/win32/window_handle.h"

namespace {

// Uses the mode set by SetDisplayMode. Before any mode is set, it uses the desktop mode of the
// window's display, or display 0, and falls back to 1 x 1 when SDL cannot report a mode.
void primarySize(const DirectDrawObject* owner, int& width, int& height)
{
    width = owner->modeWidth;
    height = owner->modeHeight;
    if (width > 0) return;
    SDL_DisplayMode mode {};
    int display = SDL_GetWindowDisplayIndex(sdlWindowOf(owner->window));
    if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) != 0) mode = SDL_DisplayMode {0, 1, 1, 0, nullptr};
    width = mode.w;
    height = mode.h;
}

// True when the rectangle is non-empty and lies within the surface. right and bottom are
// exclusive, so {0, 0, width, height} passes.
bool insideSurface(const RECT& r, int width, int height)
{
    return r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom && r.right <= width && r.bottom <= height;
}

// Clears the caller's description but keeps its dwSize. lpSurface points at the rectangle's
// top-left pixel, while the pitch remains a full row: with width 640 and a rectangle at left 10,
// top 2, it is pixels + 2 * 640 + 10 = pixels + 1290, with pitch 2560 bytes.
void describeLocked(const IDirectDrawSurface7& surface, const RECT& area, DDSURFACEDESC2& description)
{
    DWORD size = description.dwSize;
    description = DDSURFACEDESC2 {};
    description.dwSize = size;
    description.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH | DDSD_PITCH | DDSD_PIXELFORMAT | DDSD_LPSURFACE;
    description.dwWidth = static_cast<DWORD>(surface.width);
    description.dwHeight = static_cast<DWORD>(surface.height);
    description.lPitch = surface.width * 4;
    description.lpSurface = surface.pixels + static_cast<size_t>(area.top) * surface.width + area.left;
    description.ddpfPixelFormat =
        DDPIXELFORMAT {sizeof(DDPIXELFORMAT), DDPF_RGB, 0, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0};
    description.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
}

HRESULT checkDescription(const DDSURFACEDESC2& description, bool& primary)
{
    if ((description.dwFlags & DDSD_CAPS) == 0) return DDERR_INVALIDPARAMS;
    primary = (description.ddsCaps.dwCaps & DDSCAPS_PRIMARYSURFACE) != 0;
    bool offscreen = (description.ddsCaps.dwCaps & DDSCAPS_OFFSCREENPLAIN) != 0;
    // Exactly one kind is allowed: both set is invalid, neither is unsupported.
    if (primary == offscreen) return primary ? DDERR_INVALIDPARAMS : DDERR_UNSUPPORTED;
    // The pixel format is checked only when its flag is set, and then it must be 32 bits.
    if ((description.dwFlags & DDSD_PIXELFORMAT) && description.ddpfPixelFormat.dwRGBBitCount != 32)
        return DDERR_INVALIDPIXELFORMAT;
    DWORD sized = description.dwFlags & (DDSD_WIDTH | DDSD_HEIGHT);
    // A primary surface takes its size from the display, so giving any size is an error. An
    // offscreen surface must give both width and height.
    if (primary) return sized == 0 ? DD_OK : DDERR_INVALIDPARAMS;
    if (sized != (DDSD_WIDTH | DDSD_HEIGHT)) return DDERR_INVALIDPARAMS;
    if (description.dwWidth == 0 || description.dwHeight == 0 || description.dwWidth > kMaxSurfaceSide ||
        description.dwHeight > kMaxSurfaceSide)
        return DDERR_INVALIDPARAMS;
    return DD_OK;
}

} // namespace

HRESULT makeSurface(DirectDrawObject* owner, const DDSURFACEDESC2& description, IDirectDrawSurface7** surface)
{
    bool primary = false;
    HRESULT result = checkDescription(description, primary);
    if (result != DD_OK) return result;
    int width = static_cast<int>(description.dwWidth);
    int height = static_cast<int>(description.dwHeight);
    uint32_t* pixels = nullptr;
    // The primary gets no pixel buffer. Offscreen pixels start zeroed.
    if (primary) {
        primarySize(owner, width, height);
    } else {
        pixels = new (std::nothrow) uint32_t[static_cast<size_t>(width) * height]();
        if (pixels == nullptr) return DDERR_OUTOFMEMORY;
    }
    *surface = new (std::nothrow) IDirectDrawSurface7 {owner, 1, primary, width, height, pixels, false, nullptr};
    if (*surface == nullptr) {
        delete[] pixels;
        return DDERR_OUTOFMEMORY;
    }
    // Each surface keeps its owner alive until the surface's own last release.
    addReference(owner);
    return DD_OK;
}

ULONG IDirectDrawSurface7::AddRef() { return ++references; }

ULONG IDirectDrawSurface7::Release()
{
    ULONG left = --references;
    if (left == 0) {
        if (clipper != nullptr) clipper->Release();
        delete[] pixels;
        // The owner is saved before delete this, because the members are gone afterwards, and it
        // is released last so the object outlives the surface.
        DirectDrawObject* object = owner;
        delete this;
        releaseReference(object);
    }
    return left;
}

HRESULT IDirectDrawSurface7::Lock(RECT* rect, DDSURFACEDESC2* description, DWORD, HANDLE)
{
    // Only offscreen surfaces can be locked. The flags and event arguments are ignored.
    if (primary) return DDERR_UNSUPPORTED;
    if (description == nullptr || description->dwSize != sizeof(DDSURFACEDESC2)) return DDERR_INVALIDPARAMS;
    if (locked) return DDERR_SURFACEBUSY;
    // With no rectangle, the whole surface is locked.
    RECT area {0, 0, width, height};
    if (rect != nullptr) {
        if (!insideSurface(*rect, width, height)) return DDERR_INVALIDRECT;
        area = *rect;
    }
    describeLocked(*this, area, *description);
    locked = true;
    return DD_OK;
}

HRESULT IDirectDrawSurface7::Unlock(RECT*)
{
    // The rectangle argument is ignored. Unlocking a surface that is not locked fails.
    if (!locked) return DDERR_NOTLOCKED;
    locked = false;
    return DD_OK;
}

HRESULT IDirectDrawSurface7::Blt(RECT* destination, IDirectDrawSurface7* source, RECT* sourceRect, DWORD, DDBLTFX*)
{
    // Only a blit from an offscreen surface onto the primary is supported.
    if (source == nullptr || !primary || source->primary) return DDERR_UNSUPPORTED;
    if (source->locked) return DDERR_SURFACEBUSY;
    // Null rectangles mean the whole source, or the whole primary. The destination only needs to
    // be non-empty, not inside the primary.
    RECT from = sourceRect != nullptr ? *sourceRect : RECT {0, 0, source->width, source->height};
    RECT to = destination != nullptr ? *destination : RECT {0, 0, width, height};
    if (!insideSurface(from, source->width, source->height) || to.left >= to.right || to.top >= to.bottom)
        return DDERR_INVALIDRECT;
    // The clipper's window is used when it names one; otherwise the object's window.
    HWND target = (clipper != nullptr && clipper->window != nullptr) ? clipper->window : owner->window;
    POINT origin {0, 0};
    if (!ClientToScreen(target, &origin)) return DDERR_NOCLIPPERATTACHED;
    // The destination arrives in screen coordinates. Subtracting the client origin makes it
    // client-relative, e.g. a client area at (100, 50) turns left 100 into 0.
    to = RECT {to.left - origin.x, to.top - origin.y, to.right - origin.x, to.bottom - origin.y};
    return showOnWindow(*owner, *source, from, to);
}

HRESULT IDirectDrawSurface7::SetClipper(IDirectDrawClipper* newClipper)
{
    // The new clipper is referenced before the old one is released, so setting the same clipper
    // again cannot free it. A null argument detaches the current clipper.
    if (newClipper != nullptr) newClipper->AddRef();
    if (clipper != nullptr) clipper->Release();
    clipper = newClipper;
    return DD_OK;
}
