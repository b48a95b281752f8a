#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

// A death test's child that reaches a fatal message must not find a display: the message box
// would wait for an OK that no one clicks. Call this at the start of any test that expects the
// process to end; it holds for the rest of the test program's process (ctest runs each test in
// a process of its own).
inline void runDeathTestsWithoutDisplay()
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    GTEST_FLAG_SET(death_test_style, "threadsafe");
}
