#pragma once
// Seconds from the high-resolution counter; the frame runner overwrites them with the music clock.
#include <cstdint>
#include <ctime>

class Timer {
public:
    float time;
    int64_t frequency;
    int64_t startCount;
    int64_t currentCount;
    clock_t markedClock = 0;

    Timer();

    // Seconds since construction.
    void update();
    void setTime(float seconds) { time = seconds; }
    float getTime() const { return time; }
    // Records the processor time used so far.
    void markClock();
};

// Processor time used so far, read through a timer made for the call.
clock_t processorClock();
