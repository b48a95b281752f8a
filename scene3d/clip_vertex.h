#pragma once
// A polygon corner as the clippers and the fan carry it: only what rendering reads.
#include "core/vector3.h"

#include <cstdint>
#include <type_traits>

class ClipVertex {
public:
    Vector3 position {0.0f, 0.0f, 0.0f};
    float u = 0.0f;
    float v = 0.0f;
    // 1: the edge from this corner to the next of its polygon is drawn.
    uint8_t edgeFlag = 0;
};

static_assert(std::is_trivially_copyable_v<ClipVertex>, "clipping copies corners through six stages");
