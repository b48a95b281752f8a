#include "core/float_to_int.h"
#include "core/frame_buffers.h"
#include "scene3d/triangle_setup.h"

namespace {

void flatSpan(uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip, uint32_t colour)
{
    const float invZStep = (r.invZ - l.invZ) / (r.x - l.x);
    float invZ = l.invZ;
    if (skip > 0) invZ += invZStep * static_cast<float>(skip);
    do {
        if (invZ < *z) {
            *p = colour;
            *z = invZ;
        }
        ++p;
        ++z;
        invZ += invZStep;
    } while (--count);
}

} // namespace

void drawFlatTriangle(uint32_t* pixels, int width, int height, const ScreenVertex v[3], uint32_t colour)
{
    fillTriangle(pixels, width, height, v,
                 [colour](uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip) {
                     flatSpan(p, z, count, l, r, skip, colour);
                 });
}

void drawWhiteTriangle(uint32_t* pixels, int width, int height, const ScreenVertex v[3])
{
    drawFlatTriangle(pixels, width, height, v, 0x00FFFFFFu);
}

void drawTexturedTriangle(uint32_t* pixels, int width, int height, const ScreenVertex v[3], const uint32_t* texels,
                          int texWidth, int texHeight)
{
    if (texels == nullptr || texWidth <= 0 || texHeight <= 0) return;
    const int columnMask = texWidth - 1;
    const int rowMask = texHeight - 1;
    const float texW = static_cast<float>(texWidth);
    const float texH = static_cast<float>(texHeight);
    auto span = [=](uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip) {
        SpanWalk w(l, r, skip);
        do {
            if (w.invZ < *z) {
                const float depth = 1.0f / w.invZ;
                const int row = truncateToInt(w.vOverZ * depth * texH) & rowMask;
                const int column = truncateToInt(w.uOverZ * depth * texW) & columnMask;
                *p = texels[row * texWidth + column];
                *z = w.invZ;
            }
            ++p;
            ++z;
            w.step();
        } while (--count);
    };
    fillTriangle(pixels, width, height, v, span);
}
