#pragma once
// Puts a still image, or the current image of a flip-book, over the target by copy, add,
// subtract or a level blend, taking a window out of a source larger than the effect.
#include "core/effect.h"

class FX_Image : public Effect {
public:
    int32_t cropX = 0; // top-left corner of the window, in source pixels
    int32_t cropY = 0;

    // With a texture the crop origin is drawn at random once, as randomCrop does every frame.
    FX_Image(int width, int height, PixelArray* texture);

    void update() override { Effect::update(); }
    void render() override;

    // The sequence's image at 25 images a second, offset by the start time, wrapping; the
    // texture when there is no sequence. None when the sequence gives no image.
    const PixelArray* source() const;
    // cropX, then cropY, from rand; a source smaller than the effect gets (0, 0) and no draw.
    void pickCrop(const PixelArray& src);
};
