/*
 * Implements the DirectDraw object on top of SDL. DirectDrawCreate makes one DirectDrawObject
 * whose IDirectDraw and IDirectDraw7 faces point back to it and share its count.
 * SetCooperativeLevel must come first: it binds the window's renderer, which CreateSurface
 * requires. SetDisplayMode then needs the exclusive level. Every out pointer is nulled before any
 * check, so a failed call leaves null behind.
 */
#include "compat/ddraw/direct_draw.h"

#include <new>

#include "compat/ddraw/clipper.h"
#include "compat/ddraw/direct_draw_object.h"
#include "compat/ddraw/surface.h"
#include "compat/win32/sdl_video.h"
#include "compat/win32/window_handle.h"
#include "compat/win32/x11_fullscreen.h"

namespace {

// Only IID_IDirectDraw7 is answered. On success a reference is added and the v7 face of the same
// object is returned, so v1 and v7 release into one count.
HRESULT queryInterface(DirectDrawObject* object, REFIID iid, void** out)
{
    if (out == nullptr) return DDERR_INVALIDPARAMS;
    *out = nullptr;
    if (!isEqualGuid(iid, IID_IDirectDraw7)) return E_NOINTERFACE;
    addReference(object);
    *out = &object->v7;
    return DD_OK;
}

// Exactly two combinations pass: DDSCL_NORMAL alone, or exclusive together with fullscreen. Any
// extra bit fails.
bool validCooperativeFlags(DWORD flags)
{
    if (flags == DDSCL_NORMAL) return true;
    return flags == (DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN);
}

// Reuses a renderer the window already has. Otherwise it creates one and records ownership, so
// only a renderer made here is ever destroyed.
HRESULT bindRenderer(DirectDrawObject* object, SDL_Window* sdlWindow)
{
    SDL_Renderer* renderer = SDL_GetRenderer(sdlWindow);
    bool created = false;
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(sdlWindow, -1, 0);
        if (renderer == nullptr) return DDERR_GENERIC;
        created = true;
    }
    // The texture belongs to the old renderer, so it is dropped when the renderer changes. Binding
    // the same window again keeps both.
    if (renderer != object->renderer) {
        if (object->texture != nullptr) SDL_DestroyTexture(object->texture);
        if (object->ownsRenderer) SDL_DestroyRenderer(object->renderer);
        object->texture = nullptr;
        object->renderer = renderer;
        object->ownsRenderer = created;
    }
    // Black becomes the draw colour.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    return DD_OK;
}

} // namespace

HRESULT DirectDrawCreate(GUID* driver, LPDIRECTDRAW* directDraw, IUnknown* outer)
{
    if (directDraw == nullptr) return DDERR_INVALIDPARAMS;
    *directDraw = nullptr;
    // Only the default display without aggregation is supported.
    if (driver != nullptr || outer != nullptr) return DDERR_INVALIDPARAMS;
    if (!sdlVideoReady()) return DDERR_NODIRECTDRAWHW;
    auto* object = new (std::nothrow) DirectDrawObject {};
    if (object == nullptr) return DDERR_OUTOFMEMORY;
    object->v1.object = object;
    object->v7.object = object;
    // The count starts at 1 for the v1 pointer handed back.
    object->references = 1;
    *directDraw = &object->v1;
    return DD_OK;
}

HRESULT IDirectDraw::QueryInterface(REFIID iid, void** out) { return queryInterface(object, iid, out); }

ULONG IDirectDraw::AddRef() { return addReference(object); }

ULONG IDirectDraw::Release() { return releaseReference(object); }

HRESULT IDirectDraw7::QueryInterface(REFIID iid, void** out) { return queryInterface(object, iid, out); }

ULONG IDirectDraw7::AddRef() { return addReference(object); }

ULONG IDirectDraw7::Release() { return releaseReference(object); }

HRESULT IDirectDraw7::SetCooperativeLevel(HWND window, DWORD flags)
{
    if (!validCooperativeFlags(flags)) return DDERR_INVALIDPARAMS;
    SDL_Window* sdlWindow = sdlWindowOf(window);
    if (sdlWindow == nullptr) return DDERR_INVALIDPARAMS;
    // The window and flags are stored only after the renderer is bound, so a failure leaves the
    // previous binding in place.
    HRESULT result = bindRenderer(object, sdlWindow);
    if (result != DD_OK) return result;
    object->window = window;
    object->cooperativeFlags = flags;
    return DD_OK;
}

HRESULT IDirectDraw7::SetDisplayMode(DWORD width, DWORD height, DWORD bitsPerPixel, DWORD, DWORD)
{
    // The refresh rate and flags arguments are ignored.
    if ((object->cooperativeFlags & DDSCL_EXCLUSIVE) == 0) return DDERR_NOEXCLUSIVEMODE;
    if (bitsPerPixel != 32 || width == 0 || height == 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide)
        return DDERR_INVALIDMODE;
    SDL_Window* sdlWindow = sdlWindowOf(object->window);
    if (SDL_SetWindowFullscreen(sdlWindow, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return DDERR_GENERIC;
    x11FullscreenWithoutWindowManager(sdlWindow);
    // The logical size scales the asked mode to the desktop. The mode is recorded only after both
    // SDL calls succeed, so after a failure surfaces keep the previous size or the desktop size.
    if (SDL_RenderSetLogicalSize(object->renderer, static_cast<int>(width), static_cast<int>(height)) != 0)
        return DDERR_GENERIC;
    object->modeWidth = static_cast<int>(width);
    object->modeHeight = static_cast<int>(height);
    return DD_OK;
}

HRESULT IDirectDraw7::CreateSurface(DDSURFACEDESC2* description, IDirectDrawSurface7** surface, IUnknown* outer)
{
    if (surface == nullptr) return DDERR_INVALIDPARAMS;
    *surface = nullptr;
    if (description == nullptr || description->dwSize != sizeof(DDSURFACEDESC2) || outer != nullptr)
        return DDERR_INVALIDPARAMS;
    // A renderer exists only after SetCooperativeLevel has succeeded.
    if (object->renderer == nullptr) return DDERR_NOCOOPERATIVELEVELSET;
    return makeSurface(object, *description, surface);
}

HRESULT IDirectDraw7::CreateClipper(DWORD flags, IDirectDrawClipper** clipper, IUnknown* outer)
{
    if (clipper == nullptr) return DDERR_INVALIDPARAMS;
    *clipper = nullptr;
    if (flags != 0 || outer != nullptr) return DDERR_INVALIDPARAMS;
    *clipper = new (std::nothrow) IDirectDrawClipper {1, nullptr};
    return *clipper != nullptr ? DD_OK : DDERR_OUTOFMEMORY;
}
