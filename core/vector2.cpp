/*
 * Computes length and normalisation for 2-D vectors through the double-precision square root.
 */
#include "core/vector2.h"

#include "core/trig.h"

float Vector2::length() const { return sqrtSingle(lengthSquared()); }

void Vector2::normalize()
{
    const float inverse = 1.0f / length();
    x *= inverse;
    y *= inverse;
}
