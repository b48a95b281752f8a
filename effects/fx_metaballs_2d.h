#pragma once
// Up to 32 balls circling the centre on the frame's time; the grey field sum of 1 / distance^2
// is added to the target.
#include "core/effect.h"

constexpr int kMaxMetaballs = 32;

class FX_Metaballs2D : public Effect {
public:
    int ballCount; // more than 32 are drawn as 32

    FX_Metaballs2D(int width, int height, int ballCount) : Effect(width, height), ballCount(ballCount) {}

    void update() override { Effect::update(); }
    void render() override;
};
