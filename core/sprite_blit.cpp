#include "core/sprite_blit.h"

#include "core/blit_clip.h"
#include "core/pixel_array.h"
#include "core/pixel_ops.h"

#include <algorithm>

namespace {

// The fixed frame that the unclipped blits of the original screen-sized callers assume.
constexpr int kFrameWidth = 512;
constexpr int kFrameHeight = 384;

// Per channel: trunc(c * v / 255.0) for the colour's channels c.
uint32_t tint(uint32_t colour, uint32_t v)
{
    // n / 255.0 is never within rounding of an integer unless it is one, so integer division
    // gives the truncated double quotient exactly.
    const uint32_t r = static_cast<uint32_t>(redOf(colour)) * v / 255;
    const uint32_t g = static_cast<uint32_t>(greenOf(colour)) * v / 255;
    const uint32_t b = static_cast<uint32_t>(blueOf(colour)) * v / 255;
    return (r << 16) | (g << 8) | b;
}

} // namespace

void blitClipped(uint32_t* dst, int dstW, int dstH, int x, int y, const uint32_t* src, int srcW, int srcH)
{
    blitSprite(dst, dstW, dstW, dstH, x, y, src, srcW, srcH, [](uint32_t, uint32_t s) { return s; });
}

void blitKeyed(uint32_t* dst, int dstW, int dstH, int x, int y, const uint32_t* src, int srcW, int srcH)
{
    // The frame clip stays; a smaller destination clips further instead of being overrun.
    blitSprite(dst, dstW, std::min(dstW, kFrameWidth), std::min(dstH, kFrameHeight), x, y, src, srcW, srcH,
        [](uint32_t d, uint32_t s) { return s != 0 ? s : d; });
}

void blitAlpha(uint32_t* dst, int dstW, int dstH, int x, int y, const uint32_t* src, int srcW, int srcH)
{
    blitSprite(dst, dstW, std::min(dstW, kFrameWidth), std::min(dstH, kFrameHeight), x, y, src, srcW, srcH,
        [](uint32_t d, uint32_t s) { return blendWeighted(s, d, 255 - (s >> 24)); });
}

void blitAlphaLevel(uint32_t* dst, int dstW, int dstH, int x, int y, const uint32_t* src, int srcW, int srcH,
    int level)
{
    // Any level <= 0 already gives f = 255; raising it to 0 keeps 510 - a - level from overflowing.
    level = std::clamp(level, 0, 255);
    blitSprite(dst, dstW, dstW, dstH, x, y, src, srcW, srcH, [level](uint32_t d, uint32_t s) {
        return blendWeighted(s, d, static_cast<uint32_t>(std::min(255, 510 - alphaOf(s) - level)));
    });
}

void blitAddLevel(uint32_t* dst, int dstW, int dstH, int x, int y, const uint32_t* src, int srcW, int srcH,
    int level)
{
    level = std::clamp(level, 0, 255);
    // The double quotient and product round differently from c * level / 255, so the table
    // keeps their exact order.
    uint32_t scaled[256];
    for (int c = 0; c < 256; ++c) scaled[c] = static_cast<uint32_t>(c / 255.0 * level);
    blitSprite(dst, dstW, dstW, dstH, x, y, src, srcW, srcH, [&scaled](uint32_t d, uint32_t s) {
        const uint32_t colour = (scaled[redOf(s)] << 16) | (scaled[greenOf(s)] << 8) | scaled[blueOf(s)];
        return addSaturated(d, colour);
    });
}

void blitSubLevel(uint32_t* dst, int dstW, int dstH, int x, int y, const uint32_t* src, int srcW, int srcH,
    int level)
{
    const uint32_t l = static_cast<uint32_t>(std::clamp(level, 0, 255));
    blitSprite(dst, dstW, dstW, dstH, x, y, src, srcW, srcH,
        [l](uint32_t d, uint32_t s) { return subSaturated(d, scaleChannels(s, l)); });
}

void blitTinted(uint32_t* dst, int dstW, int dstH, int x, int y, const uint32_t* src, int srcW, int srcH,
    uint32_t colour)
{
    // Clipped like the others: a tile reaching past the destination is cut, not written outside.
    blitSprite(dst, dstW, dstW, dstH, x, y, src, srcW, srcH,
        [colour](uint32_t, uint32_t s) { return tint(colour, s & 0xFF); });
}

void blitTintedArray(uint32_t* dst, int dstW, int dstH, int x, int y, const PixelArray* src, int srcW, int srcH,
    uint32_t colour)
{
    if (src == nullptr || srcW <= 0 || srcH <= 0 || int64_t { srcW } * srcH > src->count) return;
    blitTinted(dst, dstW, dstH, x, y, src->pixels, srcW, srcH, colour);
}
