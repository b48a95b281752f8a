#pragma once
// The music's spectrum as 512 red vertical bars mirrored about the boundary of rows 200 and 201.
#include "core/effect.h"

class FX_VLines : public Effect {
public:
    FX_VLines(int width, int height);

    void update() override;
    // Draws on a 512 x 384 target (pitch 512) whatever this effect's size.
    void render() override;
};
