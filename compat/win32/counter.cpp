/*
 * Backs the performance counter with CLOCK_MONOTONIC; the frequency is fixed at 10^9, so one tick
 * is one nanosecond.
 */
#include "compat/win32/counter.h"

#include <ctime>

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency)
{
    if (frequency == nullptr) return FALSE;
    frequency->QuadPart = 1000000000LL;
    return TRUE;
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* count)
{
    if (count == nullptr) return FALSE;
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // For example, 2 s plus 5 ns gives 2000000005.
    count->QuadPart = static_cast<LONGLONG>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
    return TRUE;
}
