#include "effects/fx_fill_color.h"

#include "core/pixel_fill_blend.h"
#include "effects/frame_target.h"

#include <cstdint>

namespace {

// Truncates channel x 255.0 toward zero; a product outside int (a colour read from a file)
// gives INT32_MIN as the x86 conversion does, instead of undefined behaviour.
int channelPart(float channel)
{
    const double product = channel * 255.0;
    if (product >= -2147483648.0 && product < 2147483648.0) return static_cast<int>(product);
    return INT32_MIN;
}

} // namespace

FX_FillColor::FX_FillColor(int width, int height, int mode) : Effect(width, height)
{
    setKind(kKindFill);
    setBlendMode(mode);
}

void FX_FillColor::update()
{
    Effect::update();
    forActiveKeys(colorKeys, currentTime, [this](const Color& c) { Color::set(c); });
}

uint32_t FX_FillColor::colorWord() const
{
    // Combined without masking: channels stay within 0..1, so each part fits its byte.
    return static_cast<uint32_t>(channelPart(r)) << 16 | static_cast<uint32_t>(channelPart(g)) << 8 |
           static_cast<uint32_t>(channelPart(b));
}

void FX_FillColor::render()
{
    if (!targetHoldsFrame(*this)) return;
    const uint32_t colour = colorWord();
    switch (blendMode) {
    case kBlendCopy: fillPixels(target->pixels, count, colour); break;
    case kBlendAdd: addFillPixels(target->pixels, count, colour); break;
    case kBlendSubtract: subFillPixels(target->pixels, count, colour); break;
    default: break;
    }
}
