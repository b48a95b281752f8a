#include "core/float_to_int.h"
#include "core/frame_buffers.h"
#include "scene3d/rasteriser_variants.h"
#include "scene3d/triangle_setup.h"

#include <algorithm>
#include <cmath>

EdgeEntry leftEdges[kEdgeTableRows];
EdgeEntry rightEdges[kEdgeTableRows];

namespace {

// Larger than any accepted coordinate, yet still an int when truncated.
constexpr float kMaxCoordinate = 1048576.0f;
constexpr float kWideSentinel = 4.0f * kMaxCoordinate;

// Rows [first, last] of both tables.
void resetEdgeRows(int first, int last, float left, float right)
{
    EdgeEntry* l = leftEdges + first;
    EdgeEntry* r = rightEdges + first;
    for (int n = last - first + 1; n > 0; --n) {
        (l++)->x = left;
        (r++)->x = right;
    }
}

// The table rows [first, last] that the edge from a down to b covers; false when none.
bool edgeRows(const ScreenVertex* a, const ScreenVertex* b, int& first, int& last)
{
    const int r0 = truncateToInt(a->y);
    const int r1 = truncateToInt((b->y - a->y) + static_cast<float>(r0));
    if (r0 > r1) return false;
    first = std::max(r0, 0);
    last = std::min(r1, kEdgeTableRows - 1);
    return first <= last;
}

} // namespace

void resetEdgeTables() { resetEdgeRows(0, kEdgeTableRows - 1, 512.0f, 0.0f); }

namespace {

// Texture coordinates as the perspective fill carries them (u/z, v/z) or as the
// affine one does (u, v).
float perspective(float t, float z) { return t / z; }
float affine(float t, float) { return t; }

template <float (*carry)(float, float)>
void scanEdgeWith(EdgeEntry* minTable, EdgeEntry* maxTable, const ScreenVertex* a, const ScreenVertex* b)
{
    const float dy = b->y - a->y;
    const float dx = b->x - a->x;
    const float xStep = dx / dy;
    const float invZStep = (1.0f / b->z - 1.0f / a->z) / dy;
    const float uStep = (carry(b->u, b->z) - carry(a->u, a->z)) / dy;
    const float vStep = (carry(b->v, b->z) - carry(a->v, a->z)) / dy;
    int first;
    int last;
    if (!edgeRows(a, b, first, last)) return;
    const int r0 = truncateToInt(a->y);

    float x = a->x;
    float invZ = 1.0f / a->z;
    float uOverZ = carry(a->u, a->z);
    float vOverZ = carry(a->v, a->z);
    if (first != r0) {
        // Rows above the table are jumped over rather than walked.
        const float skip = static_cast<float>(first) - static_cast<float>(r0);
        x += xStep * skip;
        invZ += invZStep * skip;
        uOverZ += uStep * skip;
        vOverZ += vStep * skip;
    }
    EdgeEntry* lo = minTable + first;
    EdgeEntry* hi = maxTable + first;
    int count = last - first + 1;
    do {
        if (x < lo->x) {
            lo->x = x;
            lo->invZ = invZ;
            lo->uOverZ = uOverZ;
            lo->vOverZ = vOverZ;
        }
        if (x > hi->x) {
            hi->x = x;
            hi->invZ = invZ;
            hi->uOverZ = uOverZ;
            hi->vOverZ = vOverZ;
        }
        ++lo;
        ++hi;
        x += xStep;
        invZ += invZStep;
        uOverZ += uStep;
        vOverZ += vStep;
    } while (--count);
}

} // namespace

void scanEdge(EdgeEntry* minTable, EdgeEntry* maxTable, const ScreenVertex* a, const ScreenVertex* b)
{
    scanEdgeWith<perspective>(minTable, maxTable, a, b);
}

void scanEdgeAffine(EdgeEntry* minTable, EdgeEntry* maxTable, const ScreenVertex* a, const ScreenVertex* b)
{
    scanEdgeWith<affine>(minTable, maxTable, a, b);
}

bool setUpTriangle(const ScreenVertex v[3], int width, int height, int& yFirst, int& yEnd, EdgeScan scan,
                   float leftReset)
{
    if (width <= 0 || height <= 0) return false;
    bool withinTables = true;
    for (int i = 0; i < 3; ++i) {
        if (!(std::fabs(v[i].x) < kMaxCoordinate && std::fabs(v[i].y) < kMaxCoordinate)) return false;
        withinTables = withinTables && v[i].x >= 0.0f && v[i].x < 512.0f && v[i].y >= 0.0f &&
                       v[i].y < static_cast<float>(kEdgeTableRows);
    }
    const ScreenVertex* top = &v[0];
    const ScreenVertex* middle = &v[1];
    const ScreenVertex* bottom = &v[2];
    if (v[0].y > v[1].y) std::swap(top, middle);
    if (top->y > v[2].y) {
        bottom = top;
        top = &v[2];
    }
    if (middle->y > bottom->y) std::swap(middle, bottom);
    // Only the rows this triangle scans or fills are reset: the rest are read by no one
    // before the next triangle resets its own.
    int resetFirst = kEdgeTableRows;
    int resetLast = -1;
    const ScreenVertex* edges[3][2] = {{top, middle}, {top, bottom}, {middle, bottom}};
    for (const auto& edge : edges) {
        int first;
        int last;
        if (!edgeRows(edge[0], edge[1], first, last)) continue;
        resetFirst = std::min(resetFirst, first);
        resetLast = std::max(resetLast, last);
    }
    resetFirst = std::min(resetFirst, std::max(truncateToInt(top->y), 0));
    resetLast = std::max(resetLast, std::min(truncateToInt(bottom->y), kEdgeTableRows) - 1);
    // The 512 / 0 reset marks unreached rows only while every x lies in 0..511; beyond,
    // a row reached only by off-screen edges would borrow the reset value as an end.
    if (withinTables)
        resetEdgeRows(resetFirst, resetLast, leftReset, 0.0f);
    else
        resetEdgeRows(resetFirst, resetLast, kWideSentinel, -kWideSentinel);
    for (const auto& edge : edges) scan(leftEdges, rightEdges, edge[0], edge[1]);

    yFirst = static_cast<int>(top->y);
    yEnd = static_cast<int>(bottom->y);
    if (yFirst >= yEnd) return false;
    const int rowLimit = std::min({kEdgeTableRows, height, kZBufferSize / width});
    yFirst = std::max(yFirst, 0);
    yEnd = std::min(yEnd, rowLimit);
    return yFirst < yEnd;
}
