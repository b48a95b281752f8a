/*
 * Tests the free functions that fill, copy, add, subtract and blend runs of 32-bit pixels. A
 * sentinel word after each run checks that exactly n pixels are written, and counts of zero or
 * below must change nothing. The level blend is checked on listed pixels. It is also checked on
 * thousands of random pixels against referenceLevelBlend, a per-channel form of the same formula.
 */
#include "core/pixel_fill_blend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

// The word placed after each run; any write past n changes it.
constexpr uint32_t kSentinel = 0x12345678;

// Plain per-channel statement of the level blend, with no packed products.
uint32_t referenceLevelBlend(uint32_t d, uint32_t s, int level)
{
    // The level clamps to 0..255. f, the destination's weight out of 256, is 512 - alpha - level
    // capped at 255, so it never drops below 2. Worked: alpha 255 at level 200 gives f = 57, so a
    // source channel of 100 over black yields 100 * 198 / 256 = 77. Only the three low bytes are
    // written, which leaves alpha 0.
    if (level > 255) level = 255;
    if (level < 0) level = 0;
    const int a = static_cast<int>(s >> 24);
    int f = 512 - a - level;
    if (f > 255) f = 255;
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const int sc = static_cast<int>((s >> shift) & 0xFF);
        const int dc = static_cast<int>((d >> shift) & 0xFF);
        out |= static_cast<uint32_t>((sc * (255 - f) + dc * f) / 256) << shift;
    }
    return out;
}

// Blends a single pixel in place and returns it.
uint32_t blendOne(uint32_t d, uint32_t s, int level)
{
    blendPixelsLevel(&d, &s, 1, level);
    return d;
}

} // namespace

TEST(PixelFills, TouchExactlyNPixelsAndIgnoreNonPositiveCounts)
{
    // Counts below one must leave all five pixels alone, and the sixth word guards against writes
    // past n.
    for (int n : {-3, 0, 1, 5}) {
        std::vector<uint32_t> p(6, 0x10203040);
        p[5] = kSentinel;
        fillPixels(p.data(), n, 0xAABBCCDD);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(p[i], i < n ? 0xAABBCCDDu : 0x10203040u) << "n=" << n << " i=" << i;
        EXPECT_EQ(p[5], kSentinel);
    }
}

TEST(PixelFills, AddAndSubtractSaturateAndKeepAlphaForAlphaZeroColour)
{
    uint32_t p[3] = {0x80F01000, 0x80F01000, kSentinel};
    addFillPixels(p, 1, 0x00201020);
    subFillPixels(p + 1, 1, 0x00201020);
    // Each colour channel saturates: F0 + 20 stops at FF and 00 - 20 stops at 00. The colour's
    // alpha of 0 leaves alpha 80 unchanged.
    EXPECT_EQ(p[0], 0x80FF2020u);
    EXPECT_EQ(p[1], 0x80D00000u);
    EXPECT_EQ(p[2], kSentinel);
}

TEST(PixelArrays, CopyAddAndSubtractCombineNPixels)
{
    const uint32_t src[3] = {0x01FF0102, 0x00000000, 0xFFFFFFFF};
    uint32_t copied[4] = {0, 0, 0, kSentinel};
    uint32_t added[4] = {0x01020304, 0x01020304, 0x01020304, kSentinel};
    uint32_t subbed[4] = {0x01020304, 0x01020304, 0x01020304, kSentinel};
    // All four bytes saturate, alpha included. 01020304 plus 01FF0102 gives 02, FF, 04, 06, and
    // minus it gives 00, 00, 02, 02.
    copyPixels(copied, src, 3);
    addPixels(added, src, 3);
    subPixels(subbed, src, 3);
    EXPECT_EQ(std::vector<uint32_t>(copied, copied + 4),
              (std::vector<uint32_t> {0x01FF0102, 0, 0xFFFFFFFF, kSentinel}));
    EXPECT_EQ(std::vector<uint32_t>(added, added + 4),
              (std::vector<uint32_t> {0x02FF0406, 0x01020304, 0xFFFFFFFF, kSentinel}));
    EXPECT_EQ(std::vector<uint32_t>(subbed, subbed + 4),
              (std::vector<uint32_t> {0x00000202, 0x01020304, 0x00000000, kSentinel}));

    // Counts of 0 and -1 leave the arrays as they were.
    copyPixels(copied, src, 0);
    addPixels(added, src, -1);
    EXPECT_EQ(copied[1], 0u);
    EXPECT_EQ(added[1], 0x01020304u);
}

TEST(BlendPixelsLevel, GivesTheListedPixels)
{
    struct Case {
        uint32_t dst, src;
        int level;
        uint32_t expected;
    };
    const Case cases[] = {
        {0x00000000, 0xFFFFFFFF, 255, 0x00FCFCFC}, // (255 * 253 + 0 * 2) >> 8 = 252
        {0x00000000, 0xFFFFFFFF, 300, 0x00FCFCFC}, // above 255 is 255
        {0xFF808080, 0xFFFFFFFF, 0, 0x007F7F7F},   // the source does not show
        {0xFF808080, 0xFFFFFFFF, -5, 0x007F7F7F},  // below 0 is 0
        {0xFFFFFFFF, 0x00FFFFFF, 0, 0x00FEFEFE},   // darkens by 255/256, loses alpha
        {0x00000000, 0xFF646464, 200, 0x004D4D4D}, // 100 at weight 198/256 = 77
    };
    for (const Case& c : cases)
        EXPECT_EQ(blendOne(c.dst, c.src, c.level), c.expected)
            << std::hex << c.dst << " " << c.src << std::dec << " level " << c.level;
}

TEST(BlendPixelsLevel, MatchesPerChannelRuleOnRandomPixels)
{
    std::mt19937 rng(77);
    // 4099 is not a multiple of 4 or 8, so a tail remains after any whole steps. Levels run from
    // -20 to 280 to pass both clamps.
    std::vector<uint32_t> dst(4099), src(4099), expected(4099);
    for (int round = 0; round < 16; ++round) {
        const int level = static_cast<int>(rng() % 301) - 20;
        for (size_t i = 0; i < dst.size(); ++i) {
            dst[i] = rng();
            src[i] = rng();
            expected[i] = referenceLevelBlend(dst[i], src[i], level);
        }
        blendPixelsLevel(dst.data(), src.data(), static_cast<int>(dst.size()), level);
        ASSERT_EQ(dst, expected) << "level " << level;
    }
}

TEST(BlendPixelsBySourceAlpha, WeighsBySourceAlpha)
{
    uint32_t dst[4] = {0x00000000, 0xFFFFFFFF, 0x00000000, kSentinel};
    const uint32_t src[3] = {0x80FF0000, 0x00000000, 0xFFC86432};
    blendPixelsBySourceAlpha(dst, src, 3);
    EXPECT_EQ(dst[0], 0x007F0000u); // 255 * 128 >> 8
    EXPECT_EQ(dst[1], 0x00FEFEFEu); // 255 * 255 >> 8
    EXPECT_EQ(dst[2], 0x00C76331u); // 200, 100, 50 each * 255 >> 8
    EXPECT_EQ(dst[3], kSentinel);
}
