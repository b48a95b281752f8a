#pragma once
#include "core/color.h"

#include <cstdint>

// One key of a colour timeline: flag 1 animates from `from` to `to` over [start, end);
// any other flag is the fixed colour `from`.
class ColorTimelineKey {
public:
    uint8_t flag = 0;
    Color from;
    Color to;
    float start = 0.0f;
    float end = 0.0f;
};
