#pragma once
#include "core/matrix.h"
#include "core/vector3.h"

// A rotation quaternion (x, y, z) + w; kept for completeness, the production does not use it.
class Quaternion : public Vector3 {
public:
    float w;

    Quaternion(float x, float y, float z, float w) : Vector3(x, y, z), w(w) {}

    float lengthSquared() const { return x * x + y * y + z * z + w * w; }
    float length() const;
    void normalize();

    Quaternion operator+(const Quaternion& q) const { return Quaternion(x + q.x, y + q.y, z + q.z, w + q.w); }
    Quaternion operator-(const Quaternion& q) const { return Quaternion(x - q.x, y - q.y, z - q.z, w - q.w); }
    // Hamilton product this q.
    Quaternion operator*(const Quaternion& q) const;
    Quaternion scale(float s) const { return Quaternion(x * s, y * s, z * s, w * s); }
    float dot(const Quaternion& q) const { return x * q.x + y * q.y + z * q.z + w * q.w; }

    void setFromAxisAngle(float angle, const Vector3& axis);
    Matrix toMatrix() const;
    Quaternion conjugate() const { return Quaternion(-x, -y, -z, w); }
};
