/*
 * Checks the Win32 shims for the performance counter and MessageBoxA. The counter must report one
 * billion ticks per second and must not run backwards between two reads. A message box must write
 * a "caption: text" line to standard error and return IDOK.
 */
#include "compat/win32/counter.h"
#include "compat/win32/message_box.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(Counter, RunsMonotonicallyInNanoseconds)
{
    LARGE_INTEGER f {}, a {}, b {};
    ASSERT_TRUE(QueryPerformanceFrequency(&f));
    // One billion ticks per second makes each counter tick a nanosecond.
    EXPECT_EQ(f.QuadPart, 1000000000LL);
    ASSERT_TRUE(QueryPerformanceCounter(&a));
    ASSERT_TRUE(QueryPerformanceCounter(&b));
    EXPECT_GE(b.QuadPart, a.QuadPart);
}

TEST(MessageBox, WritesCaptionAndTextToStandardError)
{
    // No real display, so no box waits for a click.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // Both boxes' output is captured: the second text already ends in a newline and must not get
    // another, while the first gets one added.
    testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBoxA(nullptr, "Texture file not found!", "Error", MB_OK), IDOK);
    EXPECT_EQ(MessageBoxA(nullptr, "Error(2): Can't initialize device\n", "Bass error!", MB_OK), IDOK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Error: Texture file not found!\nBass error!: Error(2): Can't initialize device\n");
}
