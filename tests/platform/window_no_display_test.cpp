#include "tests/platform/window_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace window_test;

namespace {

// Runs in a child process with no display at all. Exits 0 when the production can run on: the
// failure was reported exactly once, naming what is missing, and every present was harmless.
[[noreturn]] void runWithoutDisplay(bool fullscreen)
{
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    testing::internal::CaptureStderr();
    Window window("Quessaly by Tovrinek", 0, fullscreen, W, H);
    std::vector<uint32_t> pixels = frame(1);
    int results = 0;
    for (int i = 0; i < 3; ++i) results += window.present(pixels.data(), W, H);
    PostMessageA(nullptr, WM_QUIT, 0, 0);
    int quit = window.present(pixels.data(), W, H);
    std::string errors = testing::internal::GetCapturedStderr();

    const std::string expected = "morvane: no display could be opened for the " + std::to_string(W) + " x " +
                                 std::to_string(H) +
                                 " window; playing on without a picture\nError: Failed to Init DirectDraw\n";
    bool ok = errors == expected && results == 3 && quit == 0 && window.hwnd == nullptr &&
              window.presenter.offscreen == nullptr && window.presenter.directDraw == nullptr;
    if (!ok) std::fprintf(stderr, "stderr was [%s], presents %d, quit %d\n", errors.c_str(), results, quit);
    std::exit(ok ? 0 : 1);
}

} // namespace

TEST(WindowNoDisplay, FailureIsReportedOnceAndPresentStaysHarmless)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (bool fullscreen : {false, true})
        EXPECT_EXIT(runWithoutDisplay(fullscreen), testing::ExitedWithCode(0), "") << "fullscreen " << fullscreen;
}
