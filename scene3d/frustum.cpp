/*
 * Sets the shared frustum planes and focal length. Each side plane passes through the eye with d
 * 0, its normal tilted by the half-angle to that edge of the view.
 */
#include "scene3d/frustum.h"

#include "core/trig.h"

#include <cmath>

Plane frustumPlanes[6];
float focalLength;

void setupFrustum(float focal, float width, float height, float near, float far)
{
    const float a = static_cast<float>(std::atan2(static_cast<double>(width * 0.5f), static_cast<double>(focal)));
    const float b = static_cast<float>(std::atan2(static_cast<double>(height * 0.5f), static_cast<double>(focal)));
    focalLength = focal;
    // Width 512 at focal 256 gives a = atan2(256, 256) = pi/4, so plane 0's normal is about
    // (0.707, 0, -0.707).
    const float cosA = cosSingle(-a);
    const float sinA = sinSingle(-a);
    const float cosB = cosSingle(-b);
    const float sinB = sinSingle(-b);
    frustumPlanes[0] = Plane {Vector3(cosA, 0.0f, sinA), 0.0f};
    frustumPlanes[1] = Plane {Vector3(-cosA, 0.0f, sinA), 0.0f};
    frustumPlanes[2] = Plane {Vector3(0.0f, cosB, sinB), 0.0f};
    frustumPlanes[3] = Plane {Vector3(0.0f, -cosB, sinB), 0.0f};
    frustumPlanes[4] = Plane {Vector3(0.0f, 0.0f, -1.0f), near};
    frustumPlanes[5] = Plane {Vector3(0.0f, 0.0f, 1.0f), far};
}
