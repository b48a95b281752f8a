#include "compat/win32/sdl_video.h"

#include <SDL.h>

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
