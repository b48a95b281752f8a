#pragma once
#include "core/vector3.h"

// out = M x in for the grid expander's view rotation, angles in radians; every sine, cosine and
// entry of M is a float. out may be in.
void rotateEuler(Vector3* out, const Vector3* in, float angleX, float angleY, float angleZ);
