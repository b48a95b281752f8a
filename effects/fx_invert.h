#pragma once
// Folds every channel of the target about a level: |amount - channel|, capped at 255.
#include "core/effect.h"

class FX_Invert : public Effect {
public:
    int amount; // 255 gives the negative, 0 leaves the picture as it is

    FX_Invert(int width, int height, int amount) : Effect(width, height), amount(amount) {}

    void update() override { Effect::update(); }
    // Alpha is kept.
    void render() override;
};
