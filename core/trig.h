#pragma once
#include <cmath>

// Trigonometry and roots of the math types: computed in double from the float
// argument, rounded back to float before use.
inline float sinSingle(float a) { return static_cast<float>(std::sin(static_cast<double>(a))); }
inline float cosSingle(float a) { return static_cast<float>(std::cos(static_cast<double>(a))); }
inline float tanSingle(float a) { return static_cast<float>(std::tan(static_cast<double>(a))); }
inline float sqrtSingle(float a) { return static_cast<float>(std::sqrt(static_cast<double>(a))); }
