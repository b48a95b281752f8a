/*
 * Moves an attribute linearly between two values over a duration, timed by whatever clock value
 * the caller passes. slideValue both computes the current value and ends the slide.
 */
#include "compat/bass/slide.h"

void startSlide(Slide& slide, float from, float to, uint32_t durationMs, uint64_t nowMs)
{
    slide.active = true; // a zero duration lands at the next update
    slide.from = from;
    slide.to = to;
    slide.startMs = nowMs;
    slide.durationMs = durationMs;
}

float slideValue(Slide& slide, float current, uint64_t nowMs)
{
    // With no slide running, the caller's current value passes through unchanged.
    if (!slide.active) return current;
    const uint64_t elapsed = nowMs - slide.startMs;
    // Once the time has run out, the slide is cleared and the exact target is returned, so
    // rounding never stops it short.
    if (elapsed >= slide.durationMs) {
        slide.active = false;
        return slide.to;
    }
    // E.g. from 0 to 1 over 1000 ms, 250 ms after the start: t is 0.25 and the value is 0.25.
    const float t = static_cast<float>(elapsed) / static_cast<float>(slide.durationMs);
    return slide.from + (slide.to - slide.from) * t;
}
