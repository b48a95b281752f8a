/*
 * Answers screen width and height from display 0's desktop mode, starting video if needed; every
 * other index, and any failure, gives 0.
 */
#include "compat/win32/system_metrics.h"

#include <SDL.h>

#include "compat/win32/sdl_video.h"

int GetSystemMetrics(int index)
{
    if (index != SM_CXSCREEN && index != SM_CYSCREEN) return 0;
    SDL_DisplayMode mode {};
    if (!sdlVideoReady() || SDL_GetDesktopDisplayMode(0, &mode) != 0) return 0;
    return index == SM_CXSCREEN ? mode.w : mode.h;
}
