/*
 * Fills one screen row of a perspective-correct textured triangle, depth-tested against a float
 * buffer holding 1/z. texturedSpanPlain walks one column at a time; texturedSpanFast advances the
 * same walk four columns per pass and does the division and texel indexing in SSE2 lanes. Builds
 * without SSE2 fall back to the plain loop.
 */
#include "scene3d/textured_span.h"

#include "core/float_to_int.h"

#include "scene3d/span_lanes.h"

// count must be at least 1, because the do-while draws a column before testing the count.
void texturedSpanPlain(uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip,
                       const TexelSource& t)
{
    SpanWalk w(l, r, skip);
    do {
        // A column is drawn only where its 1/z is below the stored value, which it then replaces.
        if (w.invZ < *z) {
            const float depth = 1.0f / w.invZ;
            // The masks wrap the indices: a mask of 255 turns column 300 into 44.
            const int row = truncateToInt(w.vOverZ * depth * t.heightF) & t.rowMask;
            const int column = truncateToInt(w.uOverZ * depth * t.widthF) & t.columnMask;
            *p = t.texels[row * t.width + column];
            *z = w.invZ;
        }
        ++p;
        ++z;
        w.step();
    } while (--count);
}

#ifdef __SSE2__

void texturedSpanFast(uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip,
                      const TexelSource& t)
{
    const LaneWalk lanes = laneWalkOf(l, r, skip);
    const __m128 step = lanes.step;
    __m128 walk = lanes.start;
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 texW = _mm_set1_ps(t.widthF);
    const __m128 texH = _mm_set1_ps(t.heightF);
    const __m128i columnMask = _mm_set1_epi32(t.columnMask);
    const __m128i rowMask = _mm_set1_epi32(t.rowMask);
    const uint32_t* texels = t.texels;
    const int texWidth = t.width;
    alignas(16) float invZ[kSpanLanes];
    alignas(16) int32_t row[kSpanLanes];
    alignas(16) int32_t column[kSpanLanes];
    for (;;) {
        const int lanes = count < kSpanLanes ? count : kSpanLanes;
        // Each walk value holds one column's [1/z, u/z, v/z, -]; the walk advances four columns
        // every pass, including the last one when fewer remain.
        __m128 c0 = walk;
        __m128 c1 = walk = _mm_add_ps(walk, step);
        __m128 c2 = walk = _mm_add_ps(walk, step);
        __m128 c3 = walk = _mm_add_ps(walk, step);
        walk = _mm_add_ps(walk, step);
        // Columns to lanes: c0 = 1/z, c1 = u/z, c2 = v/z of the four pixels.
        _MM_TRANSPOSE4_PS(c0, c1, c2, c3);
        const int nearer = nearerLanes(c0, z, lanes);
        if (nearer != 0) {
            const __m128 depth = _mm_div_ps(one, c0);
            // cvttps2dq gives 0x80000000 for NaN and out-of-range values, as truncateToInt does.
            _mm_store_si128(reinterpret_cast<__m128i*>(row),
                            _mm_and_si128(_mm_cvttps_epi32(_mm_mul_ps(_mm_mul_ps(c2, depth), texH)), rowMask));
            _mm_store_si128(reinterpret_cast<__m128i*>(column),
                            _mm_and_si128(_mm_cvttps_epi32(_mm_mul_ps(_mm_mul_ps(c1, depth), texW)), columnMask));
            // When all four lanes are nearer, texels and depths go out without per-lane tests;
            // otherwise 1/z is spilled to an array and each nearer lane among the first lanes is
            // written alone.
            if (nearer == kAllSpanLanes) {
                for (int j = 0; j < kSpanLanes; ++j) p[j] = texels[row[j] * texWidth + column[j]];
                _mm_storeu_ps(z, c0);
            } else {
                _mm_store_ps(invZ, c0);
                for (int j = 0; j < lanes; ++j) {
                    if ((nearer >> j & 1) == 0) continue;
                    p[j] = texels[row[j] * texWidth + column[j]];
                    z[j] = invZ[j];
                }
            }
        }
        count -= lanes;
        if (count == 0) return;
        p += kSpanLanes;
        z += kSpanLanes;
    }
}

#else

void texturedSpanFast(uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip,
                      const TexelSource& t)
{
    texturedSpanPlain(p, z, count, l, r, skip, t);
}

#endif
