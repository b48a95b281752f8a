#include "tests/platform/own_x_server.h"
#include "tests/platform/window_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace window_test;

namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;

struct Mark {
    int x; // a frame pixel inside an 8 x 8 block of the colour
    int y;
    uint32_t colour;
};

// A block of its own colour in each corner, on grey: all four in view means the whole frame is.
constexpr Mark kMarks[] = {
    {4, 4, 0xFF0000}, {W - 4, 4, 0x00FF00}, {4, H - 4, 0x0000FF}, {W - 4, H - 4, 0xFFFF00}, {W / 2, H / 2, 0x808080}};

std::vector<uint32_t> markedFrame()
{
    std::vector<uint32_t> pixels(W * H, 0xAA808080);
    for (const Mark& mark : kMarks)
        for (int y = mark.y - 4; y < mark.y + 4; ++y)
            for (int x = mark.x - 4; x < mark.x + 4; ++x) pixels[y * W + x] = 0x55000000 | mark.colour;
    return pixels;
}

// In a child whose display is an X server of its own with no window manager: the fullscreen
// build's window, a frame presented, and what the X window really shows read back. Exits 0 when
// the window covers the screen, SDL knows its real size, and the whole frame shows in it,
// letter-boxed, with black bars beside it. renderDriver nullptr leaves SDL's choice, as the
// players do.
[[noreturn]] void presentFullscreenWithoutWindowManager(const char* renderDriver)
{
    std::string display = own_x_server::startServer(kScreenWidth, kScreenHeight);
    if (display.empty()) {
        std::fprintf(stderr, "no X server of the test's own started: is Xvfb installed?\n");
        std::exit(2);
    }
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    if (renderDriver != nullptr) SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderDriver);
    Window window("Quessaly by Tovrinek", 0, true, W, H);
    if (window.presenter.offscreen == nullptr) {
        std::fprintf(stderr, "the presenter did not start on %s\n", display.c_str());
        std::exit(3);
    }
    std::vector<uint32_t> pixels = markedFrame();
    for (int i = 0; i < 3; ++i) window.present(pixels.data(), W, H);

    SDL_Window* sdlWindow = sdlWindowOf(window.hwnd);
    own_x_server::Shown shown = own_x_server::readBack(sdlWindow);
    if (shown.pixels.empty()) {
        std::fprintf(stderr, "the X window could not be read back\n");
        std::exit(4);
    }
    int sdlWidth = 0, sdlHeight = 0;
    SDL_GetWindowSize(sdlWindow, &sdlWidth, &sdlHeight);
    SDL_RendererInfo renderer {};
    SDL_GetRendererInfo(SDL_GetRenderer(sdlWindow), &renderer);
    std::fprintf(stderr, "renderer %s: the X window is %d x %d at %d, %d; SDL takes it for %d x %d\n",
                 renderer.name != nullptr ? renderer.name : "none", shown.width, shown.height, shown.x, shown.y,
                 sdlWidth, sdlHeight);
    bool ok = true;
    if (sdlWidth != shown.width || sdlHeight != shown.height) {
        std::fprintf(stderr, "SDL's size of the window is not its real size\n");
        ok = false;
    }
    if (shown.x != 0 || shown.y != 0 || shown.width != kScreenWidth || shown.height != kScreenHeight) {
        std::fprintf(stderr, "the window does not cover the %d x %d screen\n", kScreenWidth, kScreenHeight);
        ok = false;
    }

    // Letter-boxed into the window's real size: scaled by the smaller ratio, centred.
    double scale = std::min(static_cast<double>(shown.width) / W, static_cast<double>(shown.height) / H);
    int left = (shown.width - static_cast<int>(W * scale)) / 2;
    int top = (shown.height - static_cast<int>(H * scale)) / 2;
    for (const Mark& mark : kMarks) {
        int x = left + static_cast<int>(mark.x * scale);
        int y = top + static_cast<int>(mark.y * scale);
        if (shown.at(x, y) != mark.colour) {
            std::fprintf(stderr, "frame pixel %d, %d shows as 0x%06X at %d, %d of the window, not 0x%06X\n", mark.x,
                         mark.y, shown.at(x, y), x, y, mark.colour);
            ok = false;
        }
    }
    if (left > 0 || top > 0) {
        int x = left > 0 ? left / 2 : shown.width / 2;
        int y = left > 0 ? shown.height / 2 : top / 2;
        if (shown.at(x, y) != 0) {
            std::fprintf(stderr, "the bar at %d, %d is 0x%06X, not black\n", x, y, shown.at(x, y));
            ok = false;
        }
    }
    std::exit(ok ? 0 : 1);
}

} // namespace

// Without a window manager nobody acts on SDL's request to make the window fullscreen, yet SDL
// takes the window for the screen's size at once.
TEST(WindowFullscreen, WithoutAWindowManagerTheWholeFrameShowsLetterBoxedOverTheScreen)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(presentFullscreenWithoutWindowManager(nullptr), testing::ExitedWithCode(0), "") << "SDL's renderer";
    EXPECT_EXIT(presentFullscreenWithoutWindowManager("software"), testing::ExitedWithCode(0), "")
        << "the software renderer";
}
