/*
 * Fills a flat-coloured triangle with a depth test. The corners are shifted and sorted top to
 * bottom, then walked edge by edge, and each row is drawn as a depth span between the two edges.
 */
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

DepthCorner shifted(const SpanCorner& c)
{
    return DepthCorner {wrap32(static_cast<int64_t>(c.x) + 2), c.y, truncateToInt(c.z)};
}

} // namespace

void drawDepthFlatTriangle(uint32_t* pixels, const SpanCorner c[3], int width, int height, uint32_t colour)
{
    DepthCorner top = shifted(c[0]);
    DepthCorner middle = shifted(c[1]);
    DepthCorner bottom = shifted(c[2]);
    sortByY(top, middle, bottom);
    using Edge = FixedDepthEdge;
    walkTriangle<Edge>(top, middle, bottom, height, [&](int y, const Edge& l, const Edge& r) {
        // Each edge's x is shifted down 16 bits to a whole column.
        drawDepthSpan(pixels, l.x >> 16, r.x >> 16, static_cast<float>(l.z), static_cast<float>(r.z), y, width, height,
                      colour);
    });
}
