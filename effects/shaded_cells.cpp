#include "effects/shaded_cells.h"

#include "core/pixel_path.h"
#include "effects/grid_texels.h"
#include "effects/shaded_triangles.h"

#include <cstddef>

namespace {

constexpr int kCellSide = 8;

using Triangle = void (*)(uint32_t*, int, int, int, int, int, int, int, int, int, int, int, int, int, int, int, int,
                          const uint32_t*);

// The reference: the two triangles one after the other.
void cellAsTriangles(Triangle triangle, uint32_t* destination, int pitch, int x, int y, const ShadedCorner& tl,
                     const ShadedCorner& tr, const ShadedCorner& bl, const ShadedCorner& br, const uint32_t* texture)
{
    const int x1 = x + kCellSide;
    const int y1 = y + kCellSide;
    triangle(destination, pitch, x, y, x, y1, x1, y1, tl.u, tl.v, bl.u, bl.v, br.u, br.v, tl.dark, bl.dark, br.dark,
             texture);
    triangle(destination, pitch, x, y, x1, y, x1, y1, tl.u, tl.v, tr.u, tr.v, br.u, br.v, tl.dark, tr.dark, br.dark,
             texture);
}

#ifdef __SSE2__
// Row r of the cell that starts at row: indexed, since a pointer stepped on after the last row
// of a cell at the target's foot would point past the target.
inline uint32_t* cellRow(uint32_t* row, int pitch, int r) { return row + static_cast<ptrdiff_t>(r) * pitch; }

// Row r of the cell is r pixels of the lower triangle (its left edge TL-BL, right edge the
// diagonal TL-BR) and then 8 - r of the upper one (from the diagonal to TR-BR). Each triangle's
// span walks u, v and darkening as its start plus k steps, k counted from the span's start.
// Here the upper span's start is moved r steps back, so both count k from the cell's left edge,
// and pixel k of row r takes base + k * step of the lower span where k < r, else of the upper.
// Attribute 0 is u, 1 is v, 2 the darkening.
struct CellSpans {
    alignas(16) int32_t lowerBase[3][kCellSide];
    alignas(16) int32_t lowerStep[3][kCellSide];
    alignas(16) int32_t upperBase[3][kCellSide];
    alignas(16) int32_t upperStep[3][kCellSide];
};

// Lanes 0..3 hold rows 0..3 of the cell, or 4..7.
struct RowLanes {
    __m128i top, bottom;
};

// Per lane a * b, low 32 bits.
__m128i multiplyLow(__m128i a, __m128i b)
{
    const __m128i even = _mm_mul_epu32(a, b);
    const __m128i odd = _mm_mul_epu32(_mm_srli_epi64(a, 32), _mm_srli_epi64(b, 32));
    return _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)),
                              _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)));
}

__m128i select(__m128i mask, __m128i ifSet, __m128i ifClear)
{
    return _mm_or_si128(_mm_and_si128(mask, ifSet), _mm_andnot_si128(mask, ifClear));
}

// Per lane clamp(a, 0, 255).
__m128i clampByte(__m128i a)
{
    const __m128i atLeast0 = _mm_andnot_si128(_mm_srai_epi32(a, 31), a);
    const __m128i over = _mm_cmpgt_epi32(atLeast0, _mm_set1_epi32(255));
    return select(over, _mm_set1_epi32(255), atLeast0);
}

// trunc(n / d) per lane for d in 1..8, exactly: n and d are exact in double, and the rounded
// quotient lies within |n / d| * 2^-53 < 2^-22 / d of the true one, nearer than the 1 / d that
// parts a quotient that is not whole from the next whole number.
__m128i divideExactly(__m128i n, __m128d d01, __m128d d23)
{
    const __m128i q01 = _mm_cvttpd_epi32(_mm_div_pd(_mm_cvtepi32_pd(n), d01));
    const __m128i q23 = _mm_cvttpd_epi32(_mm_div_pd(_mm_cvtepi32_pd(_mm_srli_si128(n, 8)), d23));
    return _mm_unpacklo_epi64(q01, q23);
}

