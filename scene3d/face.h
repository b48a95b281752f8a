/*
 * Holds one mesh triangle as plain public fields: three corner indices, a uint8_t flag per edge, a
 * material number and a texture coordinate per corner. The setters and getters only copy these
 * fields and check nothing.
 */
#pragma once
// One triangle of a mesh: corner indices, edge visibility, material and texture coordinates.
#include "core/vector2.h"

#include <cstdint>

class Face {
public:
    int a = 0;
    int b = 0;
    int c = 0;
    uint8_t edgeAB = 0;
    uint8_t edgeBC = 0;
    uint8_t edgeCA = 0;
    int material = 0;
    Vector2 uv0 {0.0f, 0.0f};
    Vector2 uv1 {0.0f, 0.0f};
    Vector2 uv2 {0.0f, 0.0f};

    // A default face is all zero: corners 0, 0, 0, flags and material 0, and every coordinate (0,
    // 0).
    Face() = default;
    Face(int a, int b, int c) : a(a), b(b), c(c) {}

    void setEdgeFlags(uint8_t ab, uint8_t bc, uint8_t ca)
    {
        edgeAB = ab;
        edgeBC = bc;
        edgeCA = ca;
    }
    void setMaterial(int m) { material = m; }
    int getMaterial() const { return material; }
    // Reads all three pointers without a test, so each must point to a Vector2.
    void setUVs(const Vector2* t0, const Vector2* t1, const Vector2* t2)
    {
        uv0 = *t0;
        uv1 = *t1;
        uv2 = *t2;
    }

    int getA() const { return a; }
    int getB() const { return b; }
    int getC() const { return c; }
    uint8_t getEdgeFlagAB() const { return edgeAB; }
    uint8_t getEdgeFlagBC() const { return edgeBC; }
    uint8_t getEdgeFlagCA() const { return edgeCA; }
    Vector2 getUV0() const { return uv0; }
    Vector2 getUV1() const { return uv1; }
    Vector2 getUV2() const { return uv2; }
};
