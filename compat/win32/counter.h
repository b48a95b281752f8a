#pragma once
// High-resolution counter: the monotonic clock, counted in nanoseconds.
#include "compat/win32/win_types.h"

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency);
BOOL QueryPerformanceCounter(LARGE_INTEGER* count);
