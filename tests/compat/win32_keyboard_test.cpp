/*
 * Tests GetAsyncKeyState over the SDL-backed message layer. The first test pushes key events on
 * the dummy video driver; the second sends real keys to an X window through xdotool. The expected
 * answers are of two kinds: 1 for a key pressed and released since the previous query, and a
 * negative value while the key is held. Querying a key leaves its key-down message in the queue
 * for the program to read.
 */
#include "tests/compat/win32_test_support.h"

#include <gtest/gtest.h>

#include <SDL_syswm.h>

#include <cstdlib>
#include <string>

using namespace win32_test;

namespace {

// Asks up to 200 times, 10 ms apart (about two seconds), until the state's high bit matches held,
// and returns false if it never does.
bool pollUntil(int virtualKey, bool held)
{
    for (int i = 0; i < 200; ++i) {
        SHORT state = GetAsyncKeyState(virtualKey);
        if (((state & 0x8000) != 0) == held) return true;
        SDL_Delay(10);
    }
    return false;
}

} // namespace

TEST(Win32Keyboard, APressAndReleaseBetweenQueriesIsReportedOnce)
{
    useDummyVideo();
    HWND window = makeWindow(WS_OVERLAPPEDWINDOW);
    ASSERT_NE(window, nullptr);
    // Escape reads 0 before any event, so the later 1 can come only from the pushed press.
    EXPECT_EQ(GetAsyncKeyState(VK_ESCAPE), 0);
    pushKey(window, SDLK_ESCAPE);
    // Querying a different key neither reports Escape nor uses up its press.
    EXPECT_EQ(GetAsyncKeyState(VK_LEFT), 0) << "another key";
    EXPECT_EQ(GetAsyncKeyState(VK_ESCAPE), 1);
    // The press is reported once: the next query of the same key returns 0.
    EXPECT_EQ(GetAsyncKeyState(VK_ESCAPE), 0);

    std::vector<MSG> messages = takeAll();
    ASSERT_EQ(messages.size(), 1u) << "the query leaves the key-down in the queue";
    EXPECT_EQ(messages[0].wParam, static_cast<WPARAM>(VK_ESCAPE));
    // Codes outside 0..255 answer 0.
    EXPECT_EQ(GetAsyncKeyState(-1), 0);
    EXPECT_EQ(GetAsyncKeyState(256), 0);
}

TEST(Win32Keyboard, RealKeysFromTheXServerAreSeenHeldAndPressed)
{
    if (std::getenv("DISPLAY") == nullptr || std::system("command -v xdotool > /dev/null") != 0)
        GTEST_SKIP() << "needs an X display and xdotool";
    setenv("SDL_VIDEODRIVER", "x11", 1);
    HWND window = makeWindow(WS_OVERLAPPEDWINDOW);
    ASSERT_NE(window, nullptr);
    ShowWindow(window, SW_SHOW);
    SDL_Delay(100);
    // Drops the messages from showing the window, and the Escape query below is discarded so that
    // only the keys sent here count.
    takeAll();
    GetAsyncKeyState(VK_ESCAPE);
    // Keys go to this window by its id, without taking the X focus from tests running beside it.
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(sdlWindowOf(window), &info));
    // xdotool addresses the window by its X window id, taken from SDL's window-manager info.
    std::string target = " --window " + std::to_string(info.info.x11.window) + " ";
    auto xdotool = [&](const char* action, const char* key) {
        return std::system(("xdotool " + std::string(action) + target + key).c_str());
    };

    ASSERT_EQ(xdotool("keydown", "Escape"), 0);
    EXPECT_TRUE(pollUntil(VK_ESCAPE, true)) << "held Escape";
    EXPECT_LT(GetAsyncKeyState(VK_ESCAPE), 0) << "still held on the next query";
    ASSERT_EQ(xdotool("keyup", "Escape"), 0);
    EXPECT_TRUE(pollUntil(VK_ESCAPE, false));

    // Left is queried first for the same reason, so the press and release below is the only one it
    // reports.
    GetAsyncKeyState(VK_LEFT);
    ASSERT_EQ(xdotool("key", "Left"), 0);
    // Polled rather than waited for: a loaded machine may take its time to deliver the keys.
    bool seen = false;
    for (int i = 0; i < 200 && !seen; ++i) {
        SDL_Delay(10);
        seen = GetAsyncKeyState(VK_LEFT) != 0;
    }
    EXPECT_TRUE(seen) << "press and release between two queries";
}
