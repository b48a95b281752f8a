#include "scene3d/span_lanes.h"
#include "scene3d/span_lanes_wider.h"
#include "scene3d/textured_span.h"

#ifdef MORVANE_AVX2_PATH

namespace {

// A texture's values in lanes, made once per triangle.
struct TexelLanes {
    __m256 widthF;
    __m256 heightF;
    __m256i columnMask;
    __m256i rowMask;
    __m256i width;
    const int* texels;
};

MORVANE_AVX2_INLINE TexelLanes texelLanesOf(const TexelSource& t)
{
    return {_mm256_set1_ps(t.widthF),     _mm256_set1_ps(t.heightF),  _mm256_set1_epi32(t.columnMask),
            _mm256_set1_epi32(t.rowMask), _mm256_set1_epi32(t.width), reinterpret_cast<const int*>(t.texels)};
}

// The texels at four indices, each inside the texture (the masks see to it), so every lane is
// read, drawn or not: plain loads, two indices a move out of the register, beat a gather here.
MORVANE_AVX2_INLINE __m128i texelsAt(const int* texels, __m128i index)
{
    const uint64_t low = static_cast<uint64_t>(_mm_cvtsi128_si64(index));
    const uint64_t high = static_cast<uint64_t>(_mm_extract_epi64(index, 1));
    __m128i texel = _mm_cvtsi32_si128(texels[static_cast<uint32_t>(low)]);
    texel = _mm_insert_epi32(texel, texels[low >> 32], 1);
    texel = _mm_insert_epi32(texel, texels[static_cast<uint32_t>(high)], 2);
    return _mm_insert_epi32(texel, texels[high >> 32], 3);
}

// The texels of eight columns, each value as texturedSpanPlain computes it; the index is
// row x width + column, inside the texture for any width.
MORVANE_AVX2_INLINE __m256i texelsOf8(__m256 invZ, __m256 uOverZ, __m256 vOverZ, const TexelLanes& t)
{
    const __m256 depth = _mm256_div_ps(_mm256_set1_ps(1.0f), invZ);
    const __m256 v = _mm256_mul_ps(_mm256_mul_ps(vOverZ, depth), t.heightF);
    const __m256 u = _mm256_mul_ps(_mm256_mul_ps(uOverZ, depth), t.widthF);
    // cvttps2dq gives 0x80000000 for NaN and out-of-range values, as truncateToInt does.
    const __m256i row = _mm256_and_si256(_mm256_cvttps_epi32(v), t.rowMask);
    const __m256i column = _mm256_and_si256(_mm256_cvttps_epi32(u), t.columnMask);
    const __m256i index = _mm256_add_epi32(_mm256_mullo_epi32(row, t.width), column);
    return _mm256_set_m128i(texelsAt(t.texels, _mm256_extracti128_si256(index, 1)),
                            texelsAt(t.texels, _mm256_castsi256_si128(index)));
}

// The nearer of the live columns get their texel and 1/z.
MORVANE_AVX2_INLINE void drawNearer8(uint32_t* p, float* z, __m256 invZ, __m256 uOverZ, __m256 vOverZ, __m256i live,
                                     const TexelLanes& t)
{
    const __m256i nearer = nearerLanes8(invZ, z, live);
    // A hidden step (a third of them) skips its division and texel loads.
    if (_mm256_testz_si256(nearer, nearer)) return;
    const __m256i texel = texelsOf8(invZ, uOverZ, vOverZ, t);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(p), nearer, texel);
    _mm256_maskstore_ps(z, nearer, invZ);
}

// One row to draw: its first column and count, and its walk.
struct RowWalk {
    uint32_t* p;
    float* z;
    int count;
    LaneWalk walk;
};

MORVANE_AVX2_INLINE RowWalk rowWalkOf(const TexturedRow& row)
{
    return {row.p, row.z, row.count, laneWalkOf(*row.l, *row.r, row.skip)};
}

// Four registers of [1/z, u/z, v/z, -] per half to 1/z, u/z and v/z in lanes.
MORVANE_AVX2_INLINE void columnsToLanes(const __m256* c, __m256& invZ, __m256& uOverZ, __m256& vOverZ)
{
    const __m256 low01 = _mm256_unpacklo_ps(c[0], c[1]);
    const __m256 low23 = _mm256_unpacklo_ps(c[2], c[3]);
    const __m256 high01 = _mm256_unpackhi_ps(c[0], c[1]);
    const __m256 high23 = _mm256_unpackhi_ps(c[2], c[3]);
    invZ = _mm256_shuffle_ps(low01, low23, 0x44);
    uOverZ = _mm256_shuffle_ps(low01, low23, 0xEE);
    vOverZ = _mm256_shuffle_ps(high01, high23, 0x44);
}

// drawNearer8 for the rests of two rows, up to four columns each: a's in the low half, b's in the
// high.
MORVANE_AVX2_INLINE void drawNearerPair4(const RowWalk& a, const RowWalk& b, __m256 invZ, __m256 uOverZ, __m256 vOverZ,
                                         const TexelLanes& t)
{
    const __m128i liveA = liveLanes4(a.count);
    const __m128i liveB = liveLanes4(b.count);
    const __m256 stored = _mm256_set_m128(_mm_maskload_ps(b.z, liveB), _mm_maskload_ps(a.z, liveA));
    const __m256i nearer =
        _mm256_and_si256(_mm256_castps_si256(_mm256_cmp_ps(invZ, stored, _CMP_LT_OQ)), _mm256_set_m128i(liveB, liveA));
    if (_mm256_testz_si256(nearer, nearer)) return;
    const __m256i texel = texelsOf8(invZ, uOverZ, vOverZ, t);
    _mm_maskstore_epi32(reinterpret_cast<int*>(a.p), _mm256_castsi256_si128(nearer), _mm256_castsi256_si128(texel));
    _mm_maskstore_ps(a.z, _mm256_castsi256_si128(nearer), _mm256_castps256_ps128(invZ));
    _mm_maskstore_epi32(reinterpret_cast<int*>(b.p), _mm256_extracti128_si256(nearer, 1),
                        _mm256_extracti128_si256(texel, 1));
    _mm_maskstore_ps(b.z, _mm256_extracti128_si256(nearer, 1), _mm256_extractf128_ps(invZ, 1));
}

