#pragma once
// Shared set-up of the triangle fills: edge tables filled, rows to draw chosen.
#include "core/float_to_int.h"
#include "core/frame_buffers.h"
#include "scene3d/rasterisers.h"

#include <cstdint>

// Resets the tables, sorts v by y, scans the three edges and returns the rows
// [yFirst, yEnd) to fill, clipped to the edge tables, height and zBuffer, with their
// columns in rowColumns; false when none.
// scan merges one edge; leftReset is the x that marks a row no edge reached.
using EdgeScan = void (*)(EdgeEntry*, EdgeEntry*, const ScreenVertex*, const ScreenVertex*);
// With scanEdge, the edges are scanned in SSE2 lanes (each corner's divisions taken once)
// row by row, a row measured as it is stored; on the Wider path both tables' rows share one
// AVX2 register and the rows are measured eight at a time after.
bool setUpTriangle(const ScreenVertex v[3], int width, int height, int& yFirst, int& yEnd, EdgeScan scan = scanEdge,
                   float leftReset = 512.0f);
// setUpTriangle calling scan for every edge: the reference of its fast path.
bool setUpTrianglePlain(const ScreenVertex v[3], int width, int height, int& yFirst, int& yEnd,
                        EdgeScan scan = scanEdge, float leftReset = 512.0f);

// Columns [xFirst, xLast] of a row whose ends are at x = left and right, clipped to
// 0..width - 1; skip is how many columns were cut off on the left. False when the row is empty.
inline bool spanColumns(float left, float right, int width, int& xFirst, int& xLast, int& skip)
{
    const float span = right - left;
    xFirst = truncateToInt(left);
    xLast = truncateToInt(span + static_cast<float>(xFirst));
    skip = 0;
    if (xFirst < 0) {
        // Wraps for INT32_MIN (a row end not a number or beyond int), as negation does on x86.
        skip = static_cast<int>(0u - static_cast<unsigned>(xFirst));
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

// Rows past the tables' end that the fast set-up may measure, as it measures rows in blocks.
constexpr int kRowColumnsPadding = 7;

// Per table row, the columns of the triangle being filled: spanColumns' xFirst and skip,
// and the column count, 0 when the row is empty.
struct RowColumns {
    int first[kEdgeTableRows + kRowColumnsPadding];
    int count[kEdgeTableRows + kRowColumnsPadding];
    int skip[kEdgeTableRows + kRowColumnsPadding];
};
extern RowColumns rowColumns;

// spanColumns of row y into rowColumns.
inline void measureRow(int y, float left, float right, int width)
{
    int xFirst;
    int xLast;
    int skip;
    const bool any = spanColumns(left, right, width, xFirst, xLast, skip);
    rowColumns.first[y] = xFirst;
    rowColumns.count[y] = any ? xLast - xFirst + 1 : 0;
    rowColumns.skip[y] = skip;
}

// measureRow for table rows [yFirst, yEnd).
void measureRows(int yFirst, int yEnd, int width);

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
        const int count = rowColumns.count[y];
        if (count == 0) continue;
        const int i = y * width + rowColumns.first[y];
        span(pixels + i, zBuffer + i, count, leftEdges[y], rightEdges[y], rowColumns.skip[y]);
    }
}
