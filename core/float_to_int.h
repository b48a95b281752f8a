#pragma once
#include <cstdint>

// Truncation toward zero; NaN and values outside int give INT32_MIN, as the x86
// conversion instruction does, instead of undefined behaviour.
inline int truncateToInt(float v)
{
    if (v >= -2147483648.0f && v < 2147483648.0f) return static_cast<int>(v);
    return INT32_MIN;
}