// An edge from a to b walked over the cell's rows as the triangle walker does: row r at
// toFixed16(a) + r * (toFixed16(b - a) / 8), wrapping at 32 bits; then its whole part.
RowLanes edgeRows(int a, int b)
{
    const uint32_t start = static_cast<uint32_t>(toFixed16(a));
    const uint32_t step = static_cast<uint32_t>(toFixed16(wrapSub(b, a)) / kCellSide);
    const __m128i top = _mm_setr_epi32(static_cast<int>(start), static_cast<int>(start + step),
                                       static_cast<int>(start + 2 * step), static_cast<int>(start + 3 * step));
    const __m128i bottom = _mm_add_epi32(top, _mm_set1_epi32(static_cast<int>(4 * step)));
    return {_mm_srai_epi32(top, 16), _mm_srai_epi32(bottom, 16)};
}

// One attribute of both spans of every row: steps toFixed16(end - start) / length, the spans
// lower (length r) and upper (length 8 - r). Row 0's lower span is empty and never read.
void attributeSpans(CellSpans& spans, int attribute, RowLanes left, RowLanes diagonal, RowLanes right)
{
    const __m128i rowTop = _mm_setr_epi32(0, 1, 2, 3);
    const __m128i rowBottom = _mm_setr_epi32(4, 5, 6, 7);
    const __m128i lowerTop =
        divideExactly(_mm_slli_epi32(_mm_sub_epi32(diagonal.top, left.top), 16), _mm_setr_pd(1, 1), _mm_setr_pd(2, 3));
    const __m128i lowerBottom = divideExactly(_mm_slli_epi32(_mm_sub_epi32(diagonal.bottom, left.bottom), 16),
                                              _mm_setr_pd(4, 5), _mm_setr_pd(6, 7));
    const __m128i upperTop =
        divideExactly(_mm_slli_epi32(_mm_sub_epi32(right.top, diagonal.top), 16), _mm_setr_pd(8, 7), _mm_setr_pd(6, 5));
    const __m128i upperBottom = divideExactly(_mm_slli_epi32(_mm_sub_epi32(right.bottom, diagonal.bottom), 16),
                                              _mm_setr_pd(4, 3), _mm_setr_pd(2, 1));
    auto store = [](int32_t* to, __m128i top, __m128i bottom) {
        _mm_store_si128(reinterpret_cast<__m128i*>(to), top);
        _mm_store_si128(reinterpret_cast<__m128i*>(to + 4), bottom);
    };
    store(spans.lowerBase[attribute], _mm_slli_epi32(left.top, 16), _mm_slli_epi32(left.bottom, 16));
    store(spans.lowerStep[attribute], lowerTop, lowerBottom);
    store(spans.upperBase[attribute], _mm_sub_epi32(_mm_slli_epi32(diagonal.top, 16), multiplyLow(rowTop, upperTop)),
          _mm_sub_epi32(_mm_slli_epi32(diagonal.bottom, 16), multiplyLow(rowBottom, upperBottom)));
    store(spans.upperStep[attribute], upperTop, upperBottom);
}

void cellSpans(CellSpans& spans, const ShadedCorner& tl, const ShadedCorner& tr, const ShadedCorner& bl,
               const ShadedCorner& br)
{
    attributeSpans(spans, 0, edgeRows(tl.u, bl.u), edgeRows(tl.u, br.u), edgeRows(tr.u, br.u));
    attributeSpans(spans, 1, edgeRows(tl.v, bl.v), edgeRows(tl.v, br.v), edgeRows(tr.v, br.v));
    // Darkenings are held to 0..255 where the spans take them from the edges.
    auto held = [](RowLanes edge) { return RowLanes {clampByte(edge.top), clampByte(edge.bottom)}; };
    attributeSpans(spans, 2, held(edgeRows(tl.dark, bl.dark)), held(edgeRows(tl.dark, br.dark)),
                   held(edgeRows(tr.dark, br.dark)));
}

// Pixels k .. k + 3 (lanes of column) of row r, one attribute.
__m128i attributeAt(const CellSpans& spans, int attribute, int r, __m128i column, __m128i lower)
{
    const __m128i base =
        select(lower, _mm_set1_epi32(spans.lowerBase[attribute][r]), _mm_set1_epi32(spans.upperBase[attribute][r]));
    const __m128i step =
        select(lower, _mm_set1_epi32(spans.lowerStep[attribute][r]), _mm_set1_epi32(spans.upperStep[attribute][r]));
    return _mm_add_epi32(base, multiplyLow(column, step));
}

