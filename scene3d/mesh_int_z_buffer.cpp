#include "scene3d/mesh_int_z_buffer.h"

#include "scene3d/fixed_edges.h"

#include <algorithm>
#include <utility>

int* meshIntZBuffer = nullptr;

namespace {

constexpr int kEmpty = INT32_MIN;
constexpr int kFrameWidth = 512;
constexpr int kFrameHeight = 384;

int meshIntZBufferCount = 0;

struct IntCorner {
    int x, y, z;
};

} // namespace

int* createMeshIntZBuffer(int width, int height)
{
    delete[] meshIntZBuffer;
    meshIntZBufferCount = std::max(0, width) * std::max(0, height);
    meshIntZBuffer = new int[static_cast<size_t>(meshIntZBufferCount)];
    clearMeshIntZBuffer(meshIntZBufferCount);
    return meshIntZBuffer;
}

void clearMeshIntZBuffer(int count)
{
    for (int i = std::min(count, meshIntZBufferCount) - 1; i >= 0; --i)
        meshIntZBuffer[i] = kEmpty;
}

void drawIntZFlatSpan(uint32_t* pixels, int width, int height, int x0, int x1, int z0, int z1, int y,
                      uint32_t colour)
{
    if (x1 < x0) {
        std::swap(x0, x1);
        std::swap(z0, z1);
    }
    if (y < 0 || y >= kFrameHeight || y >= height || meshIntZBuffer == nullptr) return;
    const int dx = wrap32(static_cast<int64_t>(x1) - x0);
    const int dz = dx == 0 ? 0 : wrap32(wrap32(static_cast<int64_t>(z1) - z0) / static_cast<int64_t>(dx));
    // The depth keeps stepping over the columns cut off on the left.
    const int first = std::max(x0, 0);
    const int end = std::min({x1, kFrameWidth, width});
    int z = wrap32(z0 + static_cast<int64_t>(dz) * (static_cast<int64_t>(first) - x0));
    for (int x = first; x < end; ++x) {
        const int64_t i = static_cast<int64_t>(y) * width + x;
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
    IntCorner top{x0, y0, z0};
    IntCorner middle{x1, y1, z1};
    IntCorner bottom{x2, y2, z2};
    if (top.y > middle.y) std::swap(top, middle);
    if (top.y > bottom.y) std::swap(top, bottom);
    if (middle.y > bottom.y) std::swap(middle, bottom);
    if ((top.x == middle.x && middle.x == bottom.x) || (top.y == middle.y && middle.y == bottom.y)) return;

    const int dxA = fixedEdgeStep(top.x, middle.x, 16, top.y, middle.y);
    const int dzA = fixedEdgeStep(top.z, middle.z, 8, top.y, middle.y);
    const int dxB = fixedEdgeStep(top.x, bottom.x, 16, top.y, bottom.y);
    const int dzB = fixedEdgeStep(top.z, bottom.z, 8, top.y, bottom.y);
    const int dxC = fixedEdgeStep(middle.x, bottom.x, 16, middle.y, bottom.y);
    const int dzC = fixedEdgeStep(middle.z, bottom.z, 8, middle.y, bottom.y);
    int xA = wrap32(static_cast<int64_t>(top.x) * 65536);
    int zA = wrap32(static_cast<int64_t>(top.z) * 256);
    int xB = xA;
    int zB = zA;
    int xC = wrap32(static_cast<int64_t>(middle.x) * 65536);
    int zC = wrap32(static_cast<int64_t>(middle.z) * 256);
    int y = top.y;
    for (; y < middle.y; ++y) {
        drawIntZFlatSpan(pixels, width, height, xA >> 16, xB >> 16, zA, zB, y, colour);
        xA = wrap32(static_cast<int64_t>(xA) + dxA);
        zA = wrap32(static_cast<int64_t>(zA) + dzA);
        xB = wrap32(static_cast<int64_t>(xB) + dxB);
        zB = wrap32(static_cast<int64_t>(zB) + dzB);
    }
    for (; y < bottom.y; ++y) {
        drawIntZFlatSpan(pixels, width, height, xB >> 16, xC >> 16, zB, zC, y, colour);
        xB = wrap32(static_cast<int64_t>(xB) + dxB);
        zB = wrap32(static_cast<int64_t>(zB) + dzB);
        xC = wrap32(static_cast<int64_t>(xC) + dxC);
        zC = wrap32(static_cast<int64_t>(zC) + dzC);
    }
}