// Past a step of eight columns. A row that ends within it keeps its pointers there, so none
// points past its end, and its lanes, all off from then on, reach no further than that step.
MORVANE_AVX2_INLINE void stepRow(RowWalk& row)
{
    const int columns = row.count > kWiderLanes ? kWiderLanes : 0;
    row.p += columns;
    row.z += columns;
    row.count -= kWiderLanes;
}

// Two rows of texturedSpanPlain at once: their walks side by side in one register (a in the low
// half, b in the high), one addition per column, so each row's values come from its own chain
// while the rows share the additions and the loop. Eight columns a step while either row has
// more than four left, then one step of four, so a short row walks no further than four
// columns. A row that has ended has no live lane and writes nothing.
MORVANE_AVX2_INLINE void texturedRowPair(RowWalk a, RowWalk b, const TexelLanes& t)
{
    __m256 walk = _mm256_set_m128(b.walk.start, a.walk.start);
    const __m256 step = _mm256_set_m128(b.walk.step, a.walk.step);
    for (; a.count > kWiderShortLanes || b.count > kWiderShortLanes; stepRow(a), stepRow(b)) {
        __m256 c[kWiderLanes];
        for (__m256& column : c) {
            column = walk;
            walk = _mm256_add_ps(walk, step);
        }
        // Per row, columns 0-3 in the low half and 4-7 in the high half.
        __m256 rowA[kWiderShortLanes];
        __m256 rowB[kWiderShortLanes];
        for (int k = 0; k < kWiderShortLanes; ++k) {
            rowA[k] = _mm256_permute2f128_ps(c[k], c[k + kWiderShortLanes], 0x20);
            rowB[k] = _mm256_permute2f128_ps(c[k], c[k + kWiderShortLanes], 0x31);
        }
        __m256 invZ;
        __m256 uOverZ;
        __m256 vOverZ;
        columnsToLanes(rowA, invZ, uOverZ, vOverZ);
        drawNearer8(a.p, a.z, invZ, uOverZ, vOverZ, liveLanes8(a.count), t);
        columnsToLanes(rowB, invZ, uOverZ, vOverZ);
        drawNearer8(b.p, b.z, invZ, uOverZ, vOverZ, liveLanes8(b.count), t);
    }
    if (a.count <= 0 && b.count <= 0) return;
    __m256 c[kWiderShortLanes];
    for (__m256& column : c) {
        column = walk;
        walk = _mm256_add_ps(walk, step);
    }
    // Row a's four columns in the low halves, row b's in the high: one division and one texel
    // step for both rows' rests.
    __m256 invZ;
    __m256 uOverZ;
    __m256 vOverZ;
    columnsToLanes(c, invZ, uOverZ, vOverZ);
    drawNearerPair4(a, b, invZ, uOverZ, vOverZ, t);
}

// A row that draws nothing, to go beside a row left without a partner.
MORVANE_AVX2_INLINE RowWalk noRowBeside(const RowWalk& row) { return {row.p, row.z, 0, row.walk}; }

} // namespace

MORVANE_AVX2 void texturedSpanWider(uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip,
                                    const TexelSource& t)
{
    const RowWalk row = rowWalkOf({p, z, count, &l, &r, skip});
    texturedRowPair(row, noRowBeside(row), texelLanesOf(t));
}

MORVANE_AVX2 void texturedSpanPairWider(const TexturedRow& a, const TexturedRow& b, const TexelSource& t)
{
    texturedRowPair(rowWalkOf(a), rowWalkOf(b), texelLanesOf(t));
}

MORVANE_AVX2 void fillTexturedTriangleWider(uint32_t* pixels, int width, int height, const ScreenVertex v[3],
                                            const TexelSource& t)
{
    const TexelLanes lanes = texelLanesOf(t);
    RowWalk waiting {};
    bool isWaiting = false;
    fillTriangleRows(pixels, width, height, v,
                     [&](uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip)
                         MORVANE_AVX2_ALWAYS_INLINE {
                             const RowWalk row = rowWalkOf({p, z, count, &l, &r, skip});
                             if (isWaiting) texturedRowPair(waiting, row, lanes);
                             waiting = row;
                             isWaiting = !isWaiting;
                         });
    if (isWaiting) texturedRowPair(waiting, noRowBeside(waiting), lanes);
}

#else

void texturedSpanWider(uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip,
                       const TexelSource& t)
{
    texturedSpanFast(p, z, count, l, r, skip, t);
}

void texturedSpanPairWider(const TexturedRow& a, const TexturedRow& b, const TexelSource& t)
{
    if (a.count > 0) texturedSpanFast(a.p, a.z, a.count, *a.l, *a.r, a.skip, t);
    if (b.count > 0) texturedSpanFast(b.p, b.z, b.count, *b.l, *b.r, b.skip, t);
}

void fillTexturedTriangleWider(uint32_t* pixels, int width, int height, const ScreenVertex v[3], const TexelSource& t)
{
    fillTriangle(pixels, width, height, v,
                 [&t](uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip) {
                     texturedSpanFast(p, z, count, l, r, skip, t);
                 });
}

#endif
