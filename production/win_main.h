#pragma once
// The production's entry point: opens the display, loads everything, starts the music and draws
// frames at the music's position until Escape or the end of the 122 seconds. Never returns.
#include "compat/win32/win_types.h"

// Chosen per program: the fullscreen build or the windowed one.
extern const bool fullscreenBuild;

[[noreturn]] int WinMain(HINSTANCE instance, HINSTANCE previous, char* commandLine, int showCommand);
