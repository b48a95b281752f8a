#pragma once
// The view frustum of camera space (eye at the origin looking down -z): four side planes
// through the eye, then near and far.
#include "core/vector3.h"

class Plane {
public:
    Vector3 normal;
    float d;

    // Signed distance normal . p - d; a point is inside when it is strictly positive.
    float distance(const Vector3& p) const { return normal.dot(p) - d; }
};

class Frustum {
public:
    Plane planes[6];
};

// 0 and 1 bound x, 2 and 3 bound y, 4 is near, 5 far. Written only by setupFrustum.
extern Plane frustumPlanes[6];
// The projection scale of mesh rendering.
extern float focalLength;

// width and height are the view's size in pixels at distance focal; near and far are
// camera-space z values (negative).
void setupFrustum(float focal, float width, float height, float near, float far);
