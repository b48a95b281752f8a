#include "scene3d/span_lanes.h"
#include "scene3d/span_lanes_wider.h"
#include "scene3d/textured_span.h"

#ifdef MORVANE_WIDER_SPANS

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

// The nearer of the live columns get their texel and 1/z, each value as texturedSpanPlain
// computes it. Gathered lanes that are off read nothing; the index is row x width + column,
// inside the texture for any width.
MORVANE_AVX2_INLINE void drawNearer8(uint32_t* p, float* z, __m256 invZ, __m256 uOverZ, __m256 vOverZ, __m256i live,
                                     const TexelLanes& t)
{
    const __m256i nearer = nearerLanes8(invZ, z, live);
    // A hidden step (a third of them) skips its division and gather.
    if (_mm256_testz_si256(nearer, nearer)) return;
    const __m256 depth = _mm256_div_ps(_mm256_set1_ps(1.0f), invZ);
    const __m256 v = _mm256_mul_ps(_mm256_mul_ps(vOverZ, depth), t.heightF);
    const __m256 u = _mm256_mul_ps(_mm256_mul_ps(uOverZ, depth), t.widthF);
    // cvttps2dq gives 0x80000000 for NaN and out-of-range values, as truncateToInt does.
    const __m256i row = _mm256_and_si256(_mm256_cvttps_epi32(v), t.rowMask);
    const __m256i column = _mm256_and_si256(_mm256_cvttps_epi32(u), t.columnMask);
    const __m256i index = _mm256_add_epi32(_mm256_mullo_epi32(row, t.width), column);
    const __m256i texel = _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), t.texels, index, nearer, 4);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(p), nearer, texel);
    _mm256_maskstore_ps(z, nearer, invZ);
}

MORVANE_AVX2_INLINE void drawNearer4(uint32_t* p, float* z, __m128 invZ, __m128 uOverZ, __m128 vOverZ, __m128i live,
                                     const TexelLanes& t)
{
    const __m128i nearer = nearerLanes4(invZ, z, live);
    if (_mm_testz_si128(nearer, nearer)) return;
    const __m128 depth = _mm_div_ps(_mm_set1_ps(1.0f), invZ);
    const __m128 v = _mm_mul_ps(_mm_mul_ps(vOverZ, depth), _mm256_castps256_ps128(t.heightF));
    const __m128 u = _mm_mul_ps(_mm_mul_ps(uOverZ, depth), _mm256_castps256_ps128(t.widthF));
    const __m128i row = _mm_and_si128(_mm_cvttps_epi32(v), _mm256_castsi256_si128(t.rowMask));
    const __m128i column = _mm_and_si128(_mm_cvttps_epi32(u), _mm256_castsi256_si128(t.columnMask));
    const __m128i index = _mm_add_epi32(_mm_mullo_epi32(row, _mm256_castsi256_si128(t.width)), column);
    const __m128i texel = _mm_mask_i32gather_epi32(_mm_setzero_si128(), t.texels, index, nearer, 4);
    _mm_maskstore_epi32(reinterpret_cast<int*>(p), nearer, texel);
    _mm_maskstore_ps(z, nearer, invZ);
}

// texturedSpanPlain's row: 1/z, u/z and v/z side by side (LaneWalk), one addition per column; eight columns a step
// while more than four are left, then one step of four, so a short span walks no further than four columns.
MORVANE_AVX2_INLINE void texturedRow(uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip,
                                     const TexelLanes& t)
{
    const LaneWalk lanes = laneWalkOf(l, r, skip);
    const __m128 step = lanes.step;
    __m128 walk = lanes.start;
    for (; count > kWiderShortLanes; count -= kWiderLanes, p += kWiderLanes, z += kWiderLanes) {
        __m128 c[kWiderLanes];
        for (__m128& column : c) {
            column = walk;
            walk = _mm_add_ps(walk, step);
        }
        // Columns to lanes: columns 0-3 in the low half, 4-7 in the high half.
        const __m256 a0 = _mm256_set_m128(c[4], c[0]);
        const __m256 a1 = _mm256_set_m128(c[5], c[1]);
        const __m256 a2 = _mm256_set_m128(c[6], c[2]);
        const __m256 a3 = _mm256_set_m128(c[7], c[3]);
        const __m256 low01 = _mm256_unpacklo_ps(a0, a1);
        const __m256 low23 = _mm256_unpacklo_ps(a2, a3);
        const __m256 high01 = _mm256_unpackhi_ps(a0, a1);
        const __m256 high23 = _mm256_unpackhi_ps(a2, a3);
        drawNearer8(p, z, _mm256_shuffle_ps(low01, low23, 0x44), _mm256_shuffle_ps(low01, low23, 0xEE),
                    _mm256_shuffle_ps(high01, high23, 0x44), liveLanes8(count), t);
    }
    if (count <= 0) return;
    __m128 c0 = walk;
    __m128 c1 = walk = _mm_add_ps(walk, step);
    __m128 c2 = walk = _mm_add_ps(walk, step);
    __m128 c3 = _mm_add_ps(walk, step);
    _MM_TRANSPOSE4_PS(c0, c1, c2, c3);
    drawNearer4(p, z, c0, c1, c2, liveLanes4(count), t);
}

} // namespace

MORVANE_AVX2 void texturedSpanWider(uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip,
                                    const TexelSource& t)
{
    texturedRow(p, z, count, l, r, skip, texelLanesOf(t));
}

MORVANE_AVX2 void fillTexturedTriangleWider(uint32_t* pixels, int width, int height, const ScreenVertex v[3],
                                            const TexelSource& t)
{
    const TexelLanes lanes = texelLanesOf(t);
    fillTriangleRows(pixels, width, height, v,
                     [&lanes](uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip)
                         MORVANE_AVX2_ALWAYS_INLINE { texturedRow(p, z, count, l, r, skip, lanes); });
}

#else

void texturedSpanWider(uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip,
                       const TexelSource& t)
{
    texturedSpanFast(p, z, count, l, r, skip, t);
}

void fillTexturedTriangleWider(uint32_t* pixels, int width, int height, const ScreenVertex v[3], const TexelSource& t)
{
    fillTriangle(pixels, width, height, v,
                 [&t](uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip) {
                     texturedSpanFast(p, z, count, l, r, skip, t);
                 });
}

#endif
