#include "tests/platform/window_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace window_test;

namespace {

std::string noDisplayLine()
{
    return "morvane: no display could be opened for the " + std::to_string(W) + " x " + std::to_string(H) +
           " window; playing on without a picture\n";
}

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

    const std::string expected = noDisplayLine() + "Error: Failed to Init DirectDraw\n";
    bool ok = errors == expected && results == 3 && quit == 0 && window.hwnd == nullptr &&
              window.presenter.offscreen == nullptr && window.presenter.directDraw == nullptr;
    if (!ok) std::fprintf(stderr, "stderr was [%s], presents %d, quit %d\n", errors.c_str(), results, quit);
    std::exit(ok ? 0 : 1);
}

// Runs in a child process with no display, with SDL's dummy driver named or no driver named; in
// the latter case SDL opens its off-screen driver of its own accord. Exits 0 when the presenter
// started, every present went through, no "Failed to Init DirectDraw" came, and the missing
// display was named exactly once where no driver was named, and not at all where one was.
[[noreturn]] void runOffScreen(bool fullscreen, const char* namedDriver)
{
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    if (namedDriver != nullptr)
        setenv("SDL_VIDEODRIVER", namedDriver, 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    testing::internal::CaptureStderr();
    Window window("Quessaly by Tovrinek", 0, fullscreen, W, H);
    std::vector<uint32_t> pixels = frame(1);
    int results = 0;
    for (int i = 0; i < 3; ++i) results += window.present(pixels.data(), W, H);
    std::string errors = testing::internal::GetCapturedStderr();

    const char* driver = SDL_GetCurrentVideoDriver();
    std::string name = driver != nullptr ? driver : "none";
    // Where SDL finds a screen all the same (a console with a graphics device), nothing is missing.
    size_t expectedLines = namedDriver == nullptr && (name == "offscreen" || name == "dummy") ? 1 : 0;
    const std::string line = noDisplayLine();
    size_t lines = 0;
    for (size_t at = errors.find(line); at != std::string::npos; at = errors.find(line, at + 1)) ++lines;
    bool ok = lines == expectedLines && errors.find("Failed to Init DirectDraw") == std::string::npos && results == 3 &&
              window.presenter.offscreen != nullptr;
    if (!ok)
        std::fprintf(stderr, "driver %s, stderr was [%s], presents %d, surfaces %s\n", name.c_str(), errors.c_str(),
                     results, window.presenter.offscreen != nullptr ? "made" : "missing");
    std::exit(ok ? 0 : 1);
}

} // namespace

TEST(WindowNoDisplay, AnOffScreenDriverNobodyAskedForIsNamedOnceAndThePresenterRunsOn)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (bool fullscreen : {false, true}) {
        EXPECT_EXIT(runOffScreen(fullscreen, nullptr), testing::ExitedWithCode(0), "") << "fullscreen " << fullscreen;
        EXPECT_EXIT(runOffScreen(fullscreen, "dummy"), testing::ExitedWithCode(0), "")
            << "dummy asked for, fullscreen " << fullscreen;
    }
}

TEST(WindowNoDisplay, FailureIsReportedOnceAndPresentStaysHarmless)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (bool fullscreen : {false, true})
        EXPECT_EXIT(runWithoutDisplay(fullscreen), testing::ExitedWithCode(0), "") << "fullscreen " << fullscreen;
}
