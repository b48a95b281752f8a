#include "core/float_to_int.h"
#include "scene3d/rasteriser_variants.h"
#include "scene3d/triangle_setup.h"

namespace {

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
        const float width = r.x - l.x;
        const float invZStep = (r.invZ - l.invZ) / width;
        const float uStep = (r.uOverZ - l.uOverZ) / width;
        const float vStep = (r.vOverZ - l.vOverZ) / width;
        float invZ = l.invZ;
        float uOverZ = l.uOverZ;
        float vOverZ = l.vOverZ;
        if (skip > 0) {
            const float s = static_cast<float>(skip);
            invZ += invZStep * s;
            uOverZ += uStep * s;
            vOverZ += vStep * s;
        }
        do {
            const int column = clampInto(truncateToInt(uOverZ / invZ * texW), texWidth);
            const int row = clampInto(truncateToInt(vOverZ / invZ * texH), texHeight);
            *p++ = texels[row * texWidth + column];
            invZ += invZStep;
            uOverZ += uStep;
            vOverZ += vStep;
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
        const float width = r.x - l.x;
        const float invZStep = (r.invZ - l.invZ) / width;
        const float uStep = (r.uOverZ - l.uOverZ) / width;
        const float vStep = (r.vOverZ - l.vOverZ) / width;
        float invZ = l.invZ;
        float u = l.uOverZ;
        float tv = l.vOverZ;
        if (skip > 0) {
            const float s = static_cast<float>(skip);
            invZ += invZStep * s;
            u += uStep * s;
            tv += vStep * s;
        }
        do {
            if (invZ >= *z) {
                const int column = clampInto(truncateToInt(u * texW), texWidth);
                const int row = clampInto(truncateToInt(tv * texH), texHeight);
                *p = texels[row * texWidth + column];
                *z = invZ;
            }
            ++p;
            ++z;
            invZ += invZStep;
            u += uStep;
            tv += vStep;
        } while (--count);
    };
    fillTriangle(pixels, width, height, v, span, scanEdgeAffine, 511.0f);
}
