#include "core/float_to_int.h"
#include "scene3d/fixed_edges.h"
#include "scene3d/rasteriser_variants.h"

namespace {

class DepthCorner {
public:
    int x;
    int y;
    int z;
};

// x in 16.16 and depth with 8 fraction bits along one edge, from its upper corner.
class DepthEdge {
public:
    fixed16 x;
    int32_t z;
    fixed16 dx;
    int32_t dz;

    DepthEdge(const DepthCorner& from, const DepthCorner& to)
        : x(wrap32(static_cast<int64_t>(from.x) * 65536)), z(wrap32(static_cast<int64_t>(from.z) * 256)),
          dx(fixedEdgeStep(from.x, to.x, 16, from.y, to.y)), dz(fixedEdgeStep(from.z, to.z, 8, from.y, to.y))
    {
    }
    void advance(int64_t rows)
    {
        x = stepBy(x, dx, rows);
        z = stepBy(z, dz, rows);
    }
};

DepthCorner shifted(const SpanCorner& c)
{
    return DepthCorner{wrap32(static_cast<int64_t>(c.x) + 2), c.y, truncateToInt(c.z)};
}

} // namespace

void drawDepthFlatTriangle(uint32_t* pixels, const SpanCorner c[3], int width, int height, uint32_t colour)
{
    DepthCorner top = shifted(c[0]);
    DepthCorner middle = shifted(c[1]);
    DepthCorner bottom = shifted(c[2]);
    sortByY(top, middle, bottom);
    walkTriangle<DepthEdge>(top, middle, bottom, height, [&](int y, const DepthEdge& l, const DepthEdge& r) {
        drawDepthSpan(pixels, l.x >> 16, r.x >> 16, static_cast<float>(l.z), static_cast<float>(r.z), y, width,
                      height, colour);
    });
}
