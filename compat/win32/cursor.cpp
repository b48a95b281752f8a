#include "compat/win32/cursor.h"

#include <SDL.h>

#include "compat/win32/sdl_video.h"

int ShowCursor(BOOL show)
{
    static int displayCount = 0;
    displayCount += show ? 1 : -1;
    // Video starts here if it has not yet: SDL resets the cursor when it starts.
    if (sdlVideoReady()) SDL_ShowCursor(displayCount >= 0 ? SDL_ENABLE : SDL_DISABLE);
    return displayCount;
}
