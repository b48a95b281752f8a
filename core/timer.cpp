/*
 * Measures seconds since construction from the performance counter and reads processor time
 * through std::clock.
 */
#include "core/timer.h"

#include "compat/win32/counter.h"

Timer::Timer() : time(0.0f), frequency(0), startCount(0), currentCount(0)
{
    LARGE_INTEGER value {};
    QueryPerformanceFrequency(&value);
    frequency = value.QuadPart;
    QueryPerformanceCounter(&value);
    startCount = value.QuadPart;
    currentCount = startCount;
}

void Timer::update()
{
    LARGE_INTEGER value {};
    QueryPerformanceCounter(&value);
    currentCount = value.QuadPart;
    // Extended precision keeps the nanosecond count exact before the float rounding.
    const long double elapsed = static_cast<long double>(currentCount - startCount);
    // The count difference is divided by the frequency; for example, 3,000,000 counts at 1,000,000
    // per second give 3.0 seconds.
    time = static_cast<float>(elapsed / static_cast<long double>(frequency));
}

void Timer::markClock() { markedClock = std::clock(); }

clock_t processorClock()
{
    // A throwaway timer is built, which also queries the counter, but only its clock reading is
    // returned.
    Timer timer;
    timer.markClock();
    return timer.markedClock;
}
