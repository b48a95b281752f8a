/*
 * Blends one PixelArray with another at matching indices; each method picks an operation and
 * combinePixels runs it over the smaller count.
 */
#include "core/pixel_array.h"

#include "core/pixel_loops.h"
#include "core/pixel_op_forms.h"
#include "core/pixel_ops.h"

#include <algorithm>
#include <cstdlib>

void PixelArray::addScaled(const PixelArray& source, int level)
{
    const uint32_t l = static_cast<uint32_t>(std::clamp(level, 0, 255));
    // Level 128 turns a source red of 200 into 100, added with saturation; the scaled alpha is 0,
    // so this buffer's alpha stays.
    combinePixels(pixels, source.pixels, std::min(count, source.count), AddScaled {l});
}

void PixelArray::subScaled(const PixelArray& source, int level)
{
    const uint32_t l = static_cast<uint32_t>(std::clamp(level, 0, 255));
    combinePixels(pixels, source.pixels, std::min(count, source.count), SubScaled {l});
}

void PixelArray::blendBySourceAlpha(const PixelArray& source, int level)
{
    // Any level <= 0 already gives f = 255; raising it to 0 keeps 510 - a - level from overflowing.
    const int cover = 510 - std::clamp(level, 0, 255);
    // Level 255 gives cover 255: source alpha 255 makes f 0, mostly showing the source, and alpha
    // 0 makes f 255, keeping this buffer.
    combinePixels(pixels, source.pixels, std::min(count, source.count), BlendByAlpha {cover});
}

void PixelArray::absDiffInto(PixelArray& target, int level) const
{
    // Beyond -255 and 510 every difference already saturates; the clamp only avoids overflow.
    level = std::clamp(level, -255, 510);
    uint8_t diff[256];
    // The table is built once per call, so each pixel costs three lookups; level 100 maps 30 to 70
    // and 255 to 155.
    for (int c = 0; c < 256; ++c) diff[c] = static_cast<uint8_t>(std::min(255, std::abs(c - level)));
    combinePixels(target.pixels, pixels, std::min(count, target.count), [&diff](uint32_t t, uint32_t s) {
        return (t & 0xFF000000u) | (uint32_t {diff[redOf(s)]} << 16) | (uint32_t {diff[greenOf(s)]} << 8) |
               diff[blueOf(s)];
    });
}

void PixelArray::copyKeyed(const PixelArray& source)
{
    combinePixels(pixels, source.pixels, std::min(count, source.count),
                  [](uint32_t d, uint32_t s) { return s != 0 ? s : d; });
}
