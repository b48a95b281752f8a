#pragma once
// The target in blockSize x blockSize squares of their average colour.
#include "core/effect.h"

class FX_Mosaic : public Effect {
public:
    int blockSize;

    FX_Mosaic(int width, int height, int blockSize) : Effect(width, height), blockSize(blockSize) {}

    void update() override { Effect::update(); }
    void render() override;
};
