/*
 * Unit tests of the DirectDraw shim: object and interfaces, cooperative level, display mode,
 * surface creation, locking, blitting and reference counts. They run on SDL's dummy video driver
 * with a 64 x 48 window. The static_asserts fix the numeric values of the flags callers use.
 * offscreenDescription and primaryDescription build the two kinds of description the shim accepts.
 * The fixture holds IDirectDraw and its IDirectDraw7 view, and most tests set a cooperative level
 * first because surface creation is refused without one.
 */
#include "compat/ddraw/ddraw.h"
#include "tests/compat/win32_test_support.h"

#include <gtest/gtest.h>

using namespace win32_test;

static_assert(DDSCL_NORMAL == 0x8 && (DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN) == 0x11);
static_assert(DDSD_CAPS == 0x1 && (DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH) == 0x7);
static_assert(DDSCAPS_PRIMARYSURFACE == 0x200 && DDSCAPS_OFFSCREENPLAIN == 0x40);
static_assert(DDLOCK_WAIT == 0x1 && DDBLT_WAIT == 0x01000000);

namespace {

// The width and height flags tell CreateSurface to read the size fields.
DDSURFACEDESC2 offscreenDescription(DWORD width, DWORD height)
{
    DDSURFACEDESC2 description {};
    description.dwSize = sizeof description;
    description.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    description.dwWidth = width;
    description.dwHeight = height;
    description.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
    return description;
}

// Caps only: the primary takes its size from the shim, 512 x 384 after SetDisplayMode in the
// display-mode test.
DDSURFACEDESC2 primaryDescription()
{
    DDSURFACEDESC2 description {};
    description.dwSize = sizeof description;
    description.dwFlags = DDSD_CAPS;
    description.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
    return description;
}

} // namespace

class DirectDraw : public testing::Test {
protected:
    void SetUp() override
    {
        useDummyVideo();
        window = makeWindow(WS_OVERLAPPEDWINDOW, 64, 48);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(DirectDrawCreate(nullptr, &directDraw, nullptr), DD_OK);
        ASSERT_EQ(directDraw->QueryInterface(IID_IDirectDraw7, reinterpret_cast<void**>(&directDraw7)), DD_OK);
    }
    // Tests release the surfaces they make; a test that releases the interfaces clears them.
    void TearDown() override
    {
        if (directDraw7 != nullptr) directDraw7->Release();
        if (directDraw != nullptr) directDraw->Release();
    }

    // Uses EXPECT because gtest allows ASSERT only in functions returning void; on failure the
    // surface comes back null and callers check it.
    IDirectDrawSurface7* offscreen(DWORD width = 64, DWORD height = 48)
    {
        DDSURFACEDESC2 description = offscreenDescription(width, height);
        IDirectDrawSurface7* surface = nullptr;
        EXPECT_EQ(directDraw7->CreateSurface(&description, &surface, nullptr), DD_OK);
        return surface;
    }

    HWND window = nullptr;
    IDirectDraw* directDraw = nullptr;
    IDirectDraw7* directDraw7 = nullptr;
};

