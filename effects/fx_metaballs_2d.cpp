/*
 * Adds a grey metaball field to the target. Ball centres are placed from the frame time, then each
 * pixel sums 1 / distance squared over the balls, with each row's vertical terms computed once.
 */
#include "effects/fx_metaballs_2d.h"

#include "core/pixel_ops.h"
#include "effects/frame_target.h"

#include <algorithm>
#include <cmath>

namespace {

struct Ball {
    float x, y;
};

// A pixel exactly on a centre sums to infinity: that is the brightest grey, not a wrapped one.
uint32_t greyOf(float sum)
{
    // One ball alone reaches 255 within about 27.8 pixels, where 1 / d^2 passes 255 / 196607.
    const float g = 196607 * sum;
    // Written as not-less-than so that an infinite sum also gives 255.
    if (!(g < 255.0f)) return 255;
    return static_cast<uint32_t>(g);
}

} // namespace

void FX_Metaballs2D::render()
{
    if (!targetHoldsFrame(*this)) return;
    const int n = std::clamp(ballCount, 0, kMaxMetaballs);
    if (n == 0) return;
    const double t = currentTime;
    const int cx = width / 2;
    const int cy = height / 2;
    Ball balls[kMaxMetaballs];
    for (int k = 0; k < n; ++k) {
        // Centres stay within 130 pixels of the middle on each axis.
        balls[k].x = static_cast<float>(cx + 130 * std::sin(t + 0.35 * k) * std::sin(0.1 * (k + 1) * t));
        balls[k].y = static_cast<float>(cy + 130 * std::cos(t + 0.23 * k) * std::cos(0.15 * (k + 1) * t));
    }
    uint32_t* d = target->pixels;
    for (int j = 0; j < height; ++j) {
        float dy2[kMaxMetaballs];
        for (int k = 0; k < n; ++k) {
            const float dy = static_cast<float>(j) - balls[k].y;
            dy2[k] = dy * dy;
        }
        for (int i = 0; i < width; ++i, ++d) {
            float sum = 0.0f;
            for (int k = 0; k < n; ++k) {
                const float dx = static_cast<float>(i) - balls[k].x;
                sum += 1.0f / (dx * dx + dy2[k]);
            }
            *d = addSaturated(*d, greyOf(sum) * 0x010101u);
        }
    }
}
