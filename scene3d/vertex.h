#pragma once
// The point record shared by meshes, the clippers and mesh rendering.
#include "core/color.h"
#include "core/vector2.h"
#include "core/vector3.h"

#include <cstdint>

class Vertex {
public:
    Vector3 position{0.0f, 0.0f, 0.0f};
    Color colour;
    Vector3 normal{0.0f, 0.0f, 0.0f};
    // Projected with the fixed scale 256 and centre (256, 192).
    Vector2 screen{0.0f, 0.0f};
    // 1: the edge from this vertex to the next of its polygon is drawn.
    uint8_t edgeFlag = 0;
    float u = 0.0f;
    float v = 0.0f;
    int spare = 0;

    Vertex() = default;
    explicit Vertex(const Vector3& p);
    // Not a whole copy: keeps position and edge flag and projects again; whole copies
    // go through operator=.
    Vertex(const Vertex& source);
    Vertex& operator=(const Vertex& source);
    ~Vertex() = default;
};
