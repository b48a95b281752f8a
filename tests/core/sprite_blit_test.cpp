/*
 * Checks the plain sprite blits against per-pixel rules. Each case wraps a blit to one signature
 * whose last int is a level, or a colour for the tinted blit. It pairs that blit with a rule
 * giving the expected pixel from the source, the old destination and that int. reference applies
 * the rule to every source pixel placed inside the destination, and also inside 512 x 384 for the
 * frame-clipped blits. Random pictures are compared whole, then fixed cases pin exact rounding,
 * the tint formula, null or oversized sources, and PixelArray::blit.
 */
#include "core/pixel_array.h"
#include "core/sprite_blit.h"
#include "tests/core/blit_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

using Blit = std::function<void(uint32_t*, int, int, int, int, const uint32_t*, int, int, int)>;
// Expected destination pixel from source, old destination and level.
using Rule = std::function<uint32_t(uint32_t s, uint32_t d, int level)>;

struct BlitCase {
    const char* name;
    Blit blit;
    Rule rule;
    bool frameClip; // clipped to 512 x 384 as well as the destination
};

uint32_t alphaRule(uint32_t s, uint32_t d, int)
{
    // Source alpha weights the source and 255 - alpha weights the old pixel; the sum is shifted
    // right by 8. Alpha 255 turns a 255 channel into 254, and alpha 0 gives d * 255 >> 8.
    const int a = channel(s, 24);
    return perChannel(0, [&](int sh) { return (channel(s, sh) * a + channel(d, sh) * (255 - a)) >> 8; });
}

uint32_t alphaLevelRule(uint32_t s, uint32_t d, int level)
{
    // With source alpha 255, level 255 gives f = 0, so only the source shows. Any level at or
    // below 0 caps f at 255, so only the old pixel, times 255 >> 8, remains.
    const int f = std::min(255, 510 - channel(s, 24) - std::min(level, 255));
    return perChannel(0, [&](int sh) { return (channel(s, sh) * (255 - f) + channel(d, sh) * f) >> 8; });
}

uint32_t addLevelRule(uint32_t s, uint32_t d, int level)
{
    // Levels outside 0..255 act as the nearer end, so 300 behaves as 255 and -5 as 0.
    const int l = std::clamp(level, 0, 255);
    return perChannel(channel(d, 24), [&](int sh) {
        // The double product is truncated. At level 255 the source channel is added as it is, e.g.
        // 0x12 onto 0x01 gives 0x13.
        return std::min(255, channel(d, sh) + static_cast<int>((channel(s, sh) / 255.0) * l));
    });
}

uint32_t subLevelRule(uint32_t s, uint32_t d, int level)
{
    const int l = std::clamp(level, 0, 255);
    // The integer product is divided by 256, not 255, so even level 255 removes only 254 from a
    // 255 channel; results stop at 0.
    return perChannel(channel(d, 24), [&](int sh) { return std::max(0, channel(d, sh) - channel(s, sh) * l / 256); });
}

// The level argument carries the tint colour.
uint32_t tintRule(uint32_t s, uint32_t, int colour)
{
    // Only the source's lowest byte is used; each colour channel is scaled by it over 255 and
    // truncated, e.g. 0xFF with 128 gives 128 and 0x80 with 128 gives 64.
    const int v = channel(s, 0);
    return perChannel(0,
                      [&](int sh) { return static_cast<int>(channel(static_cast<uint32_t>(colour), sh) * v / 255.0); });
}

const BlitCase kBlits[] = {
    {"clipped",
     [](uint32_t* d, int w, int h, int x, int y, const uint32_t* s, int sw, int sh, int) {
         blitClipped(d, w, h, x, y, s, sw, sh);
     },
     [](uint32_t s, uint32_t, int) { return s; }, false},
    {"keyed",
     [](uint32_t* d, int w, int h, int x, int y, const uint32_t* s, int sw, int sh, int) {
         blitKeyed(d, w, h, x, y, s, sw, sh);
     },
     [](uint32_t s, uint32_t d, int) { return s != 0 ? s : d; }, true},
    {"alpha",
     [](uint32_t* d, int w, int h, int x, int y, const uint32_t* s, int sw, int sh, int) {
         blitAlpha(d, w, h, x, y, s, sw, sh);
     },
     alphaRule, true},
    {"alphaLevel", blitAlphaLevel, alphaLevelRule, false},
    {"addLevel", blitAddLevel, addLevelRule, false},
    {"subLevel", blitSubLevel, subLevelRule, false},
    {"tinted",
     [](uint32_t* d, int w, int h, int x, int y, const uint32_t* s, int sw, int sh, int c) {
         blitTinted(d, w, h, x, y, s, sw, sh, static_cast<uint32_t>(c));
     },
     tintRule, false},
};