template <class Write>
void cellWide(uint32_t* row, int pitch, const CellSpans& spans, const uint32_t* texture)
{
    for (int r = 0; r < kCellSide; ++r) {
        uint32_t* const line = cellRow(row, pitch, r);
        for (int k = 0; k < kCellSide; k += 4) {
            const __m128i column = _mm_setr_epi32(k, k + 1, k + 2, k + 3);
            const __m128i lower = _mm_cmplt_epi32(column, _mm_set1_epi32(r));
            const Pixels4 colours =
                shadedTexels4(attributeAt(spans, 0, r, column, lower), attributeAt(spans, 1, r, column, lower),
                              attributeAt(spans, 2, r, column, lower), texture);
            storePixels4(line + k, Write::apply(loadPixels4(line + k), colours));
        }
    }
}

// The AVX2 form works on columns: lanes are the cell's rows, so one vector holds pixel k of
// every row, and each span's walk is an add per column. Eight columns are then turned into rows.

// An edge over the cell's rows as edgeRows walks it, whole parts.
MORVANE_AVX2 inline __m256i edgeRows8(int a, int b)
{
    const fixed16 step = toFixed16(wrapSub(b, a)) / kCellSide;
    const __m256i rows = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i edge =
        _mm256_add_epi32(_mm256_set1_epi32(toFixed16(a)), _mm256_mullo_epi32(rows, _mm256_set1_epi32(step)));
    return _mm256_srai_epi32(edge, 16);
}

// divideExactly over eight lanes.
MORVANE_AVX2 inline __m256i divideExactly8(__m256i n, __m256d d0123, __m256d d4567)
{
    const __m128i q0123 = _mm256_cvttpd_epi32(_mm256_div_pd(_mm256_cvtepi32_pd(_mm256_castsi256_si128(n)), d0123));
    const __m128i q4567 = _mm256_cvttpd_epi32(_mm256_div_pd(_mm256_cvtepi32_pd(_mm256_extracti128_si256(n, 1)), d4567));
    return _mm256_inserti128_si256(_mm256_castsi128_si256(q0123), q4567, 1);
}

// One attribute of both spans of every row, as attributeSpans makes them; each base moves one
// step a column.
struct ColumnWalk {
    __m256i lower, lowerStep, upper, upperStep;
};

MORVANE_AVX2 inline ColumnWalk columnWalk(__m256i left, __m256i diagonal, __m256i right)
{
    const __m256i rows = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i lowerStep = divideExactly8(_mm256_slli_epi32(_mm256_sub_epi32(diagonal, left), 16),
                                             _mm256_setr_pd(1, 1, 2, 3), _mm256_setr_pd(4, 5, 6, 7));
    const __m256i upperStep = divideExactly8(_mm256_slli_epi32(_mm256_sub_epi32(right, diagonal), 16),
                                             _mm256_setr_pd(8, 7, 6, 5), _mm256_setr_pd(4, 3, 2, 1));
    return {_mm256_slli_epi32(left, 16), lowerStep,
            _mm256_sub_epi32(_mm256_slli_epi32(diagonal, 16), _mm256_mullo_epi32(rows, upperStep)), upperStep};
}

// Column k of one attribute: the lower span's value in rows below k, the upper's elsewhere.
MORVANE_AVX2 inline __m256i nextColumn(ColumnWalk& walk, __m256i lower)
{
    const __m256i value = _mm256_blendv_epi8(walk.upper, walk.lower, lower);
    walk.lower = _mm256_add_epi32(walk.lower, walk.lowerStep);
    walk.upper = _mm256_add_epi32(walk.upper, walk.upperStep);
    return value;
}

MORVANE_AVX2 inline __m256i clampByte8(__m256i a)
{
    return _mm256_min_epi32(_mm256_max_epi32(a, _mm256_setzero_si256()), _mm256_set1_epi32(255));
}

