#pragma once
// AVX2 pieces shared by the Wider span loops: eight columns a step, four for a rest of at most
// four. Everything here is for functions built with MORVANE_AVX2; the masked loads and stores
// neither read nor write a column whose lane is off.
#include "core/pixel_path.h"
#ifdef MORVANE_AVX2_PATH
#include "core/frame_buffers.h"
#include "scene3d/triangle_setup.h"

#include <immintrin.h>

constexpr int kWiderLanes = 8;
constexpr int kWiderShortLanes = 4;

// Lanes below count all ones: the columns of this step that belong to the span.
MORVANE_AVX2_INLINE __m256i liveLanes8(int count)
{
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

MORVANE_AVX2_INLINE __m128i liveLanes4(int count)
{
    return _mm_cmpgt_epi32(_mm_set1_epi32(count), _mm_setr_epi32(0, 1, 2, 3));
}

// Live lanes whose 1/z is strictly below the stored depth (false for not a number, as <).
MORVANE_AVX2_INLINE __m256i nearerLanes8(__m256 invZ, const float* z, __m256i live)
{
    const __m256 stored = _mm256_maskload_ps(z, live);
    return _mm256_and_si256(_mm256_castps_si256(_mm256_cmp_ps(invZ, stored, _CMP_LT_OQ)), live);
}

MORVANE_AVX2_INLINE __m128i nearerLanes4(__m128 invZ, const float* z, __m128i live)
{
    const __m128 stored = _mm_maskload_ps(z, live);
    return _mm_and_si128(_mm_castps_si128(_mm_cmp_ps(invZ, stored, _CMP_LT_OQ)), live);
}

// fillTriangle's rows for an AVX2 caller, so that row (a lambda marked
// MORVANE_AVX2_ALWAYS_INLINE) inlines into the loop instead of being called once a row.
template <class Row>
MORVANE_AVX2_INLINE void fillTriangleRows(uint32_t* pixels, int width, int height, const ScreenVertex v[3], Row row)
{
    int yFirst;
    int yEnd;
    if (!setUpTriangle(v, width, height, yFirst, yEnd)) return;
    for (int y = yFirst; y < yEnd; ++y) {
        const int count = rowColumns.count[y];
        if (count == 0) continue;
        const int i = y * width + rowColumns.first[y];
        row(pixels + i, zBuffer + i, count, leftEdges[y], rightEdges[y], rowColumns.skip[y]);
    }
}
#endif
