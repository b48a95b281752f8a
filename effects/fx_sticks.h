#pragma once
// Sixteen sticks swinging on sines, each drawn four times mirrored about the centre lines, with
// a thin highlight beside it. The own pixels are never cleared, so the sticks leave trails.
#include "core/effect.h"

// Shared by every instance and never reset: advances 0.005 per render.
extern float sticksPhase;

constexpr int kStickCount = 16;

struct StickEnds {
    int x0, y0, x1, y1;
};

class FX_Sticks : public Effect {
public:
    FX_Sticks(int width, int height) : Effect(width, height) {}

    void update() override { Effect::update(); }
    void render() override;

    // Stick i's end points at phase p, before mirroring.
    static StickEnds stickEnds(int i, float p);
};
