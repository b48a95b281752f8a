#pragma once
// The production's window on a real SDL window, frames to present and read back, and the
// input flags as one comparable record.
#include <array>
#include <random>
#include <vector>

#include "platform/input_flags.h"
#include "platform/window.h"
#include "platform/window_proc.h"
#include "tests/compat/win32_test_support.h"

namespace window_test {

constexpr int W = 512;
constexpr int H = 384;

using Flags = std::array<int32_t, 9>;

inline Flags flags()
{
    return {leftKeyPressed,  rightKeyPressed, upKeyPressed, sKeyPressed,  leftButtonDown,
            rightButtonDown, mouseX,          mouseY,       quitRequested};
}

inline void clearFlags()
{
    leftKeyPressed = rightKeyPressed = upKeyPressed = sKeyPressed = 0;
    leftButtonDown = rightButtonDown = mouseX = mouseY = quitRequested = 0;
}

// Random colours with random alpha: what is shown must not depend on alpha.
inline std::vector<uint32_t> frame(unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<uint32_t> pixels(W * H);
    for (uint32_t& pixel : pixels) pixel = static_cast<uint32_t>(random());
    return pixels;
}

// What the window shows, with the software renderer, as 0xRRGGBB.
inline std::vector<uint32_t> shown(const Window& window)
{
    std::vector<uint32_t> pixels(W * H);
    SDL_Renderer* renderer = SDL_GetRenderer(sdlWindowOf(window.hwnd));
    if (renderer == nullptr ||
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), W * 4) != 0)
        return {};
    for (uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
    return pixels;
}

inline std::vector<uint32_t> colours(std::vector<uint32_t> pixels)
{
    for (uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
    return pixels;
}

} // namespace window_test
