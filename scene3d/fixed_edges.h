#pragma once
// Integer edge stepping of the integer-depth and fixed-point fills: values wrap as the
// 32-bit arithmetic they stand for.
#include <cstdint>
#include <utility>

// 16.16 fixed point.
using fixed16 = int32_t;

inline int32_t wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

// ((to - from) << shift) / (yTo - yFrom), truncated toward zero; 0 along a flat edge.
inline int32_t fixedEdgeStep(int from, int to, int shift, int yFrom, int yTo)
{
    const int32_t dy = wrap32(static_cast<int64_t>(yTo) - yFrom);
    if (dy == 0) return 0;
    const int32_t difference = wrap32(static_cast<int64_t>(to) - from);
    const int32_t scaled = wrap32(static_cast<int64_t>(difference) * (int64_t {1} << shift));
    return wrap32(scaled / static_cast<int64_t>(dy));
}

// value after n steps, as n wrapping additions would leave it.
inline int32_t stepBy(int32_t value, int32_t step, int64_t n)
{
    const uint64_t sum = static_cast<uint64_t>(value) + static_cast<uint64_t>(step) * static_cast<uint64_t>(n);
    return wrap32(static_cast<int64_t>(sum));
}

// x in 16.16 and depth with 8 fraction bits along one edge, from its upper corner
// (any corner type with int x, y and z).
class FixedDepthEdge {
public:
    fixed16 x;
    int32_t z;
    fixed16 dx;
    int32_t dz;

    template <typename Corner>
    FixedDepthEdge(const Corner& from, const Corner& to)
        : x(wrap32(static_cast<int64_t>(from.x) * 65536)), z(wrap32(static_cast<int64_t>(from.z) * 256)),
          dx(fixedEdgeStep(from.x, to.x, 16, from.y, to.y)), dz(fixedEdgeStep(from.z, to.z, 8, from.y, to.y))
    {}
    void advance(int64_t rows)
    {
        x = stepBy(x, dx, rows);
        z = stepBy(z, dz, rows);
    }
};

// Rows [yFrom, yTo) clipped to [0, rows), drawn by span(y, l, r); l and r arrive
// positioned at row yFrom and are stepped over the rows cut off above.
template <typename Edge, typename Span>
void walkRows(int yFrom, int yTo, int rows, Edge l, Edge r, Span& span)
{
    const int first = yFrom > 0 ? yFrom : 0;
    const int end = yTo < rows ? yTo : rows;
    if (first >= end) return;
    l.advance(static_cast<int64_t>(first) - yFrom);
    r.advance(static_cast<int64_t>(first) - yFrom);
    for (int y = first; y < end; ++y) {
        span(y, l, r);
        l.advance(1);
        r.advance(1);
    }
}

// A triangle sorted by y: rows top to middle between the edges top-middle and top-bottom,
// then middle to bottom between top-bottom and middle-bottom.
template <typename Edge, typename Corner, typename Span>
void walkTriangle(const Corner& top, const Corner& middle, const Corner& bottom, int rows, Span span)
{
    Edge longEdge(top, bottom);
    walkRows(top.y, middle.y, rows, Edge(top, middle), longEdge, span);
    longEdge.advance(static_cast<int64_t>(middle.y) - top.y);
    walkRows(middle.y, bottom.y, rows, longEdge, Edge(middle, bottom), span);
}

// Sorts three corners by y; only a strictly greater y exchanges, so ties keep their order.
template <typename Corner>
void sortByY(Corner& top, Corner& middle, Corner& bottom)
{
    if (top.y > middle.y) std::swap(top, middle);
    if (top.y > bottom.y) std::swap(top, bottom);
    if (middle.y > bottom.y) std::swap(middle, bottom);
}
