/*
 * Saturating per-byte add and subtract that write the result back through the pointer, plus floor,
 * fraction and absolute-value helpers; fracOf(-1.25) is 0.75.
 */
#include "core/pixel_ops.h"
#include "scene3d/lines.h"

#include <cmath>

uint32_t* subSaturatePixel(uint32_t* pixel, uint32_t colour)
{
    *pixel = subSaturated(*pixel, colour);
    return pixel;
}

uint32_t* addSaturatePixel(uint32_t* pixel, uint32_t colour)
{
    *pixel = addSaturated(*pixel, colour);
    return pixel;
}

float floorOf(float t) { return std::floor(t); }
float fracOf(float t) { return t - std::floor(t); }
float oneMinusFracOf(float t) { return 1.0f - (t - std::floor(t)); }
float absOf(float t) { return std::fabs(t); }
