/*
 * Builds and combines 4 x 4 transforms for row vectors. The setters overwrite all sixteen cells,
 * and multiply folds a product back into this matrix. lookAt chains axis setup, a roll turn and a
 * rotated translation into one view matrix.
 */
#include "core/matrix.h"

#include "core/trig.h"

void Matrix::setIdentity() { set(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1); }

void Matrix::set(float m0, float m1, float m2, float m3, float m4, float m5, float m6, float m7, float m8, float m9,
                 float m10, float m11, float m12, float m13, float m14, float m15)
{
    m[0] = m0;
    m[1] = m1;
    m[2] = m2;
    m[3] = m3;
    m[4] = m4;
    m[5] = m5;
    m[6] = m6;
    m[7] = m7;
    m[8] = m8;
    m[9] = m9;
    m[10] = m10;
    m[11] = m11;
    m[12] = m12;
    m[13] = m13;
    m[14] = m14;
    m[15] = m15;
}

void Matrix::copyFrom(const float* values)
{
    for (int i = 0; i < 16; i++) m[i] = values[i];
}

void Matrix::setTranslation(Vector3 t)
{
    setIdentity();
    m[12] = t.x;
    m[13] = t.y;
    m[14] = t.z;
}

void Matrix::setScale(Vector3 s) { set(s.x, 0, 0, 0, 0, s.y, 0, 0, 0, 0, s.z, 0, 0, 0, 0, 1); }

void Matrix::setRotationX(float radians)
{
    const float c = cosSingle(radians);
    const float s = sinSingle(radians);
    set(1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 0, 0, 0, 1);
}

void Matrix::setRotationY(float radians)
{
    const float c = cosSingle(radians);
    const float s = sinSingle(radians);
    set(c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 0, 0, 0, 1);
}

void Matrix::setRotationZ(float radians)
{
    const float c = cosSingle(radians);
    const float s = sinSingle(radians);
    set(c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
}

void Matrix::setRotationEuler(Vector3 angles)
{
    Matrix turn;
    // This matrix starts as the x turn and each later turn multiplies on the right, so with row
    // vectors x applies first, then y, then z.
    setRotationX(angles.x);
    turn.setRotationY(angles.y);
    multiply(turn);
    turn.setRotationZ(angles.z);
    multiply(turn);
}

// other is a copy and product fills a separate result, so multiplying a matrix by itself reads no
// half-written cell.
void Matrix::multiply(Matrix other) { *this = product(other); }

void Matrix::multiply(const Matrix* other) { *this = product(*other); }

Matrix Matrix::product(Matrix other) const
{
    Matrix r;
    for (int i = 0; i < 4; i++) {
        const float* a = m + 4 * i;
        for (int j = 0; j < 4; j++)
            r.m[4 * i + j] = a[0] * other.m[j] + a[1] * other.m[4 + j] + a[2] * other.m[8 + j] + a[3] * other.m[12 + j];
    }
    return r;
}

Vector3 Matrix::transformPoint(Vector3 p) const
{
    return Vector3(p.x * m[0] + p.y * m[4] + p.z * m[8] + m[12], p.x * m[1] + p.y * m[5] + p.z * m[9] + m[13],
                   p.x * m[2] + p.y * m[6] + p.z * m[10] + m[14]);
}

Vector3 Matrix::transformVector(Vector3 v) const
{
    return Vector3(v.x * m[0] + v.y * m[4] + v.z * m[8], v.x * m[1] + v.y * m[5] + v.z * m[9],
                   v.x * m[2] + v.y * m[6] + v.z * m[10]);
}

void Matrix::setTranslationRotated(const Vector3& v)
{
    const Vector3 t = transformVector(v);
    m[12] = t.x;
    m[13] = t.y;
    m[14] = t.z;
}

void Matrix::setFromAxes(Vector3 x1, Vector3 x2, Vector3 x3, Vector3 origin)
{
    set(x1.x, x2.x, x3.x, 0, x1.y, x2.y, x3.y, 0, x1.z, x2.z, x3.z, 0, -origin.x, -origin.y, -origin.z, 1);
}

void Matrix::lookAt(Vector3 eye, Vector3 target, Vector3 up, float roll)
{
    Vector3 z = eye - target;
    z.normalize();
    Vector3 x = up.cross(z);
    // Y comes from the X not yet normalised.
    Vector3 y = z.cross(x);
    // z is a unit vector at right angles to x, so y's length equals |x| and it needs its own
    // normalise.
    y.normalize();
    x.normalize();
    set(x.x, y.x, z.x, 0, x.y, y.y, z.y, 0, x.z, y.z, z.z, 0, 0, 0, 0, 1);
    // Roll in degrees to radians: 90 gives about 1.5708.
    const float r = static_cast<float>(static_cast<double>(roll) / 180.0 * 3.1415927410125732);
    Matrix turn;
    turn.setRotationEuler(Vector3(0, 0, r));
    multiply(turn);
    // -eye run through the rotated 3 x 3 becomes the translation, so the eye lands at the origin;
    // the roll multiply left that row at zero.
    Vector3 back = eye;
    back.negate();
    setTranslationRotated(back);
}

void Matrix::setPerspective(float near, float far, float aspect, float angleX, float angleY)
{
    // Depth cells: near 1, far 3 give (1 + 3) / (1 - 3) = -2 and 2 * 1 * 3 / (1 - 3) = -3; the -1
    // in cell 11 makes w = -z.
    const float tanX = tanSingle(angleX / 2);
    const float tanY = tanSingle(angleY / 2);
    set(1 / tanX / aspect, 0, 0, 0, 0, 1 / tanY, 0, 0, 0, 0, (near + far) / (near - far), -1, 0, 0,
        2 * near * far / (near - far), 0);
}

void Matrix::setPerspective(float scaleX, float scaleY, float near, float far)
{
    // Near 1, far 11 give q = 1.1, placed in cell 10, with -1.1 in cell 11 and 1 in cell 14.
    const float q = far / (far - near);
    set(scaleX, 0, 0, 0, 0, scaleY, 0, 0, 0, 0, q, -near * q, 0, 0, 1, 0);
}
