/*
 * Tests Window construction and presentation on SDL's dummy video driver with the software
 * renderer, both selected before each test. The windowed and fullscreen builds are checked for
 * style, presenter mode, SDL window flags, size, placement and cursor. A window with no presenter
 * surfaces must still return 1 from present and handle key input and WM_QUIT. A frame whose size
 * does not match the surface must leave the shown image as it was.
 */
#include "tests/platform/window_test_support.h"

#include <gtest/gtest.h>

#include <memory>

using namespace window_test;

class WindowCreate : public testing::Test {
protected:
    void SetUp() override
    {
        win32_test::useDummyVideo();
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
};

TEST_F(WindowCreate, TheWindowedBuildOpensACentredFramedWindowOfTheFrameSize)
{
    // Set beforehand so the check below shows the constructor resets it to 0.
    quitRequested = 1;
    Window window("Quessaly by Tovrinek", 0, false, W, H);
    EXPECT_EQ(quitRequested, 0);
    EXPECT_EQ(window.style, WS_OVERLAPPEDWINDOW);
    EXPECT_EQ(window.presenter.mode, 0);
    SDL_Window* sdlWindow = sdlWindowOf(window.hwnd);
    ASSERT_NE(sdlWindow, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(sdlWindow), "Quessaly by Tovrinek");
    Uint32 sdlFlags = SDL_GetWindowFlags(sdlWindow);
    EXPECT_NE(sdlFlags & SDL_WINDOW_SHOWN, 0u);
    EXPECT_EQ(sdlFlags & (SDL_WINDOW_BORDERLESS | SDL_WINDOW_FULLSCREEN), 0u);

    int width = 0, height = 0, x = 0, y = 0;
    SDL_GetWindowSize(sdlWindow, &width, &height);
    SDL_GetWindowPosition(sdlWindow, &x, &y);
    EXPECT_EQ(width, 512);
    EXPECT_EQ(height, 384);
    // Centred: half the screen less half of 512 (256) across, and half of 384 (192) down.
    EXPECT_EQ(x, GetSystemMetrics(SM_CXSCREEN) / 2 - 256);
    EXPECT_EQ(y, GetSystemMetrics(SM_CYSCREEN) / 2 - 192);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);

    ASSERT_NE(window.presenter.primary, nullptr);
    ASSERT_NE(window.presenter.offscreen, nullptr);
    EXPECT_EQ(window.presenter.offscreen->width, 512);
    EXPECT_EQ(window.presenter.offscreen->height, 384);
    ASSERT_NE(window.presenter.clipper, nullptr);
    EXPECT_EQ(window.presenter.clipper->window, window.hwnd);
    // The clipper belongs to the window and is attached to the primary surface.
    EXPECT_EQ(window.presenter.primary->clipper, window.presenter.clipper);
}

TEST_F(WindowCreate, TheFullscreenBuildScalesA512By384ModeOverTheDesktop)
{
    Window window("Quessaly by Tovrinek", 0, true, W, H);
    EXPECT_EQ(window.style, WS_POPUP);
    EXPECT_EQ(window.presenter.mode, 1);
    SDL_Window* sdlWindow = sdlWindowOf(window.hwnd);
    ASSERT_NE(sdlWindow, nullptr);
    Uint32 sdlFlags = SDL_GetWindowFlags(sdlWindow);
    // The whole desktop-fullscreen mask is compared because it contains the plain fullscreen bit.
    EXPECT_EQ(sdlFlags & SDL_WINDOW_FULLSCREEN_DESKTOP, SDL_WINDOW_FULLSCREEN_DESKTOP);
    EXPECT_NE(sdlFlags & SDL_WINDOW_BORDERLESS, 0u);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    int width = 0, height = 0;
    // The renderer keeps a 512 by 384 logical size and scales it over the desktop.
    SDL_RenderGetLogicalSize(SDL_GetRenderer(sdlWindow), &width, &height);
    EXPECT_EQ(width, 512);
    EXPECT_EQ(height, 384);
    std::vector<uint32_t> pixels = frame(1);
    EXPECT_EQ(window.present(pixels.data(), W, H), 1);
}

TEST_F(WindowCreate, WithoutWindowOrSurfacesPresentDrawsNothingAndStillPumps)
{
    // With 1 as the second argument no window or presenter is made, yet present still returns 1.
    Window bare("Quessaly by Tovrinek", 1, false, W, H);
    EXPECT_EQ(bare.hwnd, nullptr);
    EXPECT_EQ(bare.presenter.directDraw, nullptr);
    std::vector<uint32_t> pixels = frame(2);
    EXPECT_EQ(bare.present(pixels.data(), W, H), 1);

    // A presenter whose surfaces could not be made: no cooperative level was set for mode 2.
    bare.hwnd =
        CreateWindowExA(0, "Quessaly by Tovrinek", "t", WS_POPUP, 0, 0, W, H, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(bare.hwnd, nullptr);
    EXPECT_EQ(bare.presenter.init(bare.hwnd, 2, W, H), 0);
    // Mode 2 had no cooperative level set, so init returns 0 but no surfaces can be made.
    EXPECT_FALSE(bare.presenter.createSurfaces(W, H));
    EXPECT_EQ(bare.presenter.directDraw7, nullptr);
    EXPECT_EQ(bare.presenter.offscreen, nullptr);
    clearFlags();
    // Even with nothing to draw, present pumps messages: the pushed up key sets upKeyPressed.
    win32_test::pushKey(bare.hwnd, SDLK_UP);
    EXPECT_EQ(bare.present(pixels.data(), W, H), 1);
    EXPECT_EQ(upKeyPressed, 1);
    PostMessageA(bare.hwnd, WM_QUIT, 0, 0);
    // Once WM_QUIT is read, present returns 0.
    EXPECT_EQ(bare.present(pixels.data(), W, H), 0);
}

TEST_F(WindowCreate, PresenterInitNamesTheStepThatFailed)
{
    DirectDrawPresenter presenter;
    // -2 for both modes when there is no window for the cooperative level.
    EXPECT_EQ(presenter.init(nullptr, 0, W, H), -2) << "no window for the cooperative level";
    EXPECT_EQ(presenter.init(nullptr, 1, W, H), -2);
    EXPECT_FALSE(presenter.createSurfaces(W, H));
    EXPECT_EQ(presenter.getPrimary(), nullptr);
    EXPECT_EQ(presenter.getOffscreen(), nullptr);
}

TEST_F(WindowCreate, AFrameThatDoesNotFitTheSurfaceIsNotCopied)
{
    Window window("Quessaly by Tovrinek", 0, false, W, H);
    std::vector<uint32_t> pixels = frame(3);
    ASSERT_EQ(window.present(pixels.data(), W, H), 1);
    // One row too tall, one column too narrow, then no pixels at all; each call still returns 1,
    // and the last check shows only the first frame was shown.
    std::vector<uint32_t> tall(W * (H + 1), 0x00FF00FF);
    EXPECT_EQ(window.present(tall.data(), W, H + 1), 1);
    std::vector<uint32_t> narrow((W - 1) * H, 0x00FF00FF);
    EXPECT_EQ(window.present(narrow.data(), W - 1, H), 1);
    EXPECT_EQ(window.present(nullptr, W, H), 1);
    EXPECT_EQ(shown(window), colours(pixels));
}
