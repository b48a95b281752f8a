#include "scene3d/fixed_edges.h"
#include "scene3d/rasteriser_variants.h"

#include <algorithm>
#include <utility>

namespace {

// Per column: (end - start) / (x1 - x0), 0 for an empty span.
int32_t columnStep(int32_t start, int32_t end, int32_t dx)
{
    return dx == 0 ? 0 : wrap32(wrap32(static_cast<int64_t>(end) - start) / static_cast<int64_t>(dx));
}

// x, u and v in 16.16 and depth with 8 fraction bits along one edge, from its upper corner.
class IntZEdge {
public:
    fixed16 x, u, v;
    int32_t z;
    fixed16 dx, du, dv;
    int32_t dz;

    IntZEdge(const IntZCorner& from, const IntZCorner& to)
        : x(wrap32(static_cast<int64_t>(from.x) * 65536)), u(wrap32(static_cast<int64_t>(from.u) * 65536)),
          v(wrap32(static_cast<int64_t>(from.v) * 65536)), z(wrap32(static_cast<int64_t>(from.z) * 256)),
          dx(fixedEdgeStep(from.x, to.x, 16, from.y, to.y)), du(fixedEdgeStep(from.u, to.u, 16, from.y, to.y)),
          dv(fixedEdgeStep(from.v, to.v, 16, from.y, to.y)), dz(fixedEdgeStep(from.z, to.z, 8, from.y, to.y))
    {}
    void advance(int64_t rows)
    {
        x = stepBy(x, dx, rows);
        u = stepBy(u, du, rows);
        v = stepBy(v, dv, rows);
        z = stepBy(z, dz, rows);
    }
};

} // namespace

void drawIntZSpan(uint32_t* pixels, int width, int x0, int x1, int z0, int z1, int y, fixed16 uStart, fixed16 vStart,
                  fixed16 uEnd, fixed16 vEnd, const uint32_t* texels, int texWidth, int texHeight)
{
    if (x1 < x0) {
        std::swap(x0, x1);
        std::swap(z0, z1);
        std::swap(uStart, uEnd);
        std::swap(vStart, vEnd);
    }
    if (intZBuffer == nullptr || texels == nullptr || texWidth <= 0 || texHeight <= 0 || width <= 0 || y < 0) return;
    const int64_t row = static_cast<int64_t>(y) * width;
    const int64_t end = std::min({static_cast<int64_t>(x1), static_cast<int64_t>(width), intZBufferCount() - row});
    const int first = std::max(x0, 0);
    if (first >= end) return;

    const int32_t dx = wrap32(static_cast<int64_t>(x1) - x0);
    const int32_t dz = columnStep(z0, z1, dx);
    const int32_t du = columnStep(uStart, uEnd, dx);
    const int32_t dv = columnStep(vStart, vEnd, dx);
    // The steps run on over the columns cut off on the left.
    const int64_t skipped = static_cast<int64_t>(first) - x0;
    int32_t z = stepBy(z0, dz, skipped);
    fixed16 u = stepBy(uStart, du, skipped);
    fixed16 v = stepBy(vStart, dv, skipped);
    // Rows run on into the next texel row as the index says; only reads past either end
    // of the texture are held at its first or last texel.
    const int64_t lastTexel = static_cast<int64_t>(texWidth) * texHeight - 1;
    uint32_t* p = pixels + row + first;
    int32_t* depth = intZBuffer + row + first;
    for (int64_t count = end - first; count > 0; --count) {
        if (z >= *depth) {
            const int64_t texel = static_cast<int64_t>(v >> 16) * texWidth + (u >> 16);
            *p = texels[std::clamp<int64_t>(texel, 0, lastTexel)];
            *depth = z;
        }
        ++p;
        ++depth;
        z = wrap32(static_cast<int64_t>(z) + dz);
        u = wrap32(static_cast<int64_t>(u) + du);
        v = wrap32(static_cast<int64_t>(v) + dv);
    }
}

void drawIntZTexturedTriangle(uint32_t* pixels, int width, const IntZCorner c[3], const uint32_t* texels, int texWidth,
                              int texHeight)
{
    if (width <= 0) return;
    IntZCorner top = c[0];
    IntZCorner middle = c[1];
    IntZCorner bottom = c[2];
    sortByY(top, middle, bottom);
    const int rows = intZBufferCount() / width;
    walkTriangle<IntZEdge>(top, middle, bottom, rows, [&](int y, const IntZEdge& l, const IntZEdge& r) {
        drawIntZSpan(pixels, width, l.x >> 16, r.x >> 16, l.z, r.z, y, l.u, l.v, r.u, r.v, texels, texWidth, texHeight);
    });
}
