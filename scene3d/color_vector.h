#pragma once
// Red, green and blue on a 0..255 scale.
#include <cstdint>

class ColorVector {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    ColorVector() = default;
    explicit ColorVector(int rgb);
    ColorVector(float x, float y, float z) : x(x), y(y), z(z) {}

    // Truncated channels shifted into place, neither clamped nor masked.
    int toRGB() const;
    ColorVector scaled(float f) const { return ColorVector(x * f, y * f, z * f); }
};

// Adds rgb at a fractional position into a 512 x 384 buffer, weighted over four pixels;
// pixels outside the buffer are left out.
void splatBilinear(uint32_t* pixels, float x, float y, int rgb);
