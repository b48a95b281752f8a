/*
 * Creates SDL windows for registered window classes and wraps each in an HWND__ holding the SDL
 * window and its class. The handle is stored on the SDL window under kHandleKey, so events can
 * find it again. Creation sends WM_CREATE synchronously and undoes everything if the procedure
 * answers -1. The other calls reach the SDL window through sdlWindowOf and fail for unknown
 * handles.
 */
#include "compat/win32/window.h"

#include <new>

#include "compat/win32/messages.h"
#include "compat/win32/sdl_video.h"
#include "compat/win32/window_handle.h"
#include "compat/win32/x11_fullscreen.h"

namespace {

constexpr const char* kHandleKey = "morvane.hwnd";

Uint32 sdlFlagsOf(DWORD style)
{
    Uint32 flags = (style & WS_VISIBLE) ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    // Only the full WS_CAPTION (both bits) keeps decorations: WS_OVERLAPPEDWINDOW keeps them,
    // while WS_POPUP or WS_OVERLAPPED alone is borderless.
    if ((style & WS_CAPTION) != WS_CAPTION) flags |= SDL_WINDOW_BORDERLESS;
    return flags;
}

int sdlPosition(int coordinate)
{
    // CW_USEDEFAULT lets SDL choose the position.
    return coordinate == CW_USEDEFAULT ? static_cast<int>(SDL_WINDOWPOS_UNDEFINED) : coordinate;
}

} // namespace

HWND windowFromSdlId(Uint32 windowId)
{
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    // SDL windows made elsewhere carry no data here and give nullptr.
    return window == nullptr ? nullptr : static_cast<HWND>(SDL_GetWindowData(window, kHandleKey));
}

HWND CreateWindowExA(DWORD, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height, HWND,
                     HMENU, HINSTANCE, LPVOID)
{
    const WNDCLASSA* windowClass = findWindowClass(className);
    if (windowClass == nullptr || !sdlVideoReady()) return nullptr;
    SDL_Window* sdlWindow = SDL_CreateWindow(windowName != nullptr ? windowName : "", sdlPosition(x), sdlPosition(y),
                                             width > 0 ? width : 1, height > 0 ? height : 1, sdlFlagsOf(style));
    if (sdlWindow == nullptr) return nullptr;
    // If the allocation fails, the SDL window is destroyed so nothing is left behind.
    HWND window = new (std::nothrow) HWND__ {sdlWindow, windowClass};
    if (window == nullptr) {
        SDL_DestroyWindow(sdlWindow);
        return nullptr;
    }
    // The handle is attached before WM_CREATE, so events arriving during creation already map to
    // it.
    SDL_SetWindowData(sdlWindow, kHandleKey, window);
    // On -1 both the SDL window and the handle are freed, and the caller gets nullptr.
    if (windowClass->lpfnWndProc(window, WM_CREATE, 0, 0) == -1) {
        SDL_DestroyWindow(sdlWindow);
        delete window;
        return nullptr;
    }
    return window;
}

BOOL ShowWindow(HWND window, int command)
{
    SDL_Window* sdlWindow = sdlWindowOf(window);
    if (sdlWindow == nullptr) return FALSE;
    // The visibility is read before any change, since it is the return value.
    BOOL wasVisible = (SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_SHOWN) ? TRUE : FALSE;
    if (command == SW_HIDE) {
        SDL_HideWindow(sdlWindow);
    } else {
        // A window made fullscreen while hidden becomes so as it is shown.
        SDL_ShowWindow(sdlWindow);
        // The X11 fullscreen step runs only after the window is shown.
        x11FullscreenWithoutWindowManager(sdlWindow);
    }
    return wasVisible;
}

BOOL UpdateWindow(HWND window) { return sdlWindowOf(window) != nullptr ? TRUE : FALSE; }

BOOL ClientToScreen(HWND window, POINT* point)
{
    SDL_Window* sdlWindow = sdlWindowOf(window);
    if (sdlWindow == nullptr || point == nullptr) return FALSE;
    int x = 0, y = 0;
    SDL_GetWindowPosition(sdlWindow, &x, &y);
    // The point is offset by SDL's window position.
    point->x += x;
    point->y += y;
    return TRUE;
}

BOOL GetClientRect(HWND window, RECT* rect)
{
    SDL_Window* sdlWindow = sdlWindowOf(window);
    if (sdlWindow == nullptr || rect == nullptr) return FALSE;
    int width = 0, height = 0;
    SDL_GetWindowSize(sdlWindow, &width, &height);
    *rect = RECT {0, 0, width, height};
    return TRUE;
}
