#include "effects/fx_contrast.h"

#include "core/float_to_int.h"
#include "core/pixel_loops.h"
#include "core/pixel_ops.h"
#include "core/trig.h"
#include "effects/frame_target.h"

std::array<uint8_t, 256> FX_Contrast::curve() const
{
    const float k = tanSingle(parameter);
    const int upper = truncateToInt(128 * k + 128);
    const int lower = truncateToInt(128 - 128 * k);
    std::array<uint8_t, 256> table;
    // The clamps are tested first, so k = 0 (upper = lower = 128) never reaches the division.
    for (int i = 0; i < 256; ++i) {
        if (i >= upper)
            table[i] = 255;
        else if (i <= lower)
            table[i] = 0;
        else
            table[i] = static_cast<uint8_t>(truncateToInt((i - 128) / k + 128));
    }
    return table;
}

void FX_Contrast::render()
{
    if (!targetHoldsFrame(*this)) return;
    const std::array<uint8_t, 256> t = curve();
    transformPixels(target->pixels, count, [&t](uint32_t p) {
        return static_cast<uint32_t>(t[redOf(p)]) << 16 | static_cast<uint32_t>(t[greenOf(p)]) << 8 |
            t[blueOf(p)];
    });
}
