#pragma once
// Starts SDL's video subsystem on first use. A failure (no display) is remembered, so later
// calls answer at once and the process runs on without a window.
bool sdlVideoReady();

// True for SDL's video drivers that show nothing: its off-screen and dummy ones.
bool sdlDriverShowsNothing(const char* driver);

// True when SDL's video runs on a driver that shows nothing (its off-screen or dummy driver)
// that nobody named in SDL_VIDEODRIVER: SDL found no display and chose it by itself. Windows and
// renderers work as usual there; no picture reaches a screen.
bool sdlVideoFellBackOffScreen();
