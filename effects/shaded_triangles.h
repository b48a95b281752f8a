#pragma once
// Triangles and spans textured from a 256 x 256 wrapping texture and darkened by an amount
// interpolated across them. A pixel's colour is each texel channel minus the darkening, floored
// at 0, with alpha 0. No clipping: the caller keeps every pixel inside the destination, whose
// pixel (x, y) is destination[y * pitch + x].
#include <cstdint>

// Pixels xa .. xb - 1 of row y (ends exchanged when xa > xb); u, v in texels, darkenings in
// 16.16 (their fractions dropped, then held to 0..255). Stores the colour.
void drawShadedSpan(uint32_t* destination, int pitch, int xa, int xb, int y, int ua, int ub, int va, int vb, int darkA,
                    int darkB, const uint32_t* texture);
// The same colour, added per byte with saturation; the destination's alpha is kept.
void drawShadedSpanAdd(uint32_t* destination, int pitch, int xa, int xb, int y, int ua, int ub, int va, int vb,
                       int darkA, int darkB, const uint32_t* texture);
// The same colour, subtracted per byte with saturation; the destination's alpha is kept.
void drawShadedSpanSub(uint32_t* destination, int pitch, int xa, int xb, int y, int ua, int ub, int va, int vb,
                       int darkA, int darkB, const uint32_t* texture);

// Rows y0 .. y2 - 1 of the triangle (vertices sorted by y), each through the span of the same
// kind; darkenings 0 .. 255. Row y2 is never drawn, so the two triangles TL-BL-BR and TL-TR-BR
// of an 8 x 8 cell cover its 64 pixels exactly once.
void drawShadedTriangle(uint32_t* destination, int pitch, int x0, int y0, int x1, int y1, int x2, int y2, int u0,
                        int v0, int u1, int v1, int u2, int v2, int dark0, int dark1, int dark2,
                        const uint32_t* texture);
void drawShadedTriangleAdd(uint32_t* destination, int pitch, int x0, int y0, int x1, int y1, int x2, int y2, int u0,
                           int v0, int u1, int v1, int u2, int v2, int dark0, int dark1, int dark2,
                           const uint32_t* texture);
void drawShadedTriangleSub(uint32_t* destination, int pitch, int x0, int y0, int x1, int y1, int x2, int y2, int u0,
                           int v0, int u1, int v1, int u2, int v2, int dark0, int dark1, int dark2,
                           const uint32_t* texture);
