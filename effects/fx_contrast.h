#pragma once
// Runs the target through a contrast curve about 128 whose slope is 1 / tan(parameter).
#include "core/effect.h"

#include <array>
#include <cstdint>

class FX_Contrast : public Effect {
public:
    FX_Contrast(int width, int height) : Effect(width, height) {}

    void update() override { Effect::update(); }
    void render() override;

    // The curve for the current parameter: 255 from upper up, 0 up to lower, stretched between.
    std::array<uint8_t, 256> curve() const;
};
