#pragma once
// Covers the target with the effect's colour: a plain fill, a saturating add or subtract.
#include "core/effect.h"

class FX_FillColor : public Effect {
public:
    // mode is the blend mode: 0 fill, 1 add, 2 subtract; any other draws nothing.
    FX_FillColor(int width, int height, int mode);

    // Blend keys, then the colour keys into the colour (last active key wins).
    void update() override;
    void render() override;

    // ((int)(r * 255) << 16) | ((int)(g * 255) << 8) | (int)(b * 255), alpha 0 for channels in 0..1.
    uint32_t colorWord() const;
};
