#pragma once
// The point record of meshes: loaded once, copied into the per-frame working array every
// frame, so it stays trivially copyable.
#include "core/vector2.h"
#include "core/vector3.h"

#include <cstdint>
#include <type_traits>

class Vertex {
public:
    Vector3 position {0.0f, 0.0f, 0.0f};
    // Packed 0xRRGGBB, black by default; a plain value so that copies stay memberwise.
    uint32_t colour = 0;
    Vector3 normal {0.0f, 0.0f, 0.0f};
    // Projected with the fixed scale 256 and centre (256, 192).
    Vector2 screen {0.0f, 0.0f};
    // 1: the edge from this vertex to the next of its polygon is drawn.
    uint8_t edgeFlag = 0;
    float u = 0.0f;
    float v = 0.0f;

    Vertex() = default;
    explicit Vertex(const Vector3& p);
};

static_assert(std::is_trivially_copyable_v<Vertex>, "meshes copy their vertices every frame");
