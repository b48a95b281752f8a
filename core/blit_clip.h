#pragma once
// Clipping of a sprite box against a rectangle, and the straight blit loop built on it.
#include "core/pixel_loops.h"

#include <algorithm>
#include <cstdint>

// The part of a srcW x srcH box at (x, y) that lies inside 0 <= X < clipW, 0 <= Y < clipH.
struct BlitClip {
    int firstColumn = 0; // box column of the first visible pixel
    int firstRow = 0;
    int columns = 0; // 0 when nothing is visible
    int rows = 0;
};

inline BlitClip clipBlit(int x, int y, int srcW, int srcH, int clipW, int clipH)
{
    // 64-bit edges, so positions near the int limits cannot overflow.
    const int64_t k0 = std::max<int64_t>(0, -int64_t {x});
    const int64_t k1 = std::min<int64_t>(srcW, int64_t {clipW} - x);
    const int64_t r0 = std::max<int64_t>(0, -int64_t {y});
    const int64_t r1 = std::min<int64_t>(srcH, int64_t {clipH} - y);
    BlitClip c;
    if (k1 <= k0 || r1 <= r0) return c;
    c.firstColumn = static_cast<int>(k0);
    c.firstRow = static_cast<int>(r0);
    c.columns = static_cast<int>(k1 - k0);
    c.rows = static_cast<int>(r1 - r0);
    return c;
}

// Destination pixel of box pixel (k, r); only for visible pixels.
inline uint32_t* blitTarget(uint32_t* dst, int dstStride, int x, int y, int k, int r)
{
    return dst + (int64_t {y} + r) * dstStride + (int64_t {x} + k);
}

// d = op(d, s) for every source pixel whose place (x + k, y + r) lies inside clipW x clipH;
// dstStride is the destination's row width.
template <class Op>
inline void blitSprite(uint32_t* dst, int dstStride, int clipW, int clipH, int x, int y, const uint32_t* src, int srcW,
                       int srcH, Op op)
{
    const BlitClip c = clipBlit(x, y, srcW, srcH, clipW, clipH);
    if (c.columns == 0) return;
    uint32_t* d = blitTarget(dst, dstStride, x, y, c.firstColumn, c.firstRow);
    const uint32_t* s = src + int64_t {c.firstRow} * srcW + c.firstColumn;
    for (int rows = c.rows; rows > 0; --rows) {
        combinePixels(d, s, c.columns, op);
        d += dstStride;
        s += srcW;
    }
}
