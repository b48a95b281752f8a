#pragma once
// A 3DS light record; loaded and named, not used for shading.
#include "core/matrix.h"
#include "core/vector3.h"

class SceneLight {
public:
    Vector3 position {0.0f, 0.0f, 0.0f};
    Vector3 transformed {0.0f, 0.0f, 0.0f};
    // The object block's name, owned by the scene.
    char* name = nullptr;

    void setName(char* n) { name = n; }
    char* getName() const { return name; }
    void transform(const Matrix* m) { transformed = m->transformPoint(position); }
};
