#pragma once
// A placeholder effect: it draws nothing.
#include "core/effect.h"

class FX_DiscoMosaic : public Effect {
public:
    FX_DiscoMosaic(int width, int height) : Effect(width, height) {}

    void update() override { Effect::update(); }
    void render() override {}
};
