/*
 * Provides length, normalisation, axis rotations and perspective projection for 3-D vectors; each
 * rotation turns two fields using one cosine and sine pair.
 */
#include "core/vector3.h"

#include "core/trig.h"

float Vector3::length() const { return sqrtSingle(lengthSquared()); }

void Vector3::normalize()
{
    const float inverse = 1.0f / length();
    x *= inverse;
    y *= inverse;
    z *= inverse;
}

void Vector3::rotateX(float radians)
{
    const float c = cosSingle(radians);
    const float s = sinSingle(radians);
    // The new y is held aside so that z is computed from the old y.
    const float ny = y * c - z * s;
    z = y * s + z * c;
    y = ny;
}

void Vector3::rotateY(float radians)
{
    const float c = cosSingle(radians);
    const float s = sinSingle(radians);
    const float nx = x * c - z * s;
    z = x * s + z * c;
    x = nx;
}

void Vector3::rotateZ(float radians)
{
    const float c = cosSingle(radians);
    const float s = sinSingle(radians);
    const float nx = x * c + y * s;
    y = y * c - x * s;
    x = nx;
}

Vector2 Vector3::project() const
{
    // The reciprocal is rounded to single precision before widening; for example, z = 2 gives 0.5,
    // so x = 1 lands at column 256 + 256 * 0.5 = 384.
    const double iz = static_cast<float>(1.0 / static_cast<double>(z));
    // Products in double, each coordinate rounded once to single precision.
    return Vector2(static_cast<float>(256.0 + static_cast<double>(x) * 256.0 * iz),
                   static_cast<float>(192.0 - static_cast<double>(y) * 256.0 * iz));
}

Vector3 triangleNormal(const Vector3& p1, const Vector3& p2, const Vector3& p3)
{
    Vector3 n = (p2 - p1).cross(p2 - p3);
    n.normalize();
    return n;
}
