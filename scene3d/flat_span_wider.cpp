/*
 * Builds the AVX2 flat row: flatRow walks 1/z by one addition per column, as flatSpanPlain does,
 * and writes colour and depth through masked stores. flatSpanWider runs one row through it, and
 * fillFlatTriangleWider gives fillTriangleRows an inlined lambda so the whole triangle stays in
 * AVX2 code. Without MORVANE_AVX2_PATH both use flatSpanFast.
 */
#include "scene3d/flat_span.h"
#include "scene3d/span_lanes_wider.h"
#include "scene3d/triangle_setup.h"

#ifdef MORVANE_AVX2_PATH

namespace {

// flatSpanPlain's row: 1/z one addition per column, eight columns a step while more than four
// are left, then one step of four.
MORVANE_AVX2_INLINE void flatRow(uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip,
                                 __m256i colour)
{
    const float invZStep = invZStepOf(l, r);
    float invZ = invZStartOf(l, invZStep, skip);
    // Count 12: one eight-wide step leaves 4 for the four-wide step. Count 13 leaves 5, which a
    // second, masked eight-wide step finishes and returns from.
    for (; count > kWiderShortLanes; count -= kWiderLanes, p += kWiderLanes, z += kWiderLanes) {
        float column[kWiderLanes];
        // Chained additions, not invZStep times the column, keep each depth equal to the plain
        // loop's.
        for (float& c : column) {
            c = invZ;
            invZ += invZStep;
        }
        const __m256 depths =
            _mm256_setr_ps(column[0], column[1], column[2], column[3], column[4], column[5], column[6], column[7]);
        // nearer is the mask of both stores, so a column's colour and depth are written together
        // or not at all.
        const __m256i nearer = nearerLanes8(depths, z, liveLanes8(count));
        _mm256_maskstore_epi32(reinterpret_cast<int*>(p), nearer, colour);
        _mm256_maskstore_ps(z, nearer, depths);
        // Ended within this step: stepping on would point past the row.
        if (count <= kWiderLanes) return;
    }
    // Only a starting count of zero or less reaches here with nothing left.
    if (count <= 0) return;
    const float i1 = invZ + invZStep;
    const float i2 = i1 + invZStep;
    const __m128 depths = _mm_setr_ps(invZ, i1, i2, i2 + invZStep);
    const __m128i nearer = nearerLanes4(depths, z, liveLanes4(count));
    // The low half of the broadcast colour is four copies of it.
    _mm_maskstore_epi32(reinterpret_cast<int*>(p), nearer, _mm256_castsi256_si128(colour));
    _mm_maskstore_ps(z, nearer, depths);
}

} // namespace

MORVANE_AVX2 void flatSpanWider(uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip,
                                uint32_t colour)
{
    flatRow(p, z, count, l, r, skip, _mm256_set1_epi32(static_cast<int>(colour)));
}

MORVANE_AVX2 void fillFlatTriangleWider(uint32_t* pixels, int width, int height, const ScreenVertex v[3],
                                        uint32_t colour)
{
    // Broadcast once per triangle, not once per row.
    const __m256i lanes = _mm256_set1_epi32(static_cast<int>(colour));
    fillTriangleRows(pixels, width, height, v,
                     [lanes](uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip)
                         MORVANE_AVX2_ALWAYS_INLINE { flatRow(p, z, count, l, r, skip, lanes); });
}

#else

void flatSpanWider(uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip, uint32_t colour)
{
    flatSpanFast(p, z, count, l, r, skip, colour);
}

void fillFlatTriangleWider(uint32_t* pixels, int width, int height, const ScreenVertex v[3], uint32_t colour)
{
    fillTriangle(pixels, width, height, v,
                 [colour](uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip) {
                     flatSpanFast(p, z, count, l, r, skip, colour);
                 });
}

#endif
