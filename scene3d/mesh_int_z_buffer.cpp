/*
 * Flat-colour triangles drawn against a file-wide integer depth array. createMeshIntZBuffer
 * allocates that array and empties it. drawIntZFlatTriangle sorts the corners and lets
 * walkTriangle step the edges row by row, and each row becomes a span. drawIntZFlatSpan tests and
 * writes depth and colour, checking every index against meshIntZBufferCount.
 */
#include "scene3d/mesh_int_z_buffer.h"

#include "core/frame_size.h"
#include "scene3d/fixed_edges.h"

#include <algorithm>
#include <utility>

int* meshIntZBuffer = nullptr;

namespace {

constexpr int kEmpty = INT32_MIN;

int meshIntZBufferCount = 0;

struct IntCorner {
    int x, y, z;
};

} // namespace

int* createMeshIntZBuffer(int width, int height)
{
    delete[] meshIntZBuffer;
    // A negative width or height counts as 0, giving an empty array that every later write skips.
    meshIntZBufferCount = std::max(0, width) * std::max(0, height);
    meshIntZBuffer = new int[static_cast<size_t>(meshIntZBufferCount)];
    clearMeshIntZBuffer(meshIntZBufferCount);
    return meshIntZBuffer;
}

void clearMeshIntZBuffer(int count)
{
    // A count of 0 or less clears nothing; a count beyond the array stops at its size.
    for (int i = std::min(count, meshIntZBufferCount) - 1; i >= 0; --i) meshIntZBuffer[i] = kEmpty;
}

void drawIntZFlatSpan(uint32_t* pixels, int width, int height, int x0, int x1, int z0, int z1, int y, uint32_t colour)
{
    if (x1 < x0) {
        std::swap(x0, x1);
        std::swap(z0, z1);
    }
    if (y < 0 || y >= kFrameHeight || y >= height || meshIntZBuffer == nullptr) return;
    const int dx = wrap32(static_cast<int64_t>(x1) - x0);
    // Integer division truncates toward zero: x0 0, x1 4, z0 0, z1 10 gives dz 2, so columns 0 to
    // 3 get depths 0, 2, 4, 6.
    const int dz = dx == 0 ? 0 : wrap32(wrap32(static_cast<int64_t>(z1) - z0) / static_cast<int64_t>(dx));
    // The depth keeps stepping over the columns cut off on the left.
    const int first = std::max(x0, 0);
    const int end = std::min({x1, kFrameWidth, width});
    // With x0 = -3, the first drawn column 0 starts at z0 + 3 dz, as if the span had been stepped
    // from x0.
    int z = wrap32(z0 + static_cast<int64_t>(dz) * (static_cast<int64_t>(first) - x0));
    for (int x = first; x < end; ++x) {
        const int64_t i = static_cast<int64_t>(y) * width + x;
        // Ties pass, so a later span at equal depth overwrites an earlier one.
        if (i < meshIntZBufferCount && (meshIntZBuffer[i] == kEmpty || z >= meshIntZBuffer[i])) {
            pixels[i] = colour;
            meshIntZBuffer[i] = z;
        }
        z = wrap32(static_cast<int64_t>(z) + dz);
    }
}

void drawIntZFlatTriangle(uint32_t* pixels, int width, int height, int x0, int y0, int z0, int x1, int y1, int z1,
                          int x2, int y2, int z2, uint32_t colour)
{
    IntCorner top {x0, y0, z0};
    IntCorner middle {x1, y1, z1};
    IntCorner bottom {x2, y2, z2};
    sortByY(top, middle, bottom);
    if ((top.x == middle.x && middle.x == bottom.x) || (top.y == middle.y && middle.y == bottom.y)) return;
    // Only the frame's rows are walked; the edges are stepped over the rows cut off.
    const int rows = std::min(kFrameHeight, height);
    using Edge = FixedDepthEdge;
    walkTriangle<Edge>(top, middle, bottom, rows, [&](int y, const Edge& l, const Edge& r) {
        // The 16.16 edge x is truncated to its whole column by the shift.
        drawIntZFlatSpan(pixels, width, height, l.x >> 16, r.x >> 16, l.z, r.z, y, colour);
    });
}
