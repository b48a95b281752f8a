#include "compat/win32/sdl_video.h"

#include <SDL.h>

#include <cstring>

bool sdlVideoReady()
{
    static int state = 0; // 0 untried, 1 up, -1 failed
    if (state == 0) {
        // Ctrl+C must still end the process: SDL would otherwise turn it into an event nobody reads.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        state = (SDL_WasInit(SDL_INIT_VIDEO) != 0 || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) ? 1 : -1;
    }
    return state == 1;
}

bool sdlDriverShowsNothing(const char* driver)
{
    return driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

bool sdlVideoFellBackOffScreen()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    if (!sdlDriverShowsNothing(SDL_GetCurrentVideoDriver())) return false;
    // SDL_VIDEODRIVER reaches SDL as this hint. A driver named there was asked for; one that
    // cannot open makes SDL's start fail instead.
    const char* named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return named == nullptr || named[0] == '\0';
}
