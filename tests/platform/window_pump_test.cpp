/*
 * Drives the windowed build's Window on SDL's dummy video driver, where no event arrives unless a
 * test pushes it with the win32_test helpers or posts it. Each call to present draws the frame and
 * handles one queued message; a WM_QUIT makes it return 0 without drawing. Handled input lands in
 * global flags, which flags() reads as one nine-value record and clearFlags() zeroes. Some tests
 * call WindowProc directly to check what it answers and sets without going through the queue.
 */
#include "tests/platform/window_test_support.h"

#include <gtest/gtest.h>

#include <memory>

using namespace window_test;
using win32_test::pushButton;
using win32_test::pushClose;
using win32_test::pushKey;
using win32_test::pushMotion;

// The windowed build's window on SDL's dummy driver: no window system sends events of its own.
class WindowPump : public testing::Test {
protected:
    void SetUp() override
    {
        win32_test::useDummyVideo();
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        window = std::make_unique<Window>("Quessaly by Tovrinek", 0, false, W, H);
        ASSERT_NE(window->hwnd, nullptr);
        ASSERT_NE(window->presenter.offscreen, nullptr);
        // These run after the window exists, so whatever its creation queued or set is cleared
        // before the test's own messages. The flags are globals that would otherwise carry over
        // from earlier tests.
        win32_test::takeAll();
        clearFlags();
    }

    int present(const std::vector<uint32_t>& pixels) { return window->present(pixels.data(), W, H); }

    std::unique_ptr<Window> window;
};

TEST_F(WindowPump, AnEmptyQueueDrawsTheFrameAndReturnsOne)
{
    for (unsigned seed : {1u, 2u}) {
        std::vector<uint32_t> pixels = frame(seed);
        EXPECT_EQ(present(pixels), 1);
        EXPECT_EQ(shown(*window), colours(pixels)) << "seed " << seed;
    }
    EXPECT_EQ(flags(), Flags {});
}

TEST_F(WindowPump, AQuitMessageReturnsZeroWithoutDrawingAndIsNotDispatched)
{
    std::vector<uint32_t> first = frame(1);
    std::vector<uint32_t> second = frame(2);
    ASSERT_EQ(present(first), 1);
    // WM_QUIT is queued ahead of the key. The next present takes the quit, returns 0 and leaves
    // the first frame on screen, and the key waits for the present after that.
    PostMessageA(window->hwnd, WM_QUIT, 0, 0);
    pushKey(window->hwnd, SDLK_LEFT);

    EXPECT_EQ(present(second), 0);
    EXPECT_EQ(shown(*window), colours(first));
    EXPECT_EQ(leftKeyPressed, 0);

    EXPECT_EQ(present(second), 1) << "the quit message is gone";
    EXPECT_EQ(shown(*window), colours(second));
    EXPECT_EQ(leftKeyPressed, 1);
}

TEST_F(WindowPump, OneMessageIsHandledPerPresentInArrivalOrder)
{
    pushKey(window->hwnd, SDLK_LEFT);
    pushKey(window->hwnd, SDLK_UP);
    pushKey(window->hwnd, SDLK_RIGHT);
    pushKey(window->hwnd, SDLK_s);
    std::vector<uint32_t> pixels = frame(3);
    // Row n is the four key flags after n presents: one queued key is handled per present, in push
    // order.
    const std::array<int32_t, 4> expected[] = {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 1, 1}};
    for (const auto& after : expected) {
        ASSERT_EQ(present(pixels), 1);
        EXPECT_EQ((std::array<int32_t, 4> {leftKeyPressed, upKeyPressed, rightKeyPressed, sKeyPressed}), after);
    }
}

