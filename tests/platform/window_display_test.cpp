/*
 * Checks on a real X display that frames presented through the production window come back colour
 * for colour, for three random frames. The software renderer is forced so the read-back sees
 * exactly what was drawn.
 */
#include "tests/platform/window_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace window_test;

// On the X display (Xvfb in CI): a presented frame reaches the real window unchanged.
TEST(WindowDisplay, APresentedFrameReachesTheXWindowUnchanged)
{
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X display";
    setenv("SDL_VIDEODRIVER", "x11", 1);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    Window window("Quessaly by Tovrinek", 0, false, W, H);
    ASSERT_NE(window.presenter.offscreen, nullptr);
    // Below 24 bits per pixel the display would round colours, so an exact match could not hold;
    // the test is skipped rather than failed.
    if (SDL_BITSPERPIXEL(SDL_GetWindowPixelFormat(sdlWindowOf(window.hwnd))) < 24)
        GTEST_SKIP() << "the display's depth cannot hold 24-bit colour; run under a 24-bit X server";
    for (unsigned seed : {11u, 12u, 13u}) {
        std::vector<uint32_t> pixels = frame(seed);
        ASSERT_EQ(window.present(pixels.data(), W, H), 1);
        ASSERT_EQ(shown(window), colours(pixels)) << "seed " << seed;
    }
}
