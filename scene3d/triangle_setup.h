#pragma once
// Shared set-up of the triangle fills: edge tables filled, rows to draw chosen.
#include "core/float_to_int.h"
#include "core/frame_buffers.h"
#include "scene3d/rasterisers.h"

#include <cstdint>

// Resets the tables, sorts v by y, scans the three edges and returns the rows
// [yFirst, yEnd) to fill, clipped to the edge tables, height and zBuffer; false when none.
// scan merges one edge; leftReset is the x that marks a row no edge reached.
using EdgeScan = void (*)(EdgeEntry*, EdgeEntry*, const ScreenVertex*, const ScreenVertex*);
// With scanEdge, the edges are scanned in SSE2 lanes (each corner's divisions taken once).
bool setUpTriangle(const ScreenVertex v[3], int width, int height, int& yFirst, int& yEnd, EdgeScan scan = scanEdge,
                   float leftReset = 512.0f);
// setUpTriangle calling scan for every edge: the reference of its fast path.
bool setUpTrianglePlain(const ScreenVertex v[3], int width, int height, int& yFirst, int& yEnd,
                        EdgeScan scan = scanEdge, float leftReset = 512.0f);

// Columns [xFirst, xLast] of row y, clipped to 0..width - 1; skip is how many columns
// were cut off on the left. False when the row is empty.
inline bool spanColumns(int y, int width, int& xFirst, int& xLast, int& skip)
{
    const EdgeEntry& l = leftEdges[y];
    const float span = rightEdges[y].x - l.x;
    xFirst = truncateToInt(l.x);
    xLast = truncateToInt(span + static_cast<float>(xFirst));
    skip = 0;
    if (xFirst < 0) {
        skip = -xFirst;
        xFirst = 0;
    }
    if (xLast > width - 1) xLast = width - 1;
    return xFirst <= xLast;
}

// 1/z, u/z and v/z across one row, from its first drawn column (skip columns in), one
// column per step.
struct SpanWalk {
    float invZ;
    float uOverZ;
    float vOverZ;
    float invZStep;
    float uStep;
    float vStep;

    SpanWalk(const EdgeEntry& l, const EdgeEntry& r, int skip)
    {
        const float width = r.x - l.x;
        invZStep = (r.invZ - l.invZ) / width;
        uStep = (r.uOverZ - l.uOverZ) / width;
        vStep = (r.vOverZ - l.vOverZ) / width;
        invZ = l.invZ;
        uOverZ = l.uOverZ;
        vOverZ = l.vOverZ;
        if (skip > 0) {
            const float s = static_cast<float>(skip);
            invZ += invZStep * s;
            uOverZ += uStep * s;
            vOverZ += vStep * s;
        }
    }
    void step()
    {
        invZ += invZStep;
        uOverZ += uStep;
        vOverZ += vStep;
    }
};

// Fills the rows of the set-up triangle; span(pixel, depth, count, left, right, skip)
// draws one row from its first column.
template <typename Span>
void fillTriangle(uint32_t* pixels, int width, int height, const ScreenVertex v[3], Span span, EdgeScan scan = scanEdge,
                  float leftReset = 512.0f)
{
    int yFirst;
    int yEnd;
    if (!setUpTriangle(v, width, height, yFirst, yEnd, scan, leftReset)) return;
    for (int y = yFirst; y < yEnd; ++y) {
        int xFirst;
        int xLast;
        int skip;
        if (!spanColumns(y, width, xFirst, xLast, skip)) continue;
        const int i = y * width + xFirst;
        span(pixels + i, zBuffer + i, xLast - xFirst + 1, leftEdges[y], rightEdges[y], skip);
    }
}
