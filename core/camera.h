#pragma once
#include "core/linear_interpolator.h"
#include "core/vector2.h"
#include "core/vector3.h"

#include <vector>

// An effect's position and view angles with their keys. The 2-D keys set only x and y,
// so a sprite can move in the plane while 3-D keys drive its zoom in z.
class Camera {
public:
    Vector3 position;
    Vector3 angles;
    std::vector<LinearInterpolator<Vector2>> keys2D;
    std::vector<LinearInterpolator<Vector3>> positionKeys;
    std::vector<LinearInterpolator<Vector3>> angleKeys;

    Camera() : position(0, 0, 0), angles(0, 0, 0) {}

    void setPosition(Vector3 p) { position = p; }
    void setAngles(Vector3 a) { angles = a; }
    void setPosition2D(Vector2 p)
    {
        position.x = p.x;
        position.y = p.y;
    }
    void addKey2D(LinearInterpolator<Vector2> key) { keys2D.push_back(key); }
    void addPositionKey(LinearInterpolator<Vector3> key) { positionKeys.push_back(key); }
    void addAngleKey(LinearInterpolator<Vector3> key) { angleKeys.push_back(key); }

    // 3-D keys first, then 2-D keys: with both active, x and y come from the 2-D key.
    void updatePosition(float t);
    void updateAngles(float t);
};
