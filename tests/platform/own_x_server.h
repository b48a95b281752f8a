#pragma once
// An X server of a test's own and what a window on it really shows. Kept apart from the
// production's headers: Xlib's names (Window, None, Bool) clash with theirs.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace own_x_server {

// Starts Xvfb with one screen of width x height x 24 and no window manager: a bare X session.
// It ends with the calling process. Returns the display name (":N"), or "" when it did not start.
std::string startServer(int width, int height);

// An SDL window on X as the X server holds it: its real place and size and its pixels, 0xRRGGBB
// in rows from the top. Empty pixels when it could not be read.
struct Shown {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int px, int py) const { return pixels[static_cast<size_t>(py) * width + px]; }
};

// Waits until the server has carried out every request SDL sent, then reads the window back.
Shown readBack(SDL_Window* window);

} // namespace own_x_server
