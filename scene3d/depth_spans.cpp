/*
 * Clips horizontal spans to the target and draws them either flat or with a float depth test
 * against zBuffer. It also keeps a separate integer depth buffer, which is filled with INT32_MIN
 * when created or cleared. The two depth-span entry points differ only in argument order and share
 * depthSpan.
 */
#include "core/frame_buffers.h"
#include "scene3d/flat_span.h"
#include "scene3d/rasteriser_variants.h"

#include <algorithm>

int32_t* intZBuffer = nullptr;

namespace {

constexpr int32_t kEmptyIntDepth = INT32_MIN;
int intZBufferSize = 0;

// Columns [first, end) of row y inside the target and zBuffer, or false.
bool clipSpan(int width, int height, int y, int& first, int& end, bool depth)
{
    if (y < 0 || y >= height || width <= 0) return false;
    // A depth span is dropped whole when its clipped end would lie past the kZBufferSize values of
    // zBuffer.
    if (depth && static_cast<long long>(y) * width + std::min(end, width) > kZBufferSize) return false;
    first = std::max(first, 0);
    end = std::min(end, width);
    return first < end;
}

void depthSpan(uint32_t* pixels, int width, int height, int xa, float za, int xb, float zb, int y, uint32_t colour)
{
    if (xb < xa) {
        std::swap(xa, xb);
        std::swap(za, zb);
    }
    // Example: xa = 10, za = 1, xb = 14, zb = 3 gives a step of 0.5 per column. A one-column span
    // takes no step instead of dividing by zero.
    const float step = xb == xa ? 0.0f : (zb - za) / static_cast<float>(xb - xa);
    int first = xa;
    int end = xb;
    if (!clipSpan(width, height, y, first, end, true)) return;
    float z = za;
    // When the left end was clipped, z is advanced to the first drawn column; for example, xa = -4
    // clipped to 0 adds 4 steps.
    if (first > xa) z += step * static_cast<float>(first - xa);
    uint32_t* p = pixels + y * width + first;
    float* depth = zBuffer + y * width + first;
    fillNearer(p, depth, end - first, z, step, colour);
}

} // namespace

int32_t* createIntZBuffer(int width, int height)
{
    const long long n = static_cast<long long>(std::max(width, 0)) * std::max(height, 0);
    // A zero or negative size still allocates one value, but the recorded size of 0 keeps
    // clearIntZBuffer and intZBufferCount from touching it.
    int32_t* buffer = new int32_t[n > 0 ? n : 1];
    intZBuffer = buffer;
    intZBufferSize = static_cast<int>(n);
    clearIntZBuffer(intZBufferSize);
    return buffer;
}

void clearIntZBuffer(int count)
{
    if (intZBuffer == nullptr) return;
    for (int i = std::min(count, intZBufferSize) - 1; i >= 0; --i) intZBuffer[i] = kEmptyIntDepth;
}

int intZBufferCount() { return intZBuffer == nullptr ? 0 : intZBufferSize; }

void drawHLine(uint32_t* pixels, int width, int height, int xa, int xb, int y, uint32_t colour)
{
    int first = std::min(xa, xb);
    int end = std::max(xa, xb);
    if (!clipSpan(width, height, y, first, end, false)) return;
    // The larger end is excluded: xa = 3 and xb = 7 fill columns 3 to 6.
    std::fill(pixels + y * width + first, pixels + y * width + end, colour);
}

void drawDepthHLine(uint32_t* pixels, int width, int height, int x0, float z0, int x1, float z1, int y, uint32_t colour)
{
    depthSpan(pixels, width, height, x0, z0, x1, z1, y, colour);
}

void drawDepthSpan(uint32_t* pixels, int x0, int x1, float z0, float z1, int y, int width, int height, uint32_t colour)
{
    depthSpan(pixels, width, height, x0, z0, x1, z1, y, colour);
}
