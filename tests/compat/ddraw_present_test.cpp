/*
 * Blits frames through the DirectDraw shim onto a real SDL window and reads back what the software
 * renderer shows. SetUp builds the window, the DirectDraw object and its IDirectDraw7 at the
 * normal cooperative level, then a primary surface clipped to the window and a W x H offscreen
 * surface. fill writes random pixels into the offscreen surface and readBack copies the renderer's
 * picture as ARGB8888. Destinations go through onScreen because the primary takes screen
 * coordinates, and comparisons mask off the top byte so alpha plays no part.
 */
#include "compat/ddraw/ddraw.h"
#include "tests/compat/win32_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

using namespace win32_test;

namespace {

// Used both for the window's client area and the offscreen surface, so a full blit maps pixel for
// pixel with no scaling.
constexpr int W = 64;
constexpr int H = 48;

} // namespace

// Under the X display when there is one, else SDL's dummy driver. The software renderer keeps
// the presented picture in the window's framebuffer, so reading it back shows what reached it.
class DirectDrawPresent : public testing::Test {
protected:
    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr) useDummyVideo();
        // The software renderer keeps the drawn pixels where SDL_RenderReadPixels can read them.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        window = makeWindow(WS_OVERLAPPEDWINDOW, W, H);
        ASSERT_NE(window, nullptr);
        ShowWindow(window, SW_SHOW);
        ASSERT_EQ(DirectDrawCreate(nullptr, &directDraw, nullptr), DD_OK);
        ASSERT_EQ(directDraw->QueryInterface(IID_IDirectDraw7, reinterpret_cast<void**>(&directDraw7)), DD_OK);
        ASSERT_EQ(directDraw7->SetCooperativeLevel(window, DDSCL_NORMAL), DD_OK);
        renderer = SDL_GetRenderer(sdlWindowOf(window));
        ASSERT_NE(renderer, nullptr);
        // Skipped when the window has fewer than 24 bits per pixel, as the exact 8-bit-per-channel
        // comparisons below could not hold.
        if (SDL_BITSPERPIXEL(SDL_GetWindowPixelFormat(sdlWindowOf(window))) < 24)
            GTEST_SKIP() << "the display's depth cannot hold 24-bit colour; run under a 24-bit X server";

        DDSURFACEDESC2 description {};
        description.dwSize = sizeof description;
        description.dwFlags = DDSD_CAPS;
        description.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
        ASSERT_EQ(directDraw7->CreateSurface(&description, &primary, nullptr), DD_OK);
        description.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
        description.dwWidth = W;
        description.dwHeight = H;
        description.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
        ASSERT_EQ(directDraw7->CreateSurface(&description, &offscreen, nullptr), DD_OK);
        IDirectDrawClipper* clipper = nullptr;
        ASSERT_EQ(directDraw7->CreateClipper(0, &clipper, nullptr), DD_OK);
        clipper->SetHWnd(0, window);
        primary->SetClipper(clipper);
        clipper->Release(); // the primary surface holds it
    }
    void TearDown() override
    {
        // Guarded because an ASSERT or skip in SetUp can leave later members null.
        if (offscreen != nullptr) offscreen->Release();
        if (primary != nullptr) primary->Release();
        if (directDraw7 != nullptr) directDraw7->Release();
        if (directDraw != nullptr) directDraw->Release();
    }

    // Random colours and random alpha: alpha must not change what is shown.
    std::vector<uint32_t> fill(unsigned seed)
    {
        std::mt19937 random(seed);
        std::vector<uint32_t> frame(W * H);
        // mt19937 fills all 32 bits, so the alpha bytes are random too.
        for (uint32_t& pixel : frame) pixel = static_cast<uint32_t>(random());
        DDSURFACEDESC2 locked {};
        locked.dwSize = sizeof locked;
        EXPECT_EQ(offscreen->Lock(nullptr, &locked, DDLOCK_WAIT, nullptr), DD_OK);
        // Copies the frame as one run, which depends on the offscreen pitch being W * 4 bytes, as
        // ddraw_surface_test checks.
        std::copy(frame.begin(), frame.end(), static_cast<uint32_t*>(locked.lpSurface));
        offscreen->Unlock(nullptr);
        return frame;
    }

    std::vector<uint32_t> readBack()
    {
        std::vector<uint32_t> shown(W * H);
        // Pitch of W * 4 bytes for rows of W four-byte pixels.
        EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shown.data(), W * 4), 0)
            << SDL_GetError();
        return shown;
    }

    RECT onScreen(int left, int top, int right, int bottom)
    {
        POINT origin {0, 0};
        // ClientToScreen gives the client origin in screen coordinates; adding it turns client
        // offsets into the screen rectangle Blt expects.
        ClientToScreen(window, &origin);
        return RECT {origin.x + left, origin.y + top, origin.x + right, origin.y + bottom};
    }

    HWND window = nullptr;
    SDL_Renderer* renderer = nullptr;
    IDirectDraw* directDraw = nullptr;
    IDirectDraw7* directDraw7 = nullptr;
    IDirectDrawSurface7* primary = nullptr;
    IDirectDrawSurface7* offscreen = nullptr;
};

TEST_F(DirectDrawPresent, AFrameBlittedToTheClientOriginReachesTheWindowUnchanged)
{
    // Two seeds, so a picture left over from the first blit cannot pass for the second.
    for (unsigned seed : {1u, 2u}) {
        std::vector<uint32_t> frame = fill(seed);
        RECT destination = onScreen(0, 0, W, H);
        RECT source {0, 0, W, H};
        ASSERT_EQ(primary->Blt(&destination, offscreen, &source, DDBLT_WAIT, nullptr), DD_OK);
        std::vector<uint32_t> shown = readBack();
        for (int i = 0; i < W * H; ++i)
            ASSERT_EQ(shown[i] & 0xFFFFFF, frame[i] & 0xFFFFFF) << "seed " << seed << " pixel " << i;
    }
}

TEST_F(DirectDrawPresent, DestinationsAreScreenCoordinates)
{
    std::vector<uint32_t> frame = fill(3);
    // A 20 x 16 destination at client (10, 5) and a 20 x 16 source at (4, 2): equal sizes, so no
    // scaling.
    RECT destination = onScreen(10, 5, 10 + 20, 5 + 16);
    RECT source {4, 2, 24, 18};
    ASSERT_EQ(primary->Blt(&destination, offscreen, &source, DDBLT_WAIT, nullptr), DD_OK);
    std::vector<uint32_t> shown = readBack();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            bool inside = x >= 10 && x < 30 && y >= 5 && y < 21;
            // Screen pixel (x, y) inside shows source (x - 10 + 4, y - 5 + 2), so (10, 5) shows
            // (4, 2); everything outside must read 0, as nothing else was drawn.
            uint32_t expected = inside ? frame[(y - 5 + 2) * W + (x - 10 + 4)] & 0xFFFFFF : 0;
            ASSERT_EQ(shown[y * W + x] & 0xFFFFFF, expected) << x << "," << y;
        }
}