// Eight vectors of eight 32-bit lanes transposed in place: lane r of vector k goes to lane k of
// vector r.
MORVANE_AVX2 inline void transpose8(__m256i v[kCellSide])
{
    __m256i t[kCellSide], u[kCellSide];
    for (int i = 0; i < kCellSide; i += 2) {
        t[i] = _mm256_unpacklo_epi32(v[i], v[i + 1]);
        t[i + 1] = _mm256_unpackhi_epi32(v[i], v[i + 1]);
    }
    for (int i = 0; i < kCellSide; i += 4) {
        u[i] = _mm256_unpacklo_epi64(t[i], t[i + 2]);
        u[i + 1] = _mm256_unpackhi_epi64(t[i], t[i + 2]);
        u[i + 2] = _mm256_unpacklo_epi64(t[i + 1], t[i + 3]);
        u[i + 3] = _mm256_unpackhi_epi64(t[i + 1], t[i + 3]);
    }
    for (int i = 0; i < 4; ++i) {
        v[i] = _mm256_permute2x128_si256(u[i], u[i + 4], 0x20);
        v[i + 4] = _mm256_permute2x128_si256(u[i], u[i + 4], 0x31);
    }
}

// The whole cell in AVX2, set-up included.
template <class Write>
MORVANE_AVX2 void cellWider(uint32_t* row, int pitch, const ShadedCorner& tl, const ShadedCorner& tr,
                            const ShadedCorner& bl, const ShadedCorner& br, const uint32_t* texture)
{
    ColumnWalk u = columnWalk(edgeRows8(tl.u, bl.u), edgeRows8(tl.u, br.u), edgeRows8(tr.u, br.u));
    ColumnWalk v = columnWalk(edgeRows8(tl.v, bl.v), edgeRows8(tl.v, br.v), edgeRows8(tr.v, br.v));
    ColumnWalk dark = columnWalk(clampByte8(edgeRows8(tl.dark, bl.dark)), clampByte8(edgeRows8(tl.dark, br.dark)),
                                 clampByte8(edgeRows8(tr.dark, br.dark)));
    const __m256i rows = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i colours[kCellSide];
    for (int k = 0; k < kCellSide; ++k) {
        const __m256i lower = _mm256_cmpgt_epi32(rows, _mm256_set1_epi32(k));
        const __m256i uk = nextColumn(u, lower);
        const __m256i vk = nextColumn(v, lower);
        colours[k] = shadedTexels8(uk, vk, nextColumn(dark, lower), texture);
    }
    transpose8(colours);
    for (int r = 0; r < kCellSide; ++r) {
        __m256i* d = reinterpret_cast<__m256i*>(cellRow(row, pitch, r));
        _mm256_storeu_si256(d, Write::apply(_mm256_loadu_si256(d), colours[r]));
    }
}
#endif

template <class Write>
void shadedCell(Triangle triangle, uint32_t* destination, int pitch, int x, int y, const ShadedCorner& tl,
                const ShadedCorner& tr, const ShadedCorner& bl, const ShadedCorner& br, const uint32_t* texture)
{
#ifdef __SSE2__
    if (widePixelPath()) {
        uint32_t* row = destination + static_cast<ptrdiff_t>(y) * pitch + x;
        if (widerPixelPath()) {
            cellWider<Write>(row, pitch, tl, tr, bl, br, texture);
        } else {
            CellSpans spans;
            cellSpans(spans, tl, tr, bl, br);
            cellWide<Write>(row, pitch, spans, texture);
        }
        return;
    }
#endif
    cellAsTriangles(triangle, destination, pitch, x, y, tl, tr, bl, br, texture);
}

} // namespace

void drawShadedCell(uint32_t* destination, int pitch, int x, int y, const ShadedCorner& tl, const ShadedCorner& tr,
                    const ShadedCorner& bl, const ShadedCorner& br, const uint32_t* texture)
{
    shadedCell<WriteCopy>(drawShadedTriangle, destination, pitch, x, y, tl, tr, bl, br, texture);
}

void drawShadedCellAdd(uint32_t* destination, int pitch, int x, int y, const ShadedCorner& tl, const ShadedCorner& tr,
                       const ShadedCorner& bl, const ShadedCorner& br, const uint32_t* texture)
{
    shadedCell<WriteAdd>(drawShadedTriangleAdd, destination, pitch, x, y, tl, tr, bl, br, texture);
}

void drawShadedCellSub(uint32_t* destination, int pitch, int x, int y, const ShadedCorner& tl, const ShadedCorner& tr,
                       const ShadedCorner& bl, const ShadedCorner& br, const uint32_t* texture)
{
    shadedCell<WriteSub>(drawShadedTriangleSub, destination, pitch, x, y, tl, tr, bl, br, texture);
}