// The plain statement: every source pixel whose place lies inside the clip is combined.
std::vector<uint32_t> reference(const BlitCase& b, std::vector<uint32_t> dst, int dstW, int dstH, int x, int y,
                                const std::vector<uint32_t>& src, int srcW, int srcH, int level)
{
    // Frame-clipped blits draw only inside both the destination and 512 x 384, whichever is
    // smaller on each axis.
    const int clipW = b.frameClip ? std::min(dstW, 512) : dstW;
    const int clipH = b.frameClip ? std::min(dstH, 384) : dstH;
    for (int r = 0; r < srcH; ++r)
        for (int k = 0; k < srcW; ++k) {
            // 64-bit places, so positions near the int limits cannot wrap into the buffer.
            const int64_t X = int64_t {x} + k, Y = int64_t {y} + r;
            if (X < 0 || X >= clipW || Y < 0 || Y >= clipH) continue;
            uint32_t& d = dst[static_cast<size_t>(Y * dstW + X)];
            // Destination rows use stride dstW, not the clip width, so a narrowed clip still
            // addresses the real buffer.
            d = b.rule(src[static_cast<size_t>(r * srcW + k)], d, level);
        }
    return dst;
}

TEST(SpriteBlits, MatchThePlainRuleOnRandomPicturesAndClippedPositions)
{
    std::mt19937 rng(1107);
    const int dstW = 37, dstH = 23, srcW = 9, srcH = 7;
    // The last level is far above 255 for the level blits and a mixed colour for the tinted one.
    const int levels[] = {-5, 0, 1, 100, 254, 255, 300, static_cast<int>(0x0080FF40)};
    for (const BlitCase& b : kBlits)
        for (const Position& p : kPositions)
            for (int level : levels) {
                std::vector<uint32_t> src = randomPixels(rng, srcW * srcH);
                // The keyed blit treats 0 as its key and leaves the old pixel there.
                src[3] = 0; // the key of the keyed blit
                const std::vector<uint32_t> dst = randomPixels(rng, dstW * dstH);
                std::vector<uint32_t> got = dst;
                b.blit(got.data(), dstW, dstH, p.x, p.y, src.data(), srcW, srcH, level);
                ASSERT_EQ(got, reference(b, dst, dstW, dstH, p.x, p.y, src, srcW, srcH, level))
                    << b.name << " at (" << p.x << ", " << p.y << ") level " << level;
            }
}

TEST(SpriteBlits, FixedFrameBlitsAlsoStopAtTheFrameAndAtASmallerDestination)
{
    // keyed and alpha clip to 512 x 384: on a wider destination column 512 on stays; on a smaller
    // one nothing is written past it (the guard words after it stay).
    std::mt19937 rng(7);
    const std::vector<uint32_t> src = randomPixels(rng, 40 * 30);
    for (const BlitCase& b : kBlits) {
        if (!b.frameClip) continue;
        const struct {
            int w, h, x, y;
        } shapes[] = {{600, 400, 490, 370}, {20, 10, 5, 3}, {520, 380, 500, 370}};
        for (const auto& s : shapes) {
            // 64 extra words after the w x h picture catch any write past the destination.
            std::vector<uint32_t> dst = randomPixels(rng, s.w * s.h + 64);
            const std::vector<uint32_t> before = dst;
            b.blit(dst.data(), s.w, s.h, s.x, s.y, src.data(), 40, 30, 0);
            // Only the first w x h words go through reference; the guard words are checked
            // separately.
            std::vector<uint32_t> want(before.begin(), before.begin() + s.w * s.h);
            want = reference(b, want, s.w, s.h, s.x, s.y, src, 40, 30, 0);
            EXPECT_TRUE(std::equal(want.begin(), want.end(), dst.begin())) << b.name << " on " << s.w << "x" << s.h;
            EXPECT_TRUE(std::equal(before.end() - 64, before.end(), dst.end() - 64)) << b.name;
        }
    }
}

TEST(BlitClipped, SpriteOverTheBottomLeftCornerKeepsOnlyItsVisiblePart)
{
    std::vector<uint32_t> dst(512 * 384, 0xDEADBEEF);
    std::vector<uint32_t> src(100);
    for (int i = 0; i < 100; ++i) src[i] = 0x1000u + static_cast<uint32_t>(i);
    blitClipped(dst.data(), 512, 384, -5, 380, src.data(), 10, 10);
    int drawn = 0;
    for (int y = 0; y < 384; ++y)
        for (int x = 0; x < 512; ++x) {
            const uint32_t d = dst[y * 512 + x];
            if (d == 0xDEADBEEF) continue;
            ++drawn;
            // Destination (x, y) shows source column x + 5, row y - 380: k >= 5 and r <= 3.
            EXPECT_EQ(d, 0x1000u + static_cast<uint32_t>((y - 380) * 10 + x + 5)) << x << "," << y;
        }
    EXPECT_EQ(drawn, 5 * 4);
}

