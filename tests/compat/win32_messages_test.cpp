/*
 * Tests the message queue emulated over SDL. Posted messages and pumped SDL events come out in
 * arrival order, one per PeekMessageA with PM_REMOVE. The fixture gives each test a shown window
 * and an empty queue. The other cases cover key-code translation, the repeat bit, mouse coordinate
 * packing and merging, filtering by window and by range, the queue's capacity, and dispatch to the
 * class procedure.
 */
#include "tests/compat/win32_test_support.h"

#include <gtest/gtest.h>

using namespace win32_test;

// Pins the message and virtual-key numbers to their Windows values.
static_assert(WM_CREATE == 0x0001 && WM_DESTROY == 0x0002 && WM_CLOSE == 0x0010 && WM_QUIT == 0x0012);
static_assert(WM_KEYDOWN == 0x0100 && WM_MOUSEMOVE == 0x0200);
static_assert(WM_LBUTTONDOWN == 0x0201 && WM_LBUTTONUP == 0x0202 && WM_RBUTTONDOWN == 0x0204 && WM_RBUTTONUP == 0x0205);
static_assert(VK_ESCAPE == 0x1B && VK_LEFT == 0x25 && VK_UP == 0x26 && VK_RIGHT == 0x27 && VK_DOWN == 0x28);

class Win32Messages : public testing::Test {
protected:
    void SetUp() override
    {
        useDummyVideo();
        window = makeWindow(WS_OVERLAPPEDWINDOW);
        ASSERT_NE(window, nullptr);
        ShowWindow(window, SW_SHOW);
        // Clears the messages caused by creating and showing the window, so that each test sees
        // only its own.
        takeAll();
    }

    HWND window = nullptr;
};

TEST_F(Win32Messages, EventsJoinTheQueueWhenPumpedAndLeaveOneAtATime)
{
    // 0x0400 is WM_USER on Windows, the first number free for a program's own messages.
    PostMessageA(window, 0x0400, 1, 2);
    pushKey(window, SDLK_LEFT);
    pushMotion(window, 10, 20);
    pushButton(window, SDL_BUTTON_LEFT, true, 10, 20);
    pushClose(window);

    MSG message {};
    // This first peek pumps the pushed SDL events in behind the posted message; 0x0401 is posted
    // afterwards, so it lands behind them.
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, 0x0400u);
    EXPECT_EQ(message.wParam, 1u);
    EXPECT_EQ(message.lParam, 2);
    PostMessageA(window, 0x0401, 0, 0);

    // Each pushKey also pushes a key-up, yet only WM_KEYDOWN appears.
    const UINT expected[] = {WM_KEYDOWN, WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_CLOSE, 0x0401};
    for (UINT number : expected) {
        ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) << number;
        EXPECT_EQ(message.message, number);
        EXPECT_EQ(message.hwnd, window);
    }
    EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(Win32Messages, KeyDownsCarryVirtualKeyCodes)
{
    const struct {
        SDL_Keycode key;
        WPARAM virtualKey;
    } cases[] = {
        {SDLK_ESCAPE, 0x1B}, {SDLK_LEFT, 0x25},   {SDLK_UP, 0x26}, {SDLK_RIGHT, 0x27},  {SDLK_DOWN, 0x28},
        {SDLK_a, 'A'},       {SDLK_s, 0x53},      {SDLK_z, 'Z'},   {SDLK_0, '0'},       {SDLK_9, '9'},
        {SDLK_SPACE, 0x20},  {SDLK_RETURN, 0x0D}, {SDLK_F1, 0x70}, {SDLK_LSHIFT, 0x10},
    };
    for (const auto& c : cases) pushKey(window, c.key);
    pushKey(window, SDLK_VOLUMEUP); // no virtual-key code here: no message
    std::vector<MSG> messages = takeAll();
    // One message per mapped key, in push order; the key with no code adds nothing.
    ASSERT_EQ(messages.size(), std::size(cases));
    for (size_t i = 0; i < messages.size(); ++i) {
        EXPECT_EQ(messages[i].message, WM_KEYDOWN);
        EXPECT_EQ(messages[i].wParam, cases[i].virtualKey) << SDL_GetKeyName(cases[i].key);
        // The low word of lParam is the repeat count, 1 for each key.
        EXPECT_EQ(messages[i].lParam & 0xFFFF, 1) << "repeat count";
    }
}

TEST_F(Win32Messages, AutoRepeatKeyDownsAreQueuedWithTheRepeatBit)
{
    pushKey(window, SDLK_RIGHT, true);
    pushKey(window, SDLK_RIGHT, true);
    std::vector<MSG> messages = takeAll();
    // Both repeated key-downs are queued; they are not merged.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].wParam, static_cast<WPARAM>(VK_RIGHT));
    // Bit 30 of lParam marks an auto-repeat.
    EXPECT_NE(messages[1].lParam & (1 << 30), 0);
}

