/*
 * Tests window creation and the small Win32 queries emulated over SDL's dummy video driver. They
 * cover client size, frame and screen metrics, WM_CREATE on creation, showing a window, the popup
 * style, class registration, the cursor counter and stock handles. SetUp selects the dummy driver
 * before each test makes its windows.
 */
#include "tests/compat/win32_test_support.h"

#include <gtest/gtest.h>

using namespace win32_test;

// Pins the style bits, class styles and metric indices to their Windows values.
static_assert(WS_OVERLAPPEDWINDOW == 0x00CF0000 && WS_POPUP == 0x80000000);
static_assert((CS_HREDRAW | CS_VREDRAW) == 3);
static_assert(SM_CXFRAME == 32 && SM_CYFRAME == 33 && SM_CYCAPTION == 4);

class Win32Window : public testing::Test {
protected:
    void SetUp() override { useDummyVideo(); }
};

TEST_F(Win32Window, ClientAreaIsTheSizeAskedForAndFrameMetricsAreZero)
{
    // Frame and caption metrics are 0, so a window's outer size equals its client size.
    for (int index : {SM_CXFRAME, SM_CYFRAME, SM_CYCAPTION}) EXPECT_EQ(GetSystemMetrics(index), 0) << index;
    HWND window = makeWindow(WS_OVERLAPPEDWINDOW, 512, 384);
    ASSERT_NE(window, nullptr);
    SDL_DisplayMode desktop {};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
    // The screen metrics report display 0's desktop mode.
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), desktop.w);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), desktop.h);

    int width = 0, height = 0;
    SDL_GetWindowSize(sdlWindowOf(window), &width, &height);
    EXPECT_EQ(width, 512);
    EXPECT_EQ(height, 384);
    RECT client {};
    ASSERT_TRUE(GetClientRect(window, &client));
    EXPECT_EQ(client.left, 0);
    EXPECT_EQ(client.top, 0);
    EXPECT_EQ(client.right, 512);
    EXPECT_EQ(client.bottom, 384);
    EXPECT_STREQ(SDL_GetWindowTitle(sdlWindowOf(window)), "title");
    // WS_OVERLAPPEDWINDOW keeps the border.
    EXPECT_FALSE(SDL_GetWindowFlags(sdlWindowOf(window)) & SDL_WINDOW_BORDERLESS);

    POINT origin {3, 4};
    ASSERT_TRUE(ClientToScreen(window, &origin));
    // makeWindow places the window at (40, 30), so client (3, 4) maps to (43, 34).
    EXPECT_EQ(origin.x, 43);
    EXPECT_EQ(origin.y, 34);
}

TEST_F(Win32Window, CreationSendsWmCreateAndShowWindowShowsIt)
{
    received.clear();
    HWND window = makeWindow(WS_OVERLAPPEDWINDOW);
    ASSERT_NE(window, nullptr);
    // WM_CREATE reaches the procedure during creation itself, before any pumping, and it is the
    // only message sent.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].hwnd, window);
    EXPECT_EQ(received[0].message, WM_CREATE);

    // A new window starts hidden.
    EXPECT_TRUE(SDL_GetWindowFlags(sdlWindowOf(window)) & SDL_WINDOW_HIDDEN);
    // ShowWindow returns whether the window was already visible: false on the first call, true on
    // the second.
    EXPECT_FALSE(ShowWindow(window, SW_SHOW));
    EXPECT_TRUE(SDL_GetWindowFlags(sdlWindowOf(window)) & SDL_WINDOW_SHOWN);
    EXPECT_TRUE(ShowWindow(window, SW_SHOW));
    EXPECT_TRUE(UpdateWindow(window));
}

TEST_F(Win32Window, PopupIsBorderless)
{
    HWND window = makeWindow(WS_POPUP);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(SDL_GetWindowFlags(sdlWindowOf(window)) & SDL_WINDOW_BORDERLESS);
}

TEST_F(Win32Window, ClassesAreRegisteredOnceByNameAndNeedAProcedure)
{
    WNDCLASSA windowClass {};
    windowClass.lpszClassName = "Quessaly";
    // Registration returns 0 when the class has no procedure.
    EXPECT_EQ(RegisterClassA(&windowClass), 0) << "no procedure";
    windowClass.lpfnWndProc = recordingProc;
    EXPECT_NE(RegisterClassA(&windowClass), 0);
    windowClass.lpszClassName = "QUESSALY";
    EXPECT_EQ(RegisterClassA(&windowClass), 0) << "names are case-insensitive";
    // An unknown class name yields no window, while the same name in another case finds the
    // registered class.
    EXPECT_EQ(CreateWindowExA(0, "unknown", "t", WS_POPUP, 0, 0, 8, 8, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_NE(CreateWindowExA(0, "quessaly", "t", WS_POPUP, 0, 0, 8, 8, nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST_F(Win32Window, CursorCounterHidesBelowZero)
{
    // The counter starts at 0, and each call returns its new value. The SDL cursor is disabled
    // while the count is below 0 and enabled again at 0.
    EXPECT_EQ(ShowCursor(FALSE), -1);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    EXPECT_EQ(ShowCursor(FALSE), -2);
    EXPECT_EQ(ShowCursor(TRUE), -1);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    EXPECT_EQ(ShowCursor(TRUE), 0);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

TEST_F(Win32Window, HandlesForAClassRecordAreNotNull)
{
    EXPECT_NE(LoadIconA(nullptr, IDI_APPLICATION), nullptr);
    EXPECT_NE(LoadCursorA(nullptr, IDC_ARROW), nullptr);
    EXPECT_NE(GetStockObject(BLACK_BRUSH), nullptr);
    RECT rect {};
    ASSERT_TRUE(SetRect(&rect, 1, 2, 3, 4));
    // SetRect stores left, top, right and bottom in that order: 1, 2, 3 and 4 weighted 1, 10, 100
    // and 1000 sum to 4321.
    EXPECT_EQ(rect.left + rect.top * 10 + rect.right * 100 + rect.bottom * 1000, 4321);
}
