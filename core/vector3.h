#pragma once
#include "core/vector2.h"

// A 3-D point, direction or set of angles in single precision. The default constructor
// and the one from a Vector2 leave the unset fields to the caller.
class Vector3 : public Vector2 {
public:
    float z;

    Vector3() = default;
    Vector3(float x, float y, float z) : Vector2(x, y), z(z) {}
    Vector3(const Vector3& v) = default;
    explicit Vector3(const Vector2& v) : Vector2(v) {}
    // The fourth value is accepted and dropped.
    Vector3(float x, float y, float z, float) : Vector2(x, y), z(z) {}
    Vector3& operator=(const Vector3& v) = default;

    void set(float v) { x = y = z = v; }
    void set(float nx, float ny, float nz)
    {
        x = nx;
        y = ny;
        z = nz;
    }

    void operator+=(Vector3 v)
    {
        x += v.x;
        y += v.y;
        z += v.z;
    }
    Vector3 operator+(Vector3 v) const { return Vector3(x + v.x, y + v.y, z + v.z); }
    Vector3 operator-(Vector3 v) const { return Vector3(x - v.x, y - v.y, z - v.z); }
    Vector3 operator*(float s) const { return Vector3(x * s, y * s, z * s); }

    float dot(const Vector3& v) const { return x * v.x + y * v.y + z * v.z; }
    Vector3 cross(Vector3 v) const { return Vector3(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x); }
    void setCross(Vector3 a, Vector3 b) { *this = a.cross(b); }

    float lengthSquared() const { return x * x + y * y + z * z; }
    float length() const;
    // No guard against length 0: the fields become not-a-number.
    void normalize();
    void negate()
    {
        x = -x;
        y = -y;
        z = -z;
    }
    void lerp(Vector3 target, float f) { *this = *this + (target - *this) * f; }

    // rotateX turns like Matrix::setRotationX; rotateY and rotateZ turn the other way.
    void rotateX(float radians);
    void rotateY(float radians);
    void rotateZ(float radians);

    // Screen position of a camera-space point: focal length 256, centre (256, 192), y up.
    Vector2 project() const;
};

// Unit normal of (p2 - p1) x (p2 - p3): (0,0,0), (1,0,0), (0,1,0) face -z.
Vector3 triangleNormal(const Vector3& p1, const Vector3& p2, const Vector3& p3);
