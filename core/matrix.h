#pragma once
#include "core/vector3.h"

// 4 x 4 floats stored row by row, element (r, c) at m[4r + c], for row vectors:
// a point is (x, y, z, 1) times the matrix, the translation sits in m[12..14],
// and A x B applies A first, then B. Angles in radians unless named otherwise.
class Matrix {
public:
    float m[16];

    Matrix() { setIdentity(); }

    void setIdentity();
    void set(float m0, float m1, float m2, float m3, float m4, float m5, float m6, float m7, float m8, float m9,
             float m10, float m11, float m12, float m13, float m14, float m15);
    void copyFrom(const float* values);

    void setTranslation(Vector3 t);
    void setScale(Vector3 s);
    void setRotationX(float radians);
    void setRotationY(float radians);
    void setRotationZ(float radians);
    // Turns about x, then y, then z.
    void setRotationEuler(Vector3 angles);

    // this = this x other; other may be this matrix.
    void multiply(Matrix other);
    void multiply(const Matrix* other);
    Matrix product(Matrix other) const;

    // The fourth column is ignored: no division.
    Vector3 transformPoint(Vector3 p) const;
    Vector3 transformVector(Vector3 v) const;
    // m[12..14] = v times the upper 3 x 3 part; nothing else changes.
    void setTranslationRotated(const Vector3& v);

    // Axes into the columns, the negated origin into the translation row unrotated.
    void setFromAxes(Vector3 x1, Vector3 x2, Vector3 x3, Vector3 origin);
    // View matrix looking along -z from eye; roll in degrees about the view axis.
    void lookAt(Vector3 eye, Vector3 target, Vector3 up, float roll);

    void setPerspective(float near, float far, float aspect, float angleX, float angleY);
    void setPerspective(float scaleX, float scaleY, float near, float far);
};
