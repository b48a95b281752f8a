#include "core/float_to_int.h"
#include "scene3d/fixed_edges.h"
#include "scene3d/rasteriser_variants.h"

#include <algorithm>

SpanRow spanTable[kEdgeTableRows];

namespace {

// x along one edge, evaluated at each row from the edge's upper corner.
class FloatEdge {
public:
    float x0;
    int y0;
    float step;

    FloatEdge(const SpanCorner& from, const SpanCorner& to)
        : x0(static_cast<float>(from.x)), y0(from.y),
          step(to.y == from.y ? 0.0f
                              : static_cast<float>(static_cast<int64_t>(to.x) - from.x) /
                                    static_cast<float>(static_cast<int64_t>(to.y) - from.y))
    {}
    float at(int y) const { return x0 + step * static_cast<float>(static_cast<int64_t>(y) - y0); }
};

// Truncation toward zero, INT32_MIN out of range, as truncateToInt.
int truncateWide(double v) { return v >= -2147483648.0 && v < 2147483648.0 ? static_cast<int>(v) : INT32_MIN; }

// Fills the table rows of the triangle, widened by half a pixel each side when asked, and
// gives back the rows [first, end) it wrote.
void fillSpanTable(const SpanCorner c[3], bool wide, int& first, int& end)
{
    SpanCorner top = c[0];
    SpanCorner middle = c[1];
    SpanCorner bottom = c[2];
    sortByY(top, middle, bottom);
    const FloatEdge longEdge(top, bottom);
    const FloatEdge upper(top, middle);
    const FloatEdge lower(middle, bottom);
    first = std::max(top.y, 0);
    end = std::min(bottom.y, kEdgeTableRows);
    for (int y = first; y < end; ++y) {
        const float a = longEdge.at(y);
        const float b = (y < middle.y ? upper : lower).at(y);
        const float left = std::min(a, b);
        const float right = std::max(a, b);
        if (wide) {
            // In double, where subtracting the half pixel is exact.
            spanTable[y] =
                SpanRow {truncateWide(static_cast<double>(left) - 0.5), truncateWide(static_cast<double>(right) + 0.5)};
        } else {
            spanTable[y] = SpanRow {truncateToInt(left), truncateToInt(right)};
        }
    }
}

void drawTable(uint32_t* pixels, int width, int height, int first, int end, uint32_t colour)
{
    for (int y = first; y < end; ++y)
        drawHLine(pixels, width, height, spanTable[y].left, spanTable[y].right, y, colour);
}

} // namespace

void buildSpanTable(const SpanCorner c[3])
{
    int first;
    int end;
    fillSpanTable(c, false, first, end);
}

void drawSpanTriangle(uint32_t* pixels, int width, int height, const SpanCorner c[3], uint32_t colour)
{
    int first;
    int end;
    fillSpanTable(c, false, first, end);
    drawTable(pixels, width, height, first, end, colour);
}

void drawSpanTriangleWide(uint32_t* pixels, int width, int height, const SpanCorner c[3], uint32_t colour)
{
    int first;
    int end;
    fillSpanTable(c, true, first, end);
    drawTable(pixels, width, height, first, end, colour);
}
