/*
 * Quaternion arithmetic over the x, y and z inherited from Vector3, plus w. It provides length
 * through sqrtSingle, in-place normalization, the Hamilton product, axis-angle setup and
 * conversion to a rotation matrix through Matrix::set.
 */
#include "core/quaternion.h"

#include "core/trig.h"

float Quaternion::length() const { return sqrtSingle(lengthSquared()); }

void Quaternion::normalize()
{
    const float inverse = 1.0f / length();
    x *= inverse;
    y *= inverse;
    z *= inverse;
    w *= inverse;
}

Quaternion Quaternion::operator*(const Quaternion& q) const
{
    return Quaternion(w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                      w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z);
}

void Quaternion::setFromAxisAngle(float angle, const Vector3& axis)
{
    // Uses the half angle, so a unit axis gives a unit quaternion because sin² + cos² = 1. For
    // example, angle π gives w = 0 and x, y, z equal to the axis.
    const float half = angle / 2;
    const float s = sinSingle(half);
    x = axis.x * s;
    y = axis.y * s;
    z = axis.z * s;
    w = cosSingle(half);
}

Matrix Quaternion::toMatrix() const
{
    Matrix r;
    r.set(1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y), 0, 2 * (x * y - w * z),
          1 - 2 * (x * x + z * z), 2 * (y * z + w * x), 0, 2 * (x * z + w * y), 2 * (y * z - w * x),
          1 - 2 * (x * x + y * y), 0, 0, 0, 0, 1);
    return r;
}
