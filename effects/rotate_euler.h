#pragma once
#include "core/vector3.h"

// M for the grid expander's view rotation, angles in radians; every sine, cosine and entry of M
// is a float. Built once per frame and applied to every ray.
class EulerRotation {
public:
    EulerRotation(float angleX, float angleY, float angleZ);
    Vector3 apply(const Vector3& v) const;

private:
    float m00, m01, m02, m10, m11, m12, m20, m21, m22;
};

// out = M x in; out may be in.
void rotateEuler(Vector3* out, const Vector3* in, float angleX, float angleY, float angleZ);