TEST_F(Win32Messages, MouseMovesPackClientCoordinatesAndMergeWhenConsecutive)
{
    pushMotion(window, 1, 1);
    pushMotion(window, 2, 2);
    pushMotion(window, 300, 200);
    pushButton(window, SDL_BUTTON_RIGHT, true, 300, 200);
    pushMotion(window, -1, 5);
    pushButton(window, SDL_BUTTON_RIGHT, false);
    pushButton(window, SDL_BUTTON_MIDDLE, true);
    std::vector<MSG> messages = takeAll();
    // Seven events give five messages: the three moves before the right-button press merge into
    // one that keeps the last position (300, 200).
    ASSERT_EQ(messages.size(), 5u);
    EXPECT_EQ(messages[0].message, WM_MOUSEMOVE);
    // y goes in the high word and x in the low: (200 << 16) | 300.
    EXPECT_EQ(messages[0].lParam, (200 << 16) | 300);
    EXPECT_EQ(messages[1].message, WM_RBUTTONDOWN);
    EXPECT_EQ(messages[1].lParam, (200 << 16) | 300);
    EXPECT_EQ(messages[2].message, WM_MOUSEMOVE);
    EXPECT_EQ(messages[2].lParam, 0x0005FFFF) << "a negative x is the low word, zero-extended";
    EXPECT_EQ(messages[3].message, WM_RBUTTONUP);
    // Events without coordinates carry (0, 0), and the middle button maps to its own message.
    EXPECT_EQ(messages[4].message, WM_MBUTTONDOWN);
}

TEST_F(Win32Messages, PeekFiltersAndNoRemoveLeaveOtherMessagesQueued)
{
    PostMessageA(window, 0x0401, 0, 0);
    PostMessageA(nullptr, 0x0402, 0, 0);
    PostMessageA(window, 0x0403, 0, 0);
    MSG message {};
    // A window of -1 selects only thread messages, those posted with a null window, so 0x0402
    // comes out ahead of 0x0401.
    ASSERT_TRUE(PeekMessageA(&message, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, 0x0402u);
    // A range of one number skips 0x0401 to find 0x0403, and PM_NOREMOVE leaves 0x0403 queued.
    ASSERT_TRUE(PeekMessageA(&message, window, 0x0403, 0x0403, PM_NOREMOVE));
    EXPECT_EQ(message.message, 0x0403u);
    // No message in 0x0500..0x0600 gives false and removes nothing.
    EXPECT_FALSE(PeekMessageA(&message, window, 0x0500, 0x0600, PM_REMOVE));
    std::vector<MSG> rest = takeAll();
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_EQ(rest[0].message, 0x0401u);
    EXPECT_EQ(rest[1].message, 0x0403u);
}

TEST_F(Win32Messages, AFullQueueRefusesPostsAndKeepsItsOrder)
{
    // kMessageQueueCapacity posts fill the queue exactly, and each wParam records its position.
    for (int i = 0; i < kMessageQueueCapacity; ++i) ASSERT_TRUE(PostMessageA(window, 0x0400, i, 0)) << i;
    // One more is refused, and the messages already queued keep their places.
    EXPECT_FALSE(PostMessageA(window, 0x0400, 99999, 0));
    std::vector<MSG> messages = takeAll();
    ASSERT_EQ(messages.size(), static_cast<size_t>(kMessageQueueCapacity));
    for (int i = 0; i < kMessageQueueCapacity; ++i) ASSERT_EQ(messages[i].wParam, static_cast<WPARAM>(i));
    // Draining the queue makes room again.
    EXPECT_TRUE(PostMessageA(window, 0x0400, 0, 0));
}

TEST_F(Win32Messages, DispatchCallsTheClassProcedure)
{
    received.clear();
    MSG message {window, WM_KEYDOWN, VK_UP, 1, 0, {}};
    // TranslateMessage reports true for the key-down, but it queues no character messages, as
    // checked below.
    EXPECT_TRUE(TranslateMessage(&message));
    // The procedure's marker 7 comes back, so the message reached the window's class procedure.
    EXPECT_EQ(DispatchMessageA(&message), 7);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].hwnd, window);
    EXPECT_EQ(received[0].wParam, static_cast<WPARAM>(VK_UP));
    EXPECT_TRUE(takeAll().empty()) << "no character messages";

    MSG threadMessage {nullptr, 0x0400, 0, 0, 0, {}};
    // A message with no window has no procedure to call: the result is 0 and nothing is recorded.
    EXPECT_EQ(DispatchMessageA(&threadMessage), 0);
    EXPECT_EQ(received.size(), 1u);
    EXPECT_EQ(DefWindowProcA(window, WM_CLOSE, 0, 0), 0);
}
