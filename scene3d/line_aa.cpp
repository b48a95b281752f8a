/*
 * Draws an antialiased line by Wu's method: endpoints are clamped into the target, each end gets a
 * pair of pixels weighted by its fractional overlap, and the interior steps one pixel along the
 * major axis while the fractional minor coordinate splits 255 between two neighbours.
 * CoverageBlend holds the target, its index bound and the colour's channels, and blends every
 * plotted pixel toward the colour.
 */
#include "core/float_to_int.h"
#include "core/frame_size.h"
#include "core/pixel_ops.h"
#include "scene3d/lines.h"

#include <cmath>
#include <utility>

namespace {

class CoverageBlend {
public:
    uint32_t* pixels;
    int width;
    int limit;
    int red;
    int green;
    int blue;

    // Moves the pixel toward the colour by w / 256; the shifts round toward -infinity.
    void plot(int column, int row, int w) const
    {
        const int i = row * width + column;
        // Rows past the end, such as row + 1 on the bottom row, fall outside the limit and are
        // skipped.
        if (i < 0 || i >= limit) return;
        const uint32_t p = pixels[i];
        const int r = redOf(p);
        const int g = greenOf(p);
        const int b = blueOf(p);
        // Example: channel 0 moving toward 200 with w = 128 adds (200 * 128) >> 8 = 100.
        pixels[i] = static_cast<uint32_t>(r + (((red - r) * w) >> 8)) << 16 |
                    static_cast<uint32_t>(g + (((green - g) * w) >> 8)) << 8 |
                    static_cast<uint32_t>(b + (((blue - b) * w) >> 8));
    }
};

float clampInto(float v, int size)
{
    if (v < 0.0f) return 0.0f;
    // Values in [size - 1, size) keep their fraction; size and above become size - 1.
    if (v >= static_cast<float>(size)) return static_cast<float>(size - 1);
    return v;
}

} // namespace

void drawLineAA(uint32_t* pixels, float x0, float y0, float x1, float y1, int width, int height, uint32_t colour)
{
    if (width <= 0 || height <= 0) return;
    // Checked before clamping because clampInto passes not-a-number through.
    if (std::isnan(x0) || std::isnan(y0) || std::isnan(x1) || std::isnan(y1)) return;
    // The screen bound is the line's own; a smaller target bounds it further.
    const long long area = static_cast<long long>(width) * height;
    const CoverageBlend blend {
        pixels,        width,           static_cast<int>(area < kFramePixels ? area : kFramePixels),
        redOf(colour), greenOf(colour), blueOf(colour)};
    x0 = clampInto(x0, width);
    x1 = clampInto(x1, width);
    y0 = clampInto(y0, height);
    y1 = clampInto(y1, height);
    float dx = x1 - x0;
    float dy = y1 - y0;
    // This also guarantees that the major-axis delta, the divisor of gradient, is at least 1 in
    // magnitude.
    if (truncateToInt(dx) == 0 && truncateToInt(dy) == 0) return;

    // Equal deltas go y-major.
    const bool xMajor = std::fabs(dy) < std::fabs(dx);
    if (xMajor ? x1 < x0 : y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
        dx = x1 - x0;
        dy = y1 - y0;
    }
    const float gradient = xMajor ? dy / dx : dx / dy;

    // Both endpoints use the x-major formulas, whichever the major axis.
    const float xend = std::floor(x0 + 0.5f);
    const float yend = y0 + gradient * (xend - x0);
    const float xgap = 1.0f - fracOf(x0 + 0.5f);
    float f = fracOf(yend);
    // For f = 0.25 and xgap = 0.5 the weights are 95 and 31.
    blend.plot(truncateToInt(xend), truncateToInt(yend), truncateToInt((1.0f - f) * xgap * 255.0f));
    blend.plot(truncateToInt(xend), truncateToInt(yend) + 1, truncateToInt(f * xgap * 255.0f));

    const float xend2 = std::floor(x1 + 0.5f);
    const float yend2 = y1 + gradient * (xend2 - x1);
    // x1 - 0.5 and x1 + 0.5 differ by 1, so this fraction matches the start's form.
    const float xgap2 = 1.0f - fracOf(x1 - 0.5f);
    f = fracOf(yend2);
    blend.plot(truncateToInt(xend2), truncateToInt(yend2), truncateToInt((1.0f - f) * xgap2 * 255.0f));
    blend.plot(truncateToInt(xend2), truncateToInt(yend2) + 1, truncateToInt(f * xgap2 * 255.0f));

    if (xMajor) {
        float t = yend + gradient;
        for (int x = truncateToInt(xend) + 1; x <= truncateToInt(xend2) - 1; ++x) {
            // For t = 10.3, a = 76: row 10 gets 179 and row 11 gets 76.
            const int a = truncateToInt(fracOf(t) * 255.0f);
            blend.plot(x, truncateToInt(t), 255 - a);
            blend.plot(x, truncateToInt(t) + 1, a);
            t += gradient;
        }
    } else {
        float t = xend + gradient;
        for (int y = truncateToInt(yend) + 1; y <= truncateToInt(yend2) - 1; ++y) {
            const int a = truncateToInt(fracOf(t) * 255.0f);
            blend.plot(truncateToInt(t), y, 255 - a);
            blend.plot(truncateToInt(t) + 1, y, a);
            t += gradient;
        }
    }
}
