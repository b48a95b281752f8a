#pragma once
// A fresh 4096-point random walk drawn onto the target every frame.
#include "core/effect.h"
#include "effects/random_walk.h"

class FX_Brownian : public Effect {
public:
    RandomWalk walk;

    FX_Brownian(int width, int height);

    void update() override { Effect::update(); }
    // The walk is drawn 512 x 384 whatever the effect's size: a smaller target is skipped.
    void render() override;
};
