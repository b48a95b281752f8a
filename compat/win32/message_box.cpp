/*
 * Writes every message box to standard error. Only when a display appears present does it also
 * show a blocking SDL box. It always answers IDOK.
 */
#include "compat/win32/message_box.h"

#include "compat/win32/sdl_video.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool displayAvailable()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    // Before video starts there is no current driver, so the driver requested in SDL_VIDEODRIVER
    // is checked instead.
    if (driver == nullptr) driver = SDL_getenv("SDL_VIDEODRIVER");
    if (sdlDriverShowsNothing(driver)) return false;
    return SDL_getenv("DISPLAY") != nullptr || SDL_getenv("WAYLAND_DISPLAY") != nullptr;
}

} // namespace

int MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT type)
{
    if (text == nullptr) text = "";
    if (caption == nullptr) caption = "Error";
    size_t len = std::strlen(text);
    // A newline is added unless the text already ends with one.
    std::fprintf(stderr, "%s: %s%s", caption, text, (len > 0 && text[len - 1] == '\n') ? "" : "\n");
    std::fflush(stderr);
    if (displayAvailable()) {
        // Only the icon bits (mask 0xF0) are tested; every icon except MB_ICONERROR gives an
        // information box.
        Uint32 flags = (type & 0xF0) == MB_ICONERROR ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
        SDL_ShowSimpleMessageBox(flags, caption, text, nullptr);
    }
    return IDOK;
}
