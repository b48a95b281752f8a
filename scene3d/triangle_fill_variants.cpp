/*
 * Two textured triangle fills with their own spans, built on the shared fillTriangle set-up. The
 * NoZ fill is perspective-correct, dividing u/z and v/z by 1/z at every pixel, and writes every
 * pixel without reading or writing zBuffer. The affine fill uses u/z and v/z directly as texture
 * coordinates with scanEdgeAffine, and keeps the depth test.
 */
#include "core/float_to_int.h"
#include "scene3d/rasteriser_variants.h"
#include "scene3d/triangle_setup.h"

namespace {

// Pins an index into 0..size-1, so that rounding at the triangle's edges cannot read outside the
// texture.
int clampInto(int v, int size)
{
    if (v < 0) return 0;
    if (v > size - 1) return size - 1;
    return v;
}

bool badTexture(const uint32_t* texels, int texWidth, int texHeight)
{
    return texels == nullptr || texWidth <= 0 || texHeight <= 0;
}

} // namespace

void drawTexturedTriangleNoZ(uint32_t* pixels, int width, int height, const ScreenVertex v[3], const uint32_t* texels,
                             int texWidth, int texHeight)
{
    if (badTexture(texels, texWidth, texHeight)) return;
    const float texW = static_cast<float>(texWidth);
    const float texH = static_cast<float>(texHeight);
    auto span = [=](uint32_t* p, float*, int count, const EdgeEntry& l, const EdgeEntry& r, int skip) {
        SpanWalk w(l, r, skip);
        // A do-while is enough here, because fillTriangle skips rows whose count is 0.
        do {
            // For example, uOverZ 0.25 with invZ 0.5 gives u = 0.5, and with a 64-wide texture
            // that is column 32.
            const int column = clampInto(truncateToInt(w.uOverZ / w.invZ * texW), texWidth);
            const int row = clampInto(truncateToInt(w.vOverZ / w.invZ * texH), texHeight);
            *p++ = texels[row * texWidth + column];
            w.step();
        } while (--count);
    };
    fillTriangle(pixels, width, height, v, span);
}

void drawAffineTexturedTriangle(uint32_t* pixels, int width, int height, const ScreenVertex v[3],
                                const uint32_t* texels, int texWidth, int texHeight)
{
    if (badTexture(texels, texWidth, texHeight)) return;
    const float texW = static_cast<float>(texWidth);
    const float texH = static_cast<float>(texHeight);
    auto span = [=](uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip) {
        SpanWalk w(l, r, skip);
        do {
            // A larger 1/z is nearer, so equal or nearer pixels win and store their depth.
            if (w.invZ >= *z) {
                const int column = clampInto(truncateToInt(w.uOverZ * texW), texWidth);
                const int row = clampInto(truncateToInt(w.vOverZ * texH), texHeight);
                *p = texels[row * texWidth + column];
                *z = w.invZ;
            }
            ++p;
            ++z;
            w.step();
        } while (--count);
    };
    // Passes the affine edge scan and 511 as the x that marks a row no edge reached.
    fillTriangle(pixels, width, height, v, span, scanEdgeAffine, 511.0f);
}
