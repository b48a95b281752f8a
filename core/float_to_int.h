#pragma once
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// Truncation toward zero; NaN and values outside int give INT32_MIN, as the x86
// conversion instruction does, instead of undefined behaviour. Where SSE2 is there, the
// instruction itself gives exactly that, without the range checks.
inline int truncateToInt(float v)
{
#ifdef __SSE2__
    return _mm_cvttss_si32(_mm_set_ss(v));
#else
    if (v >= -2147483648.0f && v < 2147483648.0f) return static_cast<int>(v);
    return INT32_MIN;
#endif
}
