#pragma once
#include "core/linear_interpolator.h"
#include "core/vector3.h"

#include <vector>

// An effect's rotation angles in radians and the keys animating them.
class Rotation {
public:
    Vector3 rotation;
    std::vector<LinearInterpolator<Vector3>> rotationKeys;

    Rotation() : rotation(0, 0, 0) {}

    void setRotation(Vector3 v) { rotation = v; }
    void addRotationKey(LinearInterpolator<Vector3> key) { rotationKeys.push_back(key); }
    void updateRotation(float t);
};
