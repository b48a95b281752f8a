/*
 * Builds the 3 x 3 matrix from three Euler angles once, so each apply is nine multiplies with no
 * trig; rotateEuler builds a new one per call.
 */
#include "effects/rotate_euler.h"

#include "core/trig.h"

EulerRotation::EulerRotation(float angleX, float angleY, float angleZ)
{
    const float cX = cosSingle(angleX);
    const float sX = sinSingle(angleX);
    const float cY = cosSingle(angleY);
    const float sY = sinSingle(angleY);
    const float cZ = cosSingle(angleZ);
    const float sZ = sinSingle(angleZ);

    // Row 0 of M is (cY cZ, cY sZ, -sY); with all angles 0, M is the identity.
    m00 = cY * cZ;
    m01 = cY * sZ;
    m02 = -sY;
    m10 = sX * sY * cZ - cX * sZ;
    m11 = cX * cZ + sX * sY * sZ;
    m12 = sX * cY;
    m20 = cX * sY * cZ + sX * sZ;
    m21 = cX * sY * sZ - sX * cZ;
    m22 = cX * cY;
}

Vector3 EulerRotation::apply(const Vector3& v) const
{
    return Vector3(m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
                   m20 * v.x + m21 * v.y + m22 * v.z);
}

void rotateEuler(Vector3* out, const Vector3* in, float angleX, float angleY, float angleZ)
{
    *out = EulerRotation(angleX, angleY, angleZ).apply(*in);
}
