#pragma once
// A polygon over a vertex buffer that its owner allocates and frees.
#include "core/vector3.h"
#include "scene3d/clip_vertex.h"

#include <cstdint>

class Polygon {
public:
    Vector3 spareVector {0.0f, 0.0f, 0.0f};
    int spareA = 0;
    int spareB = 0;
    uint8_t spareFlag = 0;
    ClipVertex* vertices = nullptr;
    int count = 0;
};
