#include "scene3d/textured_span.h"

#include "core/float_to_int.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

void texturedSpanPlain(uint32_t* p, float* z, int count, SpanWalk w, const TexelSource& t)
{
    do {
        if (w.invZ < *z) {
            const float depth = 1.0f / w.invZ;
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

namespace {

constexpr int kLanes = 4;

} // namespace

void texturedSpanFast(uint32_t* p, float* z, int count, SpanWalk w, const TexelSource& t)
{
    // 1/z, u/z and v/z side by side: one lane-wise add steps all three exactly as the
    // three scalar adds do.
    __m128 walk = _mm_setr_ps(w.invZ, w.uOverZ, w.vOverZ, 0.0f);
    const __m128 step = _mm_setr_ps(w.invZStep, w.uStep, w.vStep, 0.0f);
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 texW = _mm_set1_ps(t.widthF);
    const __m128 texH = _mm_set1_ps(t.heightF);
    const __m128i columnMask = _mm_set1_epi32(t.columnMask);
    const __m128i rowMask = _mm_set1_epi32(t.rowMask);
    alignas(16) float invZ[kLanes];
    alignas(16) int32_t row[kLanes];
    alignas(16) int32_t column[kLanes];
    for (; count >= kLanes; count -= kLanes, p += kLanes, z += kLanes) {
        __m128 c0 = walk;
        __m128 c1 = walk = _mm_add_ps(walk, step);
        __m128 c2 = walk = _mm_add_ps(walk, step);
        __m128 c3 = walk = _mm_add_ps(walk, step);
        walk = _mm_add_ps(walk, step);
        // Columns to lanes: c0 = 1/z, c1 = u/z, c2 = v/z of the four pixels.
        _MM_TRANSPOSE4_PS(c0, c1, c2, c3);
        const int nearer = _mm_movemask_ps(_mm_cmplt_ps(c0, _mm_loadu_ps(z)));
        if (nearer == 0) continue;
        const __m128 depth = _mm_div_ps(one, c0);
        // cvttps2dq gives 0x80000000 for NaN and out-of-range values, as truncateToInt does.
        _mm_store_si128(reinterpret_cast<__m128i*>(row),
                        _mm_and_si128(_mm_cvttps_epi32(_mm_mul_ps(_mm_mul_ps(c2, depth), texH)), rowMask));
        _mm_store_si128(reinterpret_cast<__m128i*>(column),
                        _mm_and_si128(_mm_cvttps_epi32(_mm_mul_ps(_mm_mul_ps(c1, depth), texW)), columnMask));
        _mm_store_ps(invZ, c0);
        for (int j = 0; j < kLanes; ++j) {
            if ((nearer >> j & 1) == 0) continue;
            p[j] = t.texels[row[j] * t.width + column[j]];
            z[j] = invZ[j];
        }
    }
    if (count == 0) return;
    alignas(16) float rest[kLanes];
    _mm_store_ps(rest, walk);
    w.invZ = rest[0];
    w.uOverZ = rest[1];
    w.vOverZ = rest[2];
    texturedSpanPlain(p, z, count, w, t);
}

#else

void texturedSpanFast(uint32_t* p, float* z, int count, SpanWalk w, const TexelSource& t)
{
    texturedSpanPlain(p, z, count, w, t);
}

#endif
