#pragma once
// SSE2 pieces shared by the fast span loops: four columns per step.
#ifdef __SSE2__
#include "scene3d/rasterisers.h"

#include <emmintrin.h>

constexpr int kSpanLanes = 4;

// Two floats into the low lanes, through the unaligned 64-bit load.
inline __m128 loadFloatPair(const float* z)
{
    return _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(z)));
}

// Depths of the first lanes columns, read without going past them; the other lanes are
// never drawn. Whole loads only: assembling the lanes through memory would stall.
inline __m128 loadDepths(const float* z, int lanes)
{
    switch (lanes) {
    case 1: return _mm_load_ss(z);
    case 2: return loadFloatPair(z);
    case 3: return _mm_movelh_ps(loadFloatPair(z), _mm_load_ss(z + 2));
    default: return _mm_loadu_ps(z);
    }
}

// Lanes of the first lanes columns whose 1/z is strictly below the stored depth.
inline int nearerLanes(__m128 invZ, const float* z, int lanes)
{
    return _mm_movemask_ps(_mm_cmplt_ps(invZ, loadDepths(z, lanes))) & ((1 << lanes) - 1);
}

constexpr int kAllSpanLanes = (1 << kSpanLanes) - 1;

// 1/z, u/z and v/z of a row side by side (the fourth lane unused): each lane-wise operation is
// the scalar one of SpanWalk.
struct LaneWalk {
    // The values at the row's first drawn column.
    __m128 start;
    // Added once per column.
    __m128 step;
};

inline LaneWalk laneWalkOf(const EdgeEntry& l, const EdgeEntry& r, int skip)
{
    const __m128 left = _mm_setr_ps(l.invZ, l.uOverZ, l.vOverZ, 0.0f);
    const __m128 right = _mm_setr_ps(r.invZ, r.uOverZ, r.vOverZ, 0.0f);
    const __m128 step = _mm_div_ps(_mm_sub_ps(right, left), _mm_set1_ps(r.x - l.x));
    if (skip <= 0) return {left, step};
    return {_mm_add_ps(left, _mm_mul_ps(step, _mm_set1_ps(static_cast<float>(skip)))), step};
}
#endif