TEST_F(WindowPump, KeyDownsSetOnlyTheirOwnFlag)
{
    // Flags are in the order left, right, up, s, left button, right button, mouse x, mouse y,
    // quit; down, a and space leave all nine at zero.
    const struct {
        SDL_Keycode key;
        Flags expected;
    } cases[] = {
        {SDLK_LEFT, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {SDLK_RIGHT, {0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {SDLK_UP, {0, 0, 1, 0, 0, 0, 0, 0, 0}},
        {SDLK_s, {0, 0, 0, 1, 0, 0, 0, 0, 0}},
        {SDLK_DOWN, {}},
        {SDLK_a, {}},
        {SDLK_SPACE, {}},
    };
    std::vector<uint32_t> pixels = frame(4);
    for (const auto& c : cases) {
        // Cleared per case so that a flag left over from the previous key cannot make an ignored
        // key look handled.
        clearFlags();
        pushKey(window->hwnd, c.key);
        ASSERT_EQ(present(pixels), 1);
        EXPECT_EQ(flags(), c.expected) << SDL_GetKeyName(c.key);
    }
}

TEST_F(WindowPump, HeldArrowSetsTheFlagAgainOnEveryRepeat)
{
    pushKey(window->hwnd, SDLK_RIGHT);
    // The second push is marked as a repeat. The flag is cleared between presents, so the second 1
    // can only come from the repeat.
    pushKey(window->hwnd, SDLK_RIGHT, true);
    std::vector<uint32_t> pixels = frame(5);
    for (int repeat = 0; repeat < 2; ++repeat) {
        ASSERT_EQ(present(pixels), 1);
        EXPECT_EQ(rightKeyPressed, 1) << repeat;
        rightKeyPressed = 0; // as the music player does when it seeks
    }
}

TEST_F(WindowPump, EscapePostsACloseRequestThatOnlySetsQuitRequested)
{
    pushKey(window->hwnd, SDLK_ESCAPE);
    std::vector<uint32_t> pixels = frame(6);
    ASSERT_EQ(present(pixels), 1);
    EXPECT_EQ(flags(), Flags {}) << "the close request waits for the next present";
    // Handling escape sets no flag; it leaves a WM_CLOSE for this window at the head of the queue.
    // Peeking with PM_NOREMOVE checks it without taking it, and only the next present turns it
    // into quitRequested.
    MSG pending {};
    ASSERT_TRUE(PeekMessageA(&pending, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(pending.message, WM_CLOSE);
    EXPECT_EQ(pending.hwnd, window->hwnd);

    ASSERT_EQ(present(pixels), 1);
    EXPECT_EQ(flags(), (Flags {0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_NE(SDL_GetWindowFlags(sdlWindowOf(window->hwnd)) & SDL_WINDOW_SHOWN, 0u) << "the window stays open";
    std::vector<uint32_t> later = frame(7);
    EXPECT_EQ(present(later), 1);
    EXPECT_EQ(shown(*window), colours(later));
}

TEST_F(WindowPump, TheCloseBoxAndWmDestroyOnlyRequestAClose)
{
    pushClose(window->hwnd);
    std::vector<uint32_t> pixels = frame(8);
    ASSERT_EQ(present(pixels), 1);
    EXPECT_EQ(quitRequested, 1);
    EXPECT_NE(SDL_GetWindowFlags(sdlWindowOf(window->hwnd)) & SDL_WINDOW_SHOWN, 0u);

    quitRequested = 0;
    // WM_DESTROY sent straight to WindowProc answers 0 and sets nothing at once. The quit flag
    // appears only after the next present, so its effect also arrives through the queue.
    EXPECT_EQ(WindowProc(window->hwnd, WM_DESTROY, 0, 0), 0);
    EXPECT_EQ(quitRequested, 0);
    ASSERT_EQ(present(pixels), 1);
    EXPECT_EQ(quitRequested, 1);
}

TEST_F(WindowPump, MouseMovesAndButtonsSetTheMouseFlags)
{
    std::vector<uint32_t> pixels = frame(9);
    pushMotion(window->hwnd, 300, 200);
    pushButton(window->hwnd, SDL_BUTTON_LEFT, true);
    pushButton(window->hwnd, SDL_BUTTON_RIGHT, true);
    pushButton(window->hwnd, SDL_BUTTON_LEFT, false);
    pushButton(window->hwnd, SDL_BUTTON_RIGHT, false);
    // The motion sets 300, 200, which then stays. Left down, right down, left up and right up
    // follow, one per present, and each row is the flags after that present.
    const Flags expected[] = {
        {0, 0, 0, 0, 0, 0, 300, 200, 0}, {0, 0, 0, 0, 1, 0, 300, 200, 0}, {0, 0, 0, 0, 1, 1, 300, 200, 0},
        {0, 0, 0, 0, 0, 1, 300, 200, 0}, {0, 0, 0, 0, 0, 0, 300, 200, 0},
    };
    for (const Flags& after : expected) {
        ASSERT_EQ(present(pixels), 1);
        EXPECT_EQ(flags(), after);
    }
}

TEST_F(WindowPump, MousePositionHalvesAreUnsigned)
{
    // lParam holds x in its low 16 bits and y in its high 16. Each half is read unsigned:
    // 0x00C8012C gives 300, 200, and lParam -1 gives 65535 for both, never -1.
    const struct {
        LPARAM lParam;
        int32_t x;
        int32_t y;
    } cases[] = {
        {0x00C8012C, 300, 200},
        {0x0005FFFF, 65535, 5},
        {static_cast<LPARAM>(0xFFFF0001u), 1, 65535},
        {-1, 65535, 65535},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WindowProc(window->hwnd, WM_MOUSEMOVE, 0, c.lParam), 0);
        EXPECT_EQ(mouseX, c.x) << c.lParam;
        EXPECT_EQ(mouseY, c.y) << c.lParam;
    }
}

TEST_F(WindowPump, EveryKeyDownAndOtherMessagesAnswerZero)
{
    // 0x53 and 0x41 are the S and A virtual-key codes. The flags these set are cleared before
    // checking that WM_CREATE and WM_USER (0x0400) set nothing.
    for (WPARAM key : {VK_ESCAPE, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, 0x53, 0x41, VK_F1})
        EXPECT_EQ(WindowProc(window->hwnd, WM_KEYDOWN, key, 0), 0) << key;
    clearFlags();
    EXPECT_EQ(WindowProc(window->hwnd, WM_CREATE, 0, 0), 0);
    EXPECT_EQ(WindowProc(window->hwnd, 0x0400, 1, 2), 0);
    EXPECT_EQ(flags(), Flags {});
}
