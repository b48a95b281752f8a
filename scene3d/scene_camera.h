#pragma once
// A 3DS camera record as read; hierarchy is its keyframer node number.
#include "core/vector3.h"

class SceneCamera {
public:
    Vector3 position {0.0f, 0.0f, 0.0f};
    Vector3 target {0.0f, 0.0f, 0.0f};
    float bank = 0.0f;
    float lens = 0.0f;
    int hierarchy = -1;
    // The object block's name, owned by the scene.
    char* name = nullptr;

    void setName(char* n) { name = n; }
    char* getName() const { return name; }
};
