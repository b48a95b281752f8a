#include "core/sprite_blit.h"

#include "core/blit_clip.h"
#include "core/frame_size.h"
#include "core/pixel_array.h"
#include "core/pixel_loops.h"
#include "core/pixel_op_forms.h"
#include "core/pixel_ops.h"

#include <algorithm>

namespace {

// The fixed frame that the unclipped blits of the original screen-sized callers assume.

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

// Per channel (red, green, blue) trunc((c / 255.0) * level), alpha 0. The double quotient and
// product round differently from c * level / 255: for a few channel values of a few levels they
// land one below it. The plain form keeps a table in their exact order; the four- and eight-pixel
// forms divide in integers and step those values down.
class LevelQuotients {
public:
    explicit LevelQuotients(int level)
    {
        for (int c = 0; c < 256; ++c) {
            scaled[c] = static_cast<uint32_t>(c / 255.0 * level);
            const uint32_t quotient = static_cast<uint32_t>(c * level / 255);
            if (scaled[c] == quotient) continue;
            if (scaled[c] + 1 == quotient && loweredCount < kMaxLowered)
                lowered[loweredCount++] = c;
            else
                loweredCount = kMaxLowered + 1; // anything else leaves only the table
        }
#ifdef __SSE2__
        level16 = _mm_set1_epi16(static_cast<short>(level));
        for (int k = 0; k < kMaxLowered; ++k) lowered16[k] = _mm_set1_epi16(static_cast<short>(lowered[k]));
#endif
    }

    uint32_t channels(uint32_t s) const
    {
        return (scaled[redOf(s)] << 16) | (scaled[greenOf(s)] << 8) | scaled[blueOf(s)];
    }
    // Whether the four-pixel form gives the table's values.
    bool wide() const { return loweredCount <= kMaxLowered; }

#ifdef __SSE2__
    Pixels4 channels(Pixels4 s) const
    {
        const __m128i zero = _mm_setzero_si128();
        const __m128i lo = quotients(_mm_unpacklo_epi8(s, zero));
        return clearAlpha(_mm_packus_epi16(lo, quotients(_mm_unpackhi_epi8(s, zero))));
    }
#endif
#ifdef MORVANE_AVX2_PATH
    MORVANE_AVX2 Pixels8 channels(Pixels8 s) const
    {
        const __m256i zero = _mm256_setzero_si256();
        const __m256i lo = quotients(_mm256_unpacklo_epi8(s, zero));
        return clearAlpha(_mm256_packus_epi16(lo, quotients(_mm256_unpackhi_epi8(s, zero))));
    }
#endif

private:
    // No level has more than two lowered values.
    static constexpr int kMaxLowered = 2;
    // Unused slots hold a value no channel has.
    static constexpr int kNoChannel = 256;

    uint32_t scaled[256];
    int lowered[kMaxLowered] = {kNoChannel, kNoChannel};
    int loweredCount = 0;

#ifdef __SSE2__
    __m128i level16;
    __m128i lowered16[kMaxLowered];

    // Eight 16-bit channels c: c * level / 255, as (x * 0x8081) >> 23, exact for x below 65536.
    __m128i quotients(__m128i c) const
    {
        const __m128i x = _mm_mullo_epi16(c, level16);
        __m128i q = _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
        for (const __m128i& l : lowered16) q = _mm_add_epi16(q, _mm_cmpeq_epi16(c, l));
        return q;
    }
#endif
#ifdef MORVANE_AVX2_PATH
    // quotients of sixteen channels.
    MORVANE_AVX2 __m256i quotients(__m256i c) const
    {
        const __m256i x = _mm256_mullo_epi16(c, _mm256_broadcastsi128_si256(level16));
        __m256i q = _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(static_cast<short>(0x8081))), 7);
        for (const __m128i& l : lowered16)
            q = _mm256_add_epi16(q, _mm256_cmpeq_epi16(c, _mm256_broadcastsi128_si256(l)));
        return q;
    }
#endif
};

// d = min(d + q.channels(s), 255) per byte.
struct AddQuotients {
    const LevelQuotients& q;
    template <class P>
    P operator()(P d, P s) const
    {
        return addSaturated(d, q.channels(s));
    }
#ifdef MORVANE_AVX2_PATH
    MORVANE_AVX2 Pixels8 operator()(Pixels8 d, Pixels8 s) const { return addSaturated(d, q.channels(s)); }
#endif
};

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
               BlendByAlpha {255});
}

void blitAlphaLevel(uint32_t* dst, int dstW, int dstH, int x, int y, const uint32_t* src, int srcW, int srcH, int level)
{
    // Any level <= 0 already gives f = 255; raising it to 0 keeps 510 - a - level from overflowing.
    const int cover = 510 - std::clamp(level, 0, 255);
    blitSprite(dst, dstW, dstW, dstH, x, y, src, srcW, srcH, BlendByAlpha {cover});
}

void blitAddLevel(uint32_t* dst, int dstW, int dstH, int x, int y, const uint32_t* src, int srcW, int srcH, int level)
{
    const LevelQuotients q(std::clamp(level, 0, 255));
    const AddQuotients add {q};
    if (q.wide())
        blitSprite(dst, dstW, dstW, dstH, x, y, src, srcW, srcH, add);
    else
        blitSprite(dst, dstW, dstW, dstH, x, y, src, srcW, srcH, [&add](uint32_t d, uint32_t s) { return add(d, s); });
}

void blitSubLevel(uint32_t* dst, int dstW, int dstH, int x, int y, const uint32_t* src, int srcW, int srcH, int level)
{
    const uint32_t l = static_cast<uint32_t>(std::clamp(level, 0, 255));
    blitSprite(dst, dstW, dstW, dstH, x, y, src, srcW, srcH, SubScaled {l});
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
    if (src == nullptr || srcW <= 0 || srcH <= 0 || int64_t {srcW} * srcH > src->count) return;
    blitTinted(dst, dstW, dstH, x, y, src->pixels, srcW, srcH, colour);
}
