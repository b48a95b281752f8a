#pragma once
// Each frame blended with the previous result, passes times over.
#include "core/effect.h"

#include <cstdint>

class FX_MotionBlur : public Effect {
public:
    uint32_t* history = nullptr; // count pixels, owned: the last result; black before the first frame
    int passes;

    FX_MotionBlur(int width, int height, int passes);
    ~FX_MotionBlur();
    FX_MotionBlur(const FX_MotionBlur&) = delete;
    FX_MotionBlur& operator=(const FX_MotionBlur&) = delete;

    // No blend keys: there is no level to set.
    void update() override {}
    void render() override;
};
