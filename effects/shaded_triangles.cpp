#include "effects/shaded_triangles.h"

#include "core/pixel_path.h"
#include "effects/grid_texels.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

// Held to 0..255: a negative darkening would carry a channel into its neighbour.
int clampDarkening(int d) { return std::clamp(d, 0, 255); }

#ifdef __SSE2__
// Four neighbouring pixels of a span: u, v and darkening of each in a lane, the first pixel's in
// lane 0. Lane i starts i steps on and every lane moves four steps at once; the sums wrap at 32
// bits like the one-pixel walk, so each lane holds what that walk would.
class SpanLanes {
public:
    SpanLanes(fixed16 u, fixed16 v, fixed16 dark, fixed16 du, fixed16 dv, fixed16 dd)
        : u(lanes(u, du)), v(lanes(v, dv)), dark(lanes(dark, dd)), du4(step4(du)), dv4(step4(dv)), dd4(step4(dd))
    {}

    // Each texel less its darkening per colour byte, floored at 0; alpha 0.
    Pixels4 colours(const uint32_t* texture) const { return shadedTexels4(u, v, dark, texture); }

    void advance()
    {
        u = _mm_add_epi32(u, du4);
        v = _mm_add_epi32(v, dv4);
        dark = _mm_add_epi32(dark, dd4);
    }

    fixed16 firstU() const { return _mm_cvtsi128_si32(u); }
    fixed16 firstV() const { return _mm_cvtsi128_si32(v); }
    fixed16 firstDark() const { return _mm_cvtsi128_si32(dark); }

private:
    __m128i u, v, dark;
    __m128i du4, dv4, dd4;

    static __m128i lanes(fixed16 start, fixed16 step)
    {
        const uint32_t s = static_cast<uint32_t>(start);
        const uint32_t d = static_cast<uint32_t>(step);
        return _mm_setr_epi32(static_cast<int>(s), static_cast<int>(s + d), static_cast<int>(s + 2 * d),
                              static_cast<int>(s + 3 * d));
    }
    static __m128i step4(fixed16 step) { return _mm_set1_epi32(static_cast<int>(4 * static_cast<uint32_t>(step))); }
};
#endif

template <class Write>
void shadedSpan(uint32_t* destination, int pitch, int xa, int xb, int y, int ua, int ub, int va, int vb, int darkA,
                int darkB, const uint32_t* texture)
{
    if (xa > xb) {
        std::swap(xa, xb);
        std::swap(ua, ub);
        std::swap(va, vb);
        std::swap(darkA, darkB);
    }
    const int n = xb - xa;
    if (n == 0) return;
    const int da = clampDarkening(darkA >> 16);
    const int db = clampDarkening(darkB >> 16);
    const fixed16 du = toFixed16(wrapSub(ub, ua)) / n;
    const fixed16 dv = toFixed16(wrapSub(vb, va)) / n;
    const fixed16 dd = toFixed16(db - da) / n;
    fixed16 u = toFixed16(ua);
    fixed16 v = toFixed16(va);
    fixed16 dark = toFixed16(da);

    uint32_t* d = destination + static_cast<ptrdiff_t>(y) * pitch + xa;
    int count = n;
#ifdef __SSE2__
    if (widePixelPath() && count >= 4) {
        SpanLanes lanes(u, v, dark, du, dv, dd);
        for (; count >= 4; count -= 4, d += 4) {
            storePixels4(d, Write::apply(loadPixels4(d), lanes.colours(texture)));
            lanes.advance();
        }
        u = lanes.firstU();
        v = lanes.firstV();
        dark = lanes.firstDark();
    }
#endif
    for (; count > 0; --count, ++d) {
        const uint32_t k = static_cast<uint32_t>(dark >> 16);
        // Subtracting k from every colour byte at once is max(channel - k, 0) per channel.
        const uint32_t colour = subSaturated(texelAt(texture, u, v) & 0x00FFFFFFu, k | (k << 8) | (k << 16));
        *d = Write::apply(*d, colour);
        u = wrapAdd(u, du);
        v = wrapAdd(v, dv);
        dark += dd;
    }
}

// One vertex, or an edge walker's position, or its step per row, all attributes in 16.16.
struct EdgePoint {
    fixed16 x, u, v, dark;
};

struct ShadedVertex {
    int x, y, u, v, dark;
};

EdgePoint edgeStart(const ShadedVertex& a)
{
    return {toFixed16(a.x), toFixed16(a.u), toFixed16(a.v), toFixed16(a.dark)};
}

// Per-row gradients from a to b; an edge of zero height does not move.
EdgePoint edgeStep(const ShadedVertex& a, const ShadedVertex& b)
{
    const int h = b.y - a.y;
    if (h == 0) return {0, 0, 0, 0};
    return {toFixed16(wrapSub(b.x, a.x)) / h, toFixed16(wrapSub(b.u, a.u)) / h, toFixed16(wrapSub(b.v, a.v)) / h,
            toFixed16(wrapSub(b.dark, a.dark)) / h};
}

