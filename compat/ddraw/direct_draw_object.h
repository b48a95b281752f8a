#pragma once
// The state behind both DirectDraw interfaces.
#include <SDL.h>

#include "compat/ddraw/direct_draw.h"

struct DirectDrawObject {
    IDirectDraw v1;
    IDirectDraw7 v7;
    ULONG references;
    HWND window;
    SDL_Renderer* renderer;
    bool ownsRenderer;
    SDL_Texture* texture; // streaming, sized to the last surface shown
    int textureWidth;
    int textureHeight;
    DWORD cooperativeFlags;
    int modeWidth; // 0 until SetDisplayMode
    int modeHeight;
};

ULONG addReference(DirectDrawObject* object);
ULONG releaseReference(DirectDrawObject* object);
