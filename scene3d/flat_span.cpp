/*
 * Draws one row of the depth-tested flat fill: a column takes the colour and its 1/z only where
 * that 1/z is below the stored one. Both paths reach each column's 1/z by the same chain of float
 * additions, so they leave identical pixels and depths.
 */
#include "scene3d/flat_span.h"

#include "scene3d/span_lanes.h"

void fillNearer(uint32_t* p, float* z, int count, float invZ, float invZStep, uint32_t colour)
{
    // The body runs before the first test, so count must be at least 1.
    do {
        // Strictly below: on a tie the pixel already drawn stays.
        if (invZ < *z) {
            *p = colour;
            *z = invZ;
        }
        ++p;
        ++z;
        invZ += invZStep;
    } while (--count);
}

void flatSpanPlain(uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip, uint32_t colour)
{
    const float invZStep = invZStepOf(l, r);
    fillNearer(p, z, count, invZStartOf(l, invZStep, skip), invZStep, colour);
}

#ifdef __SSE2__

void flatSpanFast(uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip, uint32_t colour)
{
    const float invZStep = invZStepOf(l, r);
    float invZ = invZStartOf(l, invZStep, skip);
    const __m128i fill = _mm_set1_epi32(static_cast<int>(colour));
    alignas(16) float lane[kSpanLanes];
    for (;;) {
        // Below four only on the last step; the scalar writes below stop at it.
        const int lanes = count < kSpanLanes ? count : kSpanLanes;
        // One column per addition, as the plain loop walks; the lanes are put together in
        // registers, since four narrow stores read back as one would stall.
        const float i0 = invZ;
        const float i1 = i0 + invZStep;
        const float i2 = i1 + invZStep;
        const float i3 = i2 + invZStep;
        invZ = i3 + invZStep;
        const __m128 depths = _mm_setr_ps(i0, i1, i2, i3);
        const int nearer = nearerLanes(depths, z, lanes);
        if (nearer == kAllSpanLanes) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p), fill);
            _mm_storeu_ps(z, depths);
        } else if (nearer != 0) {
            // Only some lanes are nearer: the depths go through the aligned buffer, and only set
            // bits below lanes are written.
            _mm_store_ps(lane, depths);
            for (int j = 0; j < lanes; ++j) {
                if ((nearer >> j & 1) == 0) continue;
                p[j] = colour;
                z[j] = lane[j];
            }
        }
        count -= lanes;
        // Returning before the step keeps p and z from moving past the span.
        if (count == 0) return;
        p += kSpanLanes;
        z += kSpanLanes;
    }
}

#else

void flatSpanFast(uint32_t* p, float* z, int count, const EdgeEntry& l, const EdgeEntry& r, int skip, uint32_t colour)
{
    flatSpanPlain(p, z, count, l, r, skip, colour);
}

#endif
