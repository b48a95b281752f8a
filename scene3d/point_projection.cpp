/*
 * Divides x and y by z, scales them by f and centres them on the screen, keeping z.
 */
#include "scene3d/point_projection.h"

void projectPoint(Vector3* out, const Vector3* p, float f)
{
    const float iz = 1.0f / p->z;
    out->set(p->x * f * iz + 256.0f, 192.0f - iz * (f * p->y), p->z);
}

void projectPointFlipZ(Vector3* out, Vector3* p, float f)
{
    p->z = -p->z;
    projectPoint(out, p, f);
}
