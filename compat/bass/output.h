#pragma once
// The audio thread: mixes every playing channel into SDL's float stereo buffer.
#include <SDL2/SDL.h>

void SDLCALL mixOutput(void* user, Uint8* stream, int length);
