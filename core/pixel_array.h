#pragma once
// The one picture type: 0xAARRGGBB pixels (bytes blue, green, red, alpha in memory), rows from
// the top with no gap, pixel (x, y) at index y * width + x.
#include <cstdint>

class PixelArray {
public:
    uint32_t* pixels = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    int32_t count = 0;

    PixelArray() = default;
    // Starts filled with 0x000000FF (blue 255, alpha 0), not black.
    PixelArray(int width, int height);
    ~PixelArray();
    PixelArray(const PixelArray&) = delete;
    PixelArray& operator=(const PixelArray&) = delete;

    // Sizes an empty buffer; the new pixels are not filled, storage already held is not released.
    uint32_t* create(int width, int height);
    void fill(uint32_t colour);
    // Copies this buffer's count pixels from the start of source, whatever its shape.
    void copyFrom(const PixelArray& source);
    // Ends the process with "Texture file not found!" when the image cannot be loaded.
    void load(const char* fileName);

    uint32_t* getPixels() const { return pixels; }
    int getWidth() const { return width; }
    int getHeight() const { return height; }

    // Whole-buffer blends with another buffer read or written at the same index; they walk
    // this buffer's count pixels, or the other's when it holds fewer.
    // Level clamped to 0..255; adds the source's channels scaled by level / 256 (alpha 0).
    void addScaled(const PixelArray& source, int level);
    // The same with saturating subtract.
    void subScaled(const PixelArray& source, int level);
    // f = min(255, 510 - source alpha - min(level, 255)); per channel
    // (source * (255 - f) + this * f) >> 8; alpha 0.
    void blendBySourceAlpha(const PixelArray& source, int level);
    // Each target channel = min(255, |this channel - level|); target alpha unchanged.
    void absDiffInto(PixelArray& target, int level) const;
    // Copies source pixels except 0x00000000, which leaves this pixel unchanged.
    void copyKeyed(const PixelArray& source);

    // blitClipped of source into this buffer with its top-left corner at (x, y).
    void blit(int x, int y, const PixelArray* source);
    // boxBlur of this buffer into target with radius 8; needs initBoxBlur(width, height, 8) and a
    // target holding at least count pixels, otherwise nothing is done.
    void blurInto(PixelArray& target) const;
    // luminanceMosaic of source (at least count pixels) into this buffer with four 16 x 16 tiles;
    // tiles holding fewer pixels are skipped.
    void luminanceMosaic(const PixelArray& source, PixelArray** tiles);
};
