#pragma once
#include <cstdint>

// A random line's or band's fixed placement, drawn once when a noise effect is made.
struct NoiseSeed {
    int32_t x;    // 0..width-1: a line's start, a band's depth x / 512
    float factor; // -2.0 to 2.9 in steps of 0.1: with x, a line's brightness range
};
