#pragma once

// A 2-D point or direction in single precision. The default constructor leaves both
// fields unset: vertex and key arrays are filled before they are read.
class Vector2 {
public:
    float x;
    float y;

    Vector2() = default;
    Vector2(float x, float y) : x(x), y(y) {}
    Vector2(const Vector2& v) = default;
    Vector2& operator=(const Vector2& v) = default;

    void set(float nx, float ny)
    {
        x = nx;
        y = ny;
    }

    Vector2 operator+(Vector2 v) const { return Vector2(x + v.x, y + v.y); }
    Vector2 operator-(Vector2 v) const { return Vector2(x - v.x, y - v.y); }
    Vector2 operator*(float s) const { return Vector2(x * s, y * s); }

    void lerp(Vector2 target, float f)
    {
        x = x + (target.x - x) * f;
        y = y + (target.y - y) * f;
    }

    float lengthSquared() const { return x * x + y * y; }
    float length() const;
    // No guard against length 0: the fields become not-a-number.
    void normalize();
    float cross(Vector2 v) const { return x * v.y - y * v.x; }
};