void advance(EdgePoint& p, const EdgePoint& step)
{
    p.x = wrapAdd(p.x, step.x);
    p.u = wrapAdd(p.u, step.u);
    p.v = wrapAdd(p.v, step.v);
    p.dark = wrapAdd(p.dark, step.dark);
}

// Rows yStart .. yEnd - 1 between the two walkers; on equal x the long edge is the left end.
template <class Write>
void drawRows(uint32_t* destination, int pitch, int yStart, int yEnd, EdgePoint& longEdge, const EdgePoint& longStep,
              EdgePoint shortEdge, const EdgePoint& shortStep, const uint32_t* texture)
{
    for (int y = yStart; y < yEnd; ++y) {
        const bool shortIsLeft = shortEdge.x < longEdge.x;
        const EdgePoint& l = shortIsLeft ? shortEdge : longEdge;
        const EdgePoint& r = shortIsLeft ? longEdge : shortEdge;
        shadedSpan<Write>(destination, pitch, l.x >> 16, r.x >> 16, y, l.u >> 16, r.u >> 16, l.v >> 16, r.v >> 16,
                          l.dark, r.dark, texture);
        advance(longEdge, longStep);
        advance(shortEdge, shortStep);
    }
}

template <class Write>
void shadedTriangle(uint32_t* destination, int pitch, ShadedVertex a, ShadedVertex b, ShadedVertex c,
                    const uint32_t* texture)
{
    // Three compare-exchanges; equal y keeps the given order.
    if (a.y > b.y) std::swap(a, b);
    if (a.y > c.y) std::swap(a, c);
    if (b.y > c.y) std::swap(b, c);
    if (a.y == c.y) return;

    EdgePoint longEdge = edgeStart(a);
    const EdgePoint longStep = edgeStep(a, c);
    drawRows<Write>(destination, pitch, a.y, b.y, longEdge, longStep, edgeStart(a), edgeStep(a, b), texture);
    drawRows<Write>(destination, pitch, b.y, c.y, longEdge, longStep, edgeStart(b), edgeStep(b, c), texture);
}

} // namespace

void drawShadedSpan(uint32_t* destination, int pitch, int xa, int xb, int y, int ua, int ub, int va, int vb, int darkA,
                    int darkB, const uint32_t* texture)
{
    shadedSpan<WriteCopy>(destination, pitch, xa, xb, y, ua, ub, va, vb, darkA, darkB, texture);
}

void drawShadedSpanAdd(uint32_t* destination, int pitch, int xa, int xb, int y, int ua, int ub, int va, int vb,
                       int darkA, int darkB, const uint32_t* texture)
{
    shadedSpan<WriteAdd>(destination, pitch, xa, xb, y, ua, ub, va, vb, darkA, darkB, texture);
}

void drawShadedSpanSub(uint32_t* destination, int pitch, int xa, int xb, int y, int ua, int ub, int va, int vb,
                       int darkA, int darkB, const uint32_t* texture)
{
    shadedSpan<WriteSub>(destination, pitch, xa, xb, y, ua, ub, va, vb, darkA, darkB, texture);
}

void drawShadedTriangle(uint32_t* destination, int pitch, int x0, int y0, int x1, int y1, int x2, int y2, int u0,
                        int v0, int u1, int v1, int u2, int v2, int dark0, int dark1, int dark2,
                        const uint32_t* texture)
{
    shadedTriangle<WriteCopy>(destination, pitch, {x0, y0, u0, v0, dark0}, {x1, y1, u1, v1, dark1},
                              {x2, y2, u2, v2, dark2}, texture);
}

void drawShadedTriangleAdd(uint32_t* destination, int pitch, int x0, int y0, int x1, int y1, int x2, int y2, int u0,
                           int v0, int u1, int v1, int u2, int v2, int dark0, int dark1, int dark2,
                           const uint32_t* texture)
{
    shadedTriangle<WriteAdd>(destination, pitch, {x0, y0, u0, v0, dark0}, {x1, y1, u1, v1, dark1},
                             {x2, y2, u2, v2, dark2}, texture);
}

void drawShadedTriangleSub(uint32_t* destination, int pitch, int x0, int y0, int x1, int y1, int x2, int y2, int u0,
                           int v0, int u1, int v1, int u2, int v2, int dark0, int dark1, int dark2,
                           const uint32_t* texture)
{
    shadedTriangle<WriteSub>(destination, pitch, {x0, y0, u0, v0, dark0}, {x1, y1, u1, v1, dark1},
                             {x2, y2, u2, v2, dark2}, texture);
}
