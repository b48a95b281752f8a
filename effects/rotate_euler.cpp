#include "effects/rotate_euler.h"

#include "core/trig.h"

void rotateEuler(Vector3* out, const Vector3* in, float angleX, float angleY, float angleZ)
{
    const float cX = cosSingle(angleX);
    const float sX = sinSingle(angleX);
    const float cY = cosSingle(angleY);
    const float sY = sinSingle(angleY);
    const float cZ = cosSingle(angleZ);
    const float sZ = sinSingle(angleZ);

    const float m00 = cY * cZ;
    const float m01 = cY * sZ;
    const float m02 = -sY;
    const float m10 = sX * sY * cZ - cX * sZ;
    const float m11 = cX * cZ + sX * sY * sZ;
    const float m12 = sX * cY;
    const float m20 = cX * sY * cZ + sX * sZ;
    const float m21 = cX * sY * sZ - sX * cZ;
    const float m22 = cX * cY;

    const Vector3 v = *in;
    out->x = m00 * v.x + m01 * v.y + m02 * v.z;
    out->y = m10 * v.x + m11 * v.y + m12 * v.z;
    out->z = m20 * v.x + m21 * v.y + m22 * v.z;
}
