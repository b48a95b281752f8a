#pragma once
// Scrolls a mirrored copy of the screen by rows (flag 1) or columns (flag 2) at 500 pixels a
// second; flag 4 multiplies the speed by a random 1..6 each frame, so the scroll jumps.
#include "core/effect.h"

#include <cstdint>

enum ParallaxFlag : int {
    kParallaxRows = 1,
    kParallaxColumns = 2,
    kParallaxRandomSpeed = 4,
};

class FX_Parallax : public Effect {
public:
    int32_t flags;
    uint32_t* savedPixels = nullptr; // width x height, the picture before this frame's column scroll

    FX_Parallax(int width, int height, int flags);
    ~FX_Parallax();

    void update() override { Effect::update(); }
    // Works on a 512 x 384 picture; an effect of another size draws nothing.
    void render() override;

private:
    int speedFactor() const;
    void swapRows(uint32_t* p, int offset) const;
    void scrollColumns(uint32_t* p, int offset) const;
};
