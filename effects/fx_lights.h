#pragma once
// The texture added, zoomed and pulsing, onto a cleared picture in the effect's own pixels.
#include "core/effect.h"

// Shared by every instance and never reset: advances 0.1 per render.
extern float lightsPhase;

class FX_Lights : public Effect {
public:
    FX_Lights(int width, int height) : Effect(width, height) {}

    void update() override { Effect::update(); }
    // Without a texture nothing is drawn and the phase stays.
    void render() override;
};