TEST_F(DirectDraw, BothInterfacesShareOneObjectAndOnlyDirectDraw7IsOffered)
{
    // After QueryInterface the object holds two references; AddRef through IDirectDraw7 gives 3
    // and Release through IDirectDraw gives 2, so both interfaces share one count.
    EXPECT_EQ(directDraw7->AddRef(), 3u);
    EXPECT_EQ(directDraw->Release(), 2u);
    GUID other = IID_IDirectDraw7;
    // Flipping one bit of the IID names an interface the object does not offer; out starts
    // non-null so the test can see it cleared.
    other.Data1 ^= 1;
    void* out = &other;
    EXPECT_EQ(directDraw->QueryInterface(other, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    LPDIRECTDRAW none = nullptr;
    GUID driver {};
    // Passing any driver GUID pointer is refused and leaves the output null.
    EXPECT_NE(DirectDrawCreate(&driver, &none, nullptr), DD_OK);
    EXPECT_EQ(none, nullptr);
}

TEST_F(DirectDraw, CooperativeLevelNeedsAWindowAndAValidCombination)
{
    const struct {
        bool withWindow;
        DWORD flags;
        bool ok;
    } cases[] = {
        {false, DDSCL_NORMAL, false},    {true, DDSCL_EXCLUSIVE, false},
        {true, DDSCL_FULLSCREEN, false}, {true, DDSCL_NORMAL | DDSCL_EXCLUSIVE, false},
        {true, DDSCL_NORMAL, true},      {true, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN, true},
    };
    // Of these cases only normal alone and exclusive with fullscreen, each with a window, succeed;
    // a missing window, exclusive or fullscreen alone, and normal mixed with exclusive all fail.
    for (const auto& c : cases)
        EXPECT_EQ(directDraw7->SetCooperativeLevel(c.withWindow ? window : nullptr, c.flags) == DD_OK, c.ok)
            << c.withWindow << " " << c.flags;
}

TEST_F(DirectDraw, DisplayModeNeedsExclusiveLevelAndMakesAScaledFullscreenWindow)
{
    ASSERT_EQ(directDraw7->SetCooperativeLevel(window, DDSCL_NORMAL), DD_OK);
    // Under the normal level a mode change gives DDERR_NOEXCLUSIVEMODE; at the exclusive level a
    // 16-bit depth and a zero width are still refused.
    EXPECT_EQ(directDraw7->SetDisplayMode(512, 384, 32, 0, 0), DDERR_NOEXCLUSIVEMODE);
    ASSERT_EQ(directDraw7->SetCooperativeLevel(window, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN), DD_OK);
    EXPECT_NE(directDraw7->SetDisplayMode(512, 384, 16, 0, 0), DD_OK);
    EXPECT_NE(directDraw7->SetDisplayMode(0, 384, 32, 0, 0), DD_OK);
    ASSERT_EQ(directDraw7->SetDisplayMode(512, 384, 32, 0, 0), DD_OK);

    SDL_Window* sdlWindow = sdlWindowOf(window);
    // The mode is shown as a desktop-fullscreen window whose renderer has a logical size of 512 x
    // 384, so SDL scales the picture to the screen.
    EXPECT_EQ(SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP, SDL_WINDOW_FULLSCREEN_DESKTOP);
    int width = 0, height = 0;
    SDL_RenderGetLogicalSize(SDL_GetRenderer(sdlWindow), &width, &height);
    EXPECT_EQ(width, 512);
    EXPECT_EQ(height, 384);
    IDirectDrawSurface7* primary = nullptr;
    DDSURFACEDESC2 description = primaryDescription();
    ASSERT_EQ(directDraw7->CreateSurface(&description, &primary, nullptr), DD_OK);
    EXPECT_EQ(primary->width, 512);
    EXPECT_EQ(primary->height, 384);
    primary->Release();
}

TEST_F(DirectDraw, SurfaceDescriptionsAreChecked)
{
    DDSURFACEDESC2 description = offscreenDescription(64, 48);
    // Preset to a non-null pointer so the test can see CreateSurface clear it on failure; with no
    // cooperative level set the error is DDERR_NOCOOPERATIVELEVELSET.
    IDirectDrawSurface7* surface = reinterpret_cast<IDirectDrawSurface7*>(&description);
    EXPECT_EQ(directDraw7->CreateSurface(&description, &surface, nullptr), DDERR_NOCOOPERATIVELEVELSET);
    EXPECT_EQ(surface, nullptr);
    ASSERT_EQ(directDraw7->SetCooperativeLevel(window, DDSCL_NORMAL), DD_OK);

    const struct {
        const char* what;
        void (*change)(DDSURFACEDESC2&);
    } cases[] = {
        {"size field", [](DDSURFACEDESC2& d) { d.dwSize = 4; }},
        {"no width", [](DDSURFACEDESC2& d) { d.dwFlags &= ~DDSD_WIDTH; }},
        {"zero height", [](DDSURFACEDESC2& d) { d.dwHeight = 0; }},
        {"huge", [](DDSURFACEDESC2& d) { d.dwWidth = 1u << 20; }},
        {"no caps", [](DDSURFACEDESC2& d) { d.ddsCaps.dwCaps = 0; }},
        {"16 bits",
         [](DDSURFACEDESC2& d) {
             d.dwFlags |= DDSD_PIXELFORMAT;
             d.ddpfPixelFormat.dwRGBBitCount = 16;
         }},
    };
    // Each case changes one field of an otherwise valid 64 x 48 description: a wrong dwSize, no
    // width flag, zero height, a width of 1048576, no caps or a 16-bit pixel format.
    for (const auto& c : cases) {
        DDSURFACEDESC2 changed = offscreenDescription(64, 48);
        c.change(changed);
        EXPECT_NE(directDraw7->CreateSurface(&changed, &surface, nullptr), DD_OK) << c.what;
        EXPECT_EQ(surface, nullptr) << c.what;
    }
}

TEST_F(DirectDraw, OffscreenLockGivesPlainMemoryWithAPitchOfWidthTimesFour)
{
    ASSERT_EQ(directDraw7->SetCooperativeLevel(window, DDSCL_NORMAL), DD_OK);
    // 5 x 3 gives a pitch of 5 x 4 = 20 bytes and 15 pixels; pixel 14 is the last, row 2 column 4.
    IDirectDrawSurface7* surface = offscreen(5, 3);
    ASSERT_NE(surface, nullptr);
    DDSURFACEDESC2 locked {};
    locked.dwSize = sizeof locked;
    ASSERT_EQ(surface->Lock(nullptr, &locked, DDLOCK_WAIT, nullptr), DD_OK);
    EXPECT_EQ(locked.dwWidth, 5u);
    EXPECT_EQ(locked.dwHeight, 3u);
    EXPECT_EQ(locked.lPitch, 20);
    EXPECT_EQ(locked.ddpfPixelFormat.dwRGBBitCount, 32u);
    ASSERT_NE(locked.lpSurface, nullptr);
    auto* first = static_cast<uint32_t*>(locked.lpSurface);
    first[14] = 0x12345678; // last pixel: the memory holds the whole surface
    DDSURFACEDESC2 again = locked;
    // A second Lock on a locked surface gives DDERR_SURFACEBUSY, and a second Unlock gives
    // DDERR_NOTLOCKED.
    EXPECT_EQ(surface->Lock(nullptr, &again, DDLOCK_WAIT, nullptr), DDERR_SURFACEBUSY);
    EXPECT_EQ(surface->Unlock(nullptr), DD_OK);
    EXPECT_EQ(surface->Unlock(nullptr), DDERR_NOTLOCKED);

    RECT part {2, 1, 4, 3};
    ASSERT_EQ(surface->Lock(&part, &locked, DDLOCK_WAIT, nullptr), DD_OK);
    // Locking {2, 1, 4, 3} points at its top-left corner: row 1 x 5 pixels + column 2 = pixel 7.
    EXPECT_EQ(static_cast<uint32_t*>(locked.lpSurface), first + 7);
    surface->Unlock(nullptr);
    // Its right edge of 6 passes the width of 5, so the lock gives DDERR_INVALIDRECT.
    RECT outside {4, 0, 6, 1};
    EXPECT_EQ(surface->Lock(&outside, &locked, DDLOCK_WAIT, nullptr), DDERR_INVALIDRECT);
    // 0 shows the surface held its only reference.
    EXPECT_EQ(surface->Release(), 0u);
}

TEST_F(DirectDraw, OnlyOffscreenToPrimaryBlitsAreOffered)
{
    ASSERT_EQ(directDraw7->SetCooperativeLevel(window, DDSCL_NORMAL), DD_OK);
    IDirectDrawSurface7* primary = nullptr;
    DDSURFACEDESC2 description = primaryDescription();
    ASSERT_EQ(directDraw7->CreateSurface(&description, &primary, nullptr), DD_OK);
    IDirectDrawSurface7* source = offscreen();
    IDirectDrawSurface7* other = offscreen();

    DDSURFACEDESC2 locked {};
    locked.dwSize = sizeof locked;
    // The primary cannot be locked, and blits go only from an offscreen surface to the primary:
    // offscreen to offscreen and a null source give DDERR_UNSUPPORTED.
    EXPECT_EQ(primary->Lock(nullptr, &locked, DDLOCK_WAIT, nullptr), DDERR_UNSUPPORTED);
    EXPECT_EQ(other->Blt(nullptr, source, nullptr, DDBLT_WAIT, nullptr), DDERR_UNSUPPORTED);
    EXPECT_EQ(primary->Blt(nullptr, nullptr, nullptr, DDBLT_WAIT, nullptr), DDERR_UNSUPPORTED);
    RECT tooWide {0, 0, 65, 48};
    // A source rectangle 65 pixels wide passes the 64-pixel surface.
    EXPECT_EQ(primary->Blt(nullptr, source, &tooWide, DDBLT_WAIT, nullptr), DDERR_INVALIDRECT);
    ASSERT_EQ(source->Lock(nullptr, &locked, DDLOCK_WAIT, nullptr), DD_OK);
    // A locked source cannot be blitted; it is unlocked before release.
    EXPECT_EQ(primary->Blt(nullptr, source, nullptr, DDBLT_WAIT, nullptr), DDERR_SURFACEBUSY);
    source->Unlock(nullptr);
    other->Release();
    source->Release();
    primary->Release();
}

TEST_F(DirectDraw, SurfacesKeepTheObjectAliveAfterItsInterfacesAreReleased)
{
    ASSERT_EQ(directDraw7->SetCooperativeLevel(window, DDSCL_NORMAL), DD_OK);
    IDirectDrawSurface7* primary = nullptr;
    DDSURFACEDESC2 description = primaryDescription();
    ASSERT_EQ(directDraw7->CreateSurface(&description, &primary, nullptr), DD_OK);
    IDirectDrawSurface7* source = offscreen();
    IDirectDrawClipper* clipper = nullptr;
    ASSERT_EQ(directDraw7->CreateClipper(0, &clipper, nullptr), DD_OK);
    ASSERT_EQ(clipper->SetHWnd(0, window), DD_OK);
    ASSERT_EQ(primary->SetClipper(clipper), DD_OK);
    EXPECT_EQ(clipper->Release(), 1u) << "the primary surface holds it";
    // With both surfaces alive the count stands at 4; releasing both interfaces leaves 2, so the
    // object lives on and the blit below still succeeds.
    EXPECT_EQ(directDraw7->Release(), 3u);
    EXPECT_EQ(directDraw->Release(), 2u);
    POINT origin {0, 0};
    ClientToScreen(window, &origin);
    RECT destination {origin.x, origin.y, origin.x + 64, origin.y + 48};
    EXPECT_EQ(primary->Blt(&destination, source, nullptr, DDBLT_WAIT, nullptr), DD_OK);
    EXPECT_EQ(source->Release(), 0u);
    EXPECT_EQ(primary->Release(), 0u);
    directDraw7 = nullptr;
    directDraw = nullptr;
}
