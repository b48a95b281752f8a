#pragma once
// An attribute moving linearly to a target over wall-clock time, so a slide ends even while
// the output is paused.
#include <cstdint>

struct Slide {
    bool active = false;
    float from = 0.0f;
    float to = 0.0f;
    uint64_t startMs = 0;
    uint32_t durationMs = 0;
};

void startSlide(Slide& slide, float from, float to, uint32_t durationMs, uint64_t nowMs);
// The value at nowMs; clears active once the target is reached.
float slideValue(Slide& slide, float current, uint64_t nowMs);
