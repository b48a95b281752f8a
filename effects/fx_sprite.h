#pragma once
// A texture drawn at an animated position, angle, zoom and level, in one of ten draw modes.
#include "core/effect.h"

// Values of FX_Sprite::drawMode; any other value draws nothing.
enum SpriteDrawMode : int {
    kSpriteClipped = 0,
    kSpriteHidden = 1,
    kSpriteAlpha = 2,
    kSpriteAlphaLevel = 3,
    kSpriteRotated = 4,
    kSpriteRotatedKeyed = 5,
    kSpriteRotatedAlpha = 6,
    kSpriteZoomAdd = 7,
    kSpriteAddLevel = 8,
    kSpriteSubLevel = 9,
};

class FX_Sprite : public Effect {
public:
    int drawMode;

    // The rotated modes (4 to 6) build the shared rotation tables for the image's size.
    FX_Sprite(int width, int height, PixelArray* image, int mode);

    // Blend keys, then position keys (x, y and, for the zoom, z), then rotation keys.
    void update() override;
    // Draws nothing without a texture or target.
    void render() override;
};