TEST(SpriteBlits, ExactLevelValues)
{
    struct Case {
        const char* what;
        uint32_t src, dst;
        int level;
        uint32_t want;
        void (*blit)(uint32_t*, int, int, int, int, const uint32_t*, int, int, int);
    };
    const Case cases[] = {
        {"add at 255 adds unchanged", 0xFF123456, 0x01010101, 255, 0x01133557, blitAddLevel},
        {"add at 0 adds nothing", 0xFFFFFFFF, 0x01020304, 0, 0x01020304, blitAddLevel},
        // 147 / 255.0 * 85 falls just below 49 in double precision: 48, where 147 * 85 / 255 is 49.
        {"add at 85 keeps the double rounding", 0x00939393, 0, 85, 0x00303030, blitAddLevel},
        {"sub at 255 takes 254 of 255", 0x00FFFFFF, 0x80FFFFFF, 255, 0x80010101, blitSubLevel},
        {"alpha level 255 opaque: 255 becomes 254", 0xFFFFFFFF, 0xFF000000, 255, 0x00FEFEFE, blitAlphaLevel},
        {"alpha level below 0 as 0", 0xFFFFFFFF, 0xFF808080, -1000000, 0x007F7F7F, blitAlphaLevel},
    };
    for (const Case& c : cases) {
        uint32_t d = c.dst;
        // A 1 x 1 source on a 1 x 1 destination reduces each blit to its per-pixel rule.
        c.blit(&d, 1, 1, 0, 0, &c.src, 1, 1, c.level);
        EXPECT_EQ(d, c.want) << c.what;
    }
    uint32_t d = 0xFFFFFFFF;
    const uint32_t clear = 0x00FFFFFF;
    blitAlpha(&d, 1, 1, 0, 0, &clear, 1, 1);
    EXPECT_EQ(d, 0x00FEFEFEu) << "source alpha 0 leaves (d * 255) >> 8";
}

TEST(BlitTinted, ScalesTheColourByTheBlueByte)
{
    uint32_t d = 0xFFFFFFFF;
    const uint32_t s = 0xFF000080; // blue 128
    blitTinted(&d, 1, 1, 0, 0, &s, 1, 1, 0x00FF8000);
    EXPECT_EQ(d, 0x00804000u);
    // Every colour channel and blue byte against the double formula.
    for (int c = 0; c < 256; ++c)
        for (int v = 0; v < 256; ++v) {
            const uint32_t src = static_cast<uint32_t>(v);
            uint32_t out = 0;
            // The colour is in green only and the blue byte carries v, so out >> 8 is the green
            // result (red stays 0), for every colour byte against every blue byte.
            blitTinted(&out, 1, 1, 0, 0, &src, 1, 1, static_cast<uint32_t>(c) << 8);
            ASSERT_EQ(static_cast<int>(out >> 8), static_cast<int>(c * v / 255.0)) << c << " " << v;
        }
}

TEST(BlitTintedArray, SkipsAMissingOrTooSmallSource)
{
    PixelArray tile(4, 4);
    tile.fill(0x000000FF);
    std::vector<uint32_t> dst(64, 0x11111111);
    // A null source, and a requested 5 x 4 from a 4 x 4 array, must both leave every pixel as it
    // was.
    blitTintedArray(dst.data(), 8, 8, 0, 0, nullptr, 4, 4, 0x00FFFFFF);
    blitTintedArray(dst.data(), 8, 8, 0, 0, &tile, 5, 4, 0x00FFFFFF);
    EXPECT_EQ(dst, std::vector<uint32_t>(64, 0x11111111));
    // At (6, 6) only a 2 x 2 corner of the 8 x 8 buffer is covered; blue 255 scales the colour by
    // 1, so it is written as given.
    blitTintedArray(dst.data(), 8, 8, 6, 6, &tile, 4, 4, 0x00FFFFFF);
    EXPECT_EQ(dst[6 * 8 + 6], 0x00FFFFFFu);
    EXPECT_EQ(dst[7 * 8 + 7], 0x00FFFFFFu);
    EXPECT_EQ(dst[5 * 8 + 5], 0x11111111u);
}

TEST(PixelArrayBlit, CopiesTheSourceClippedIntoThisBuffer)
{
    PixelArray screen(6, 4);
    PixelArray sprite(3, 2);
    sprite.fill(0xFF00FF00);
    // A 3 x 2 sprite at (4, 3) on a 6 x 4 buffer keeps only columns 4 and 5 of row 3. The null
    // source changes nothing, and other pixels keep 0x000000FF, which the test expects a new
    // PixelArray to hold.
    screen.blit(4, 3, &sprite);
    screen.blit(0, 0, nullptr);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(screen.pixels[y * 6 + x], (x >= 4 && y == 3) ? 0xFF00FF00u : 0x000000FFu) << x << "," << y;
}

} // namespace
