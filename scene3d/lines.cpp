/*
 * Draws unantialiased lines by feeding each point of walkLine to a plot callback: a plain write, a
 * saturating add of a scaled colour, a solid brush block, or a brush block depth-tested against
 * the global zBuffer. Endpoints are clamped first, into the target for the first two and onto the
 * screen for the brush lines; the walk itself does no bounds checks.
 */
#include "scene3d/lines.h"
#include "core/frame_buffers.h"
#include "core/pixel_ops.h"

#include <cstdlib>

namespace {

// The two passes of the plain line: x-major plots |dx| points from (x0, y0) toward x1,
// y-major |dy| points toward y1; the end point itself is not plotted.
template <typename Plot>
void walkLine(int x0, int y0, int x1, int y1, Plot plot)
{
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    const int adx = std::abs(dx);
    const int ady = std::abs(dy);
    // A zero-length line takes neither branch and plots nothing. The minor offset accumulates in
    // floats and truncates toward zero: (0, 0) to (4, 2) plots (0, 0), (1, 0), (2, 1), (3, 1).
    if (adx > 0 && ady <= adx) {
        const float m = dy < 0 ? -static_cast<float>(ady) / static_cast<float>(adx)
                               : static_cast<float>(ady) / static_cast<float>(adx);
        const int xStep = dx < 0 ? -1 : 1;
        float s = 0.0f;
        int x = x0;
        int count = adx;
        do {
            plot(x, y0 + static_cast<int>(s));
            x += xStep;
            s += m;
        } while (--count);
    } else if (ady > adx) {
        const float m = dx < 0 ? -static_cast<float>(adx) / static_cast<float>(ady)
                               : static_cast<float>(adx) / static_cast<float>(ady);
        const int yStep = dy < 0 ? -1 : 1;
        float s = 0.0f;
        int y = y0;
        int count = ady;
        do {
            plot(x0 + static_cast<int>(s), y);
            y += yStep;
            s += m;
        } while (--count);
    }
}

int clampIndex(int v, int size)
{
    if (v <= 0) return 0;
    // For size 1 both tests give 0.
    if (v >= size - 1) return size - 1;
    return v;
}

// Lower bound 0; a brush reaching the far edge is pulled back to start at far - size.
int clampBrush(int v, int size, int reach, int start)
{
    if (v < 0) return 0;
    if (v + size >= reach) return start - size;
    return v;
}

} // namespace

void drawLine(uint32_t* pixels, int x0, int y0, int x1, int y1, uint32_t colour, int width, int height)
{
    if (width <= 0 || height <= 0) return;
    walkLine(clampIndex(x0, width), clampIndex(y0, height), clampIndex(x1, width), clampIndex(y1, height),
             [=](int x, int y) { pixels[y * width + x] = colour; });
}

void drawBlendLine(uint32_t* pixels, int x0, int y0, int x1, int y1, uint32_t colour, int width, int height, int level)
{
    if (width <= 0 || height <= 0) return;
    // Green and the red/blue pair are scaled in separate masks so no channel spills into a
    // neighbour; a level up to 256 keeps the products within 32 bits. 0x00FF8040 at level 128
    // becomes 0x007F4020.
    const uint32_t l = static_cast<uint32_t>(level);
    const uint32_t scaled =
        ((((colour & 0xFF00u) * l) >> 8) & 0xFF00u) | ((((colour & 0xFF00FFu) * l) >> 8) & 0xFF00FFu);
    walkLine(clampIndex(x0, width), clampIndex(y0, height), clampIndex(x1, width), clampIndex(y1, height),
             [=](int x, int y) { addSaturate(pixels, y * width + x, scaled); });
}

void drawBrushLine(uint32_t* pixels, int x0, int y0, int x1, int y1, uint32_t colour, int pitch, int, int brushW,
                   int brushH)
{
    if (brushW < 1 || brushH < 1 || brushW > 511 || brushH > 384) return;
    auto stamp = [=](int x, int y) {
        uint32_t* row = pixels + y * pitch + x;
        for (int j = 0; j < brushH; ++j, row += pitch) {
            for (int i = 0; i < brushW; ++i) row[i] = colour;
        }
    };
    // A 4-wide brush at x = 508 starts at 507; rows are pulled back to 384 - brushH.
    walkLine(clampBrush(x0, brushW, 511, 511), clampBrush(y0, brushH, 383, 384), clampBrush(x1, brushW, 511, 511),
             clampBrush(y1, brushH, 383, 384), stamp);
}

void drawBrushLineZ(uint32_t* pixels, int x0, int y0, float z0, int x1, int y1, float z1, uint32_t colour, int pitch,
                    int, int brushW, int brushH)
{
    if (brushW < 1 || brushH < 1 || brushW > 511 || brushH > 384) return;
    if (pitch < 0 || 383 * pitch + 511 >= kZBufferSize) return;
    x0 = clampBrush(x0, brushW, 512, 511);
    x1 = clampBrush(x1, brushW, 512, 511);
    y0 = clampBrush(y0, brushH, 384, 384);
    y1 = clampBrush(y1, brushH, 384, 384);
    // The divisor is at least 1, and z advances once per plotted point even on y-major lines: z0 =
    // 0 and z1 = 10 over x 0..4 give 0, 2, 4, 6.
    const float zStep = (z1 - z0) / static_cast<float>(std::abs(x1 - x0) + 1);
    float z = z0;
    // Captures by reference so each stamp moves the shared z on.
    auto stamp = [&](int x, int y) {
        const int start = y * pitch + x;
        for (int j = 0; j < brushH; ++j) {
            uint32_t* p = pixels + start + j * pitch;
            float* depth = zBuffer + start + j * pitch;
            for (int i = 0; i < brushW; ++i) {
                // Strictly less: equal depth keeps the existing pixel.
                if (z < depth[i]) {
                    p[i] = colour;
                    depth[i] = z;
                }
            }
        }
        z += zStep;
    };
    walkLine(x0, y0, x1, y1, stamp);
}
