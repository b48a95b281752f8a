#include "effects/fx_invert.h"

#include "core/pixel_loops.h"
#include "core/pixel_ops.h"
#include "effects/frame_target.h"

#include <algorithm>
#include <cstdlib>

void FX_Invert::render()
{
    if (!targetHoldsFrame(*this)) return;
    // Past these bounds every channel's distance is already capped; clamping keeps it from overflowing.
    const int a = std::clamp(amount, -256, 511);
    const auto fold = [a](int c) { return static_cast<uint32_t>(std::min(255, std::abs(a - c))); };
    transformPixels(target->pixels, count, [&fold](uint32_t p) {
        return (p & 0xFF000000u) | fold(redOf(p)) << 16 | fold(greenOf(p)) << 8 | fold(blueOf(p));
    });
}
