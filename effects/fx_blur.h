#pragma once
// The target box-blurred in place. The blur's work state is shared: the last blur effect made
// sizes it for all of them.
#include "core/effect.h"

class FX_Blur : public Effect {
public:
    int radius;

    FX_Blur(int width, int height, int radius);
    ~FX_Blur();

    // No blend keys: there is no level to set.
    void update() override {}
    void render() override;
};
