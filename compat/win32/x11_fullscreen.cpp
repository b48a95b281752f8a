/*
 * Makes a shown fullscreen-desktop SDL window cover its display on X when no window manager will:
 * it takes SDL's native X handles, checks the root window for a client that redirects its children
 * and advertises _NET_WM_STATE_FULLSCREEN, and otherwise moves, resizes and raises the window
 * itself.
 */
#include "compat/win32/x11_fullscreen.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// A window manager holds the redirection of the root window's children; one that makes windows
// fullscreen says so in the root window's _NET_SUPPORTED list.
bool windowManagerMakesFullscreen(Display* display, ::Window root)
{
    XWindowAttributes attributes {};
    if (XGetWindowAttributes(display, root, &attributes) == 0) return false;
    // The root's all_event_masks is the union of every client's selection, so a clear redirect bit
    // means no client is managing windows.
    if ((attributes.all_event_masks & SubstructureRedirectMask) == 0) return false;
    Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
    Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
    if (supported == None || fullscreen == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, root, supported, 0, 4096, False, XA_ATOM, &type, &format, &count, &after, &data) !=
        Success)
        return false;
    bool found = false;
    // Format-32 property data arrives as an array of long, as wide as Atom, so it is read as atoms
    // directly.
    if (data != nullptr && type == XA_ATOM && format == 32) {
        const Atom* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == fullscreen;
    }
    if (data != nullptr) XFree(data);
    return found;
}

} // namespace

void x11FullscreenWithoutWindowManager(SDL_Window* window)
{
    if (window == nullptr) return;
    Uint32 flags = SDL_GetWindowFlags(window);
    // The desktop flag contains the plain fullscreen bit, so comparing the whole mask rejects
    // exclusive fullscreen, which sets only that bit.
    if ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) != SDL_WINDOW_FULLSCREEN_DESKTOP || (flags & SDL_WINDOW_SHOWN) == 0)
        return;
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo fails unless the version field is filled in first.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    XWindowAttributes attributes {};
    if (XGetWindowAttributes(display, info.info.x11.window, &attributes) == 0) return;
    if (windowManagerMakesFullscreen(display, attributes.root)) return;
    SDL_Rect bounds {};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) != 0) return;
    XMoveResizeWindow(display, info.info.x11.window, bounds.x, bounds.y, static_cast<unsigned>(bounds.w),
                      static_cast<unsigned>(bounds.h));
    XRaiseWindow(display, info.info.x11.window);
    // The server has the window at its new size before anything is drawn into it.
    XSync(display, False);
}
