/*
 * Converts between packed colours and float channels. A colour at a fractional position is split
 * over the four pixels around it, and each share is added through addSaturate into a buffer 512
 * pixels wide.
 */
#include "scene3d/color_vector.h"

#include "core/pixel_ops.h"

ColorVector::ColorVector(int rgb)
    : x(static_cast<float>(redOf(static_cast<uint32_t>(rgb)))),
      y(static_cast<float>(greenOf(static_cast<uint32_t>(rgb)))),
      z(static_cast<float>(blueOf(static_cast<uint32_t>(rgb))))
{}

int ColorVector::toRGB() const
{
    // Shifted as unsigned: a channel above 255 spills into the next one without overflow.
    const uint32_t r = static_cast<uint32_t>(static_cast<int>(x));
    const uint32_t g = static_cast<uint32_t>(static_cast<int>(y));
    const uint32_t b = static_cast<uint32_t>(static_cast<int>(z));
    // Example: x = 300 is 0x12C, so its 0x100 bit lands in green's lowest bit.
    return static_cast<int>(r << 16 | g << 8 | b);
}

namespace {

void splatPixel(uint32_t* pixels, int px, int py, ColorVector c)
{
    if (px < 0 || px >= 512 || py < 0 || py >= 384) return;
    addSaturate(pixels, px + 512 * py, static_cast<uint32_t>(c.toRGB()));
}

} // namespace

void splatBilinear(uint32_t* pixels, float x, float y, int rgb)
{
    // Also keeps the truncations below within int.
    if (!(x > -1.0f && x < 512.0f && y > -1.0f && y < 384.0f)) return;
    const int x0 = static_cast<int>(x);
    const int y0 = static_cast<int>(y);
    // For x = 10.25, x0 = 10 and fx = 0.25: column 10 gets 0.75 of the colour across and column 11
    // gets 0.25. The four weights always sum to 1.
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    const ColorVector col(rgb);
    splatPixel(pixels, x0, y0, col.scaled(1.0f - fx).scaled(1.0f - fy));
    splatPixel(pixels, x0 + 1, y0, col.scaled(fx).scaled(1.0f - fy));
    splatPixel(pixels, x0, y0 + 1, col.scaled(1.0f - fx).scaled(fy));
    splatPixel(pixels, x0 + 1, y0 + 1, col.scaled(fx).scaled(fy));
}
