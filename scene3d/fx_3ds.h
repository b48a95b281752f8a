#pragma once
// Plays a 3DS scene: loads it (writing "scene.txt" beside it) when constructed, derives the
// scene's time and placement from the effect's keys each frame and draws it into target.
#include "core/effect.h"
#include "scene3d/scene.h"
#include "scene3d/three_ds_reader.h"

class FX_3ds : public Effect {
public:
    // Added to the scene time; 0, and nothing changes it.
    float timeOffset = 0.0f;
    // The local time of the current frame.
    float playTime = 0.0f;
    Scene* scene = nullptr;
    // Used only by the constructor.
    Loader3ds loader;

    FX_3ds(int width, int height, const char* path);
    ~FX_3ds();
    FX_3ds(const FX_3ds&) = delete;
    FX_3ds& operator=(const FX_3ds&) = delete;

    void update() override;
    void render() override;
    Scene* getScene() const { return scene; }
};
