/*
 * Tests the single-pixel helpers on packed ARGB words: saturating add and subtract, the channel
 * extractors and the bounds predicates. Saturating add and subtract are tested both in place on an
 * array element and as functions that return the result. The saturating forms are checked over
 * every pair of byte values against referenceSaturate, which works one byte at a time with plain
 * integers.
 */
#include "core/pixel_ops.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace {

uint32_t pack(int a, int r, int g, int b)
{
    // There is no masking: each argument must be 0..255, or it spills into the next byte.
    return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 |
           static_cast<uint32_t>(b);
}

// Byte by byte, with plain integers: the rule the packed arithmetic must reproduce.
uint32_t referenceSaturate(uint32_t p, uint32_t c, bool add)
{
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int x = static_cast<int>((p >> shift) & 0xFF);
        const int y = static_cast<int>((c >> shift) & 0xFF);
        const int v = add ? std::min(255, x + y) : std::max(0, x - y);
        out |= static_cast<uint32_t>(v) << shift;
    }
    return out;
}

} // namespace

TEST(PixelOps, SaturatingAddAndSubtractGiveTheListedBytes)
{
    uint32_t p[2] = {pack(128, 255, 64, 32), pack(16, 32, 48, 64)};
    // The middle argument is the array index changed in place. Worked: 128 + 128 and 255 + 1
    // saturate at 255, 64 + 32 = 96 and 32 + 48 = 80, while 16 - 32 stops at 0.
    addSaturate(p, 0, pack(128, 1, 32, 48));
    subSaturate(p, 1, pack(32, 16, 0, 0));
    EXPECT_EQ(p[0], pack(255, 255, 96, 80));
    EXPECT_EQ(p[1], pack(0, 16, 48, 64));
}

TEST(PixelOps, SaturatingArithmeticKeepsEveryByteApart)
{
    // Every pair of byte values in every lane, the other lanes random, so a carry or borrow
    // leaking into a neighbour shows.
    std::mt19937 rng(1234);
    for (int x = 0; x < 256; ++x) {
        for (int y = 0; y < 256; ++y) {
            // The lane under test moves through all four bytes as x + y changes, and keep clears
            // that lane from the random bits before x or y goes in.
            const int shift = 8 * ((x + y) & 3);
            const uint32_t keep = ~(0xFFu << shift);
            const uint32_t p = (rng() & keep) | static_cast<uint32_t>(x) << shift;
            const uint32_t c = (rng() & keep) | static_cast<uint32_t>(y) << shift;
            ASSERT_EQ(addSaturated(p, c), referenceSaturate(p, c, true)) << std::hex << p << " + " << c;
            ASSERT_EQ(subSaturated(p, c), referenceSaturate(p, c, false)) << std::hex << p << " - " << c;
        }
    }
}

TEST(PixelOps, ChannelsComeFromTheirBits)
{
    const uint32_t p = 0x80FF4020;
    EXPECT_EQ(alphaOf(p), 0x80);
    EXPECT_EQ(redOf(p), 0xFF);
    EXPECT_EQ(greenOf(p), 0x40);
    EXPECT_EQ(blueOf(p), 0x20);
}

TEST(PixelOps, BoundsTestsIncludeLowAndExcludeHighEdges)
{
    EXPECT_TRUE(inScreen(0));
    // The low end is inclusive, and 196608 is the first index out.
    EXPECT_TRUE(inScreen(196607));
    EXPECT_FALSE(inScreen(-1));
    EXPECT_FALSE(inScreen(196608));

    struct Case {
        int x, y;
        bool inside;
    };
    const Case rect[] = {{2, 3, true},  {9, 3, true},  {10, 3, false}, {5, 20, false},
                         {1, 5, false}, {5, 2, false}, {9, 19, true}};
    // The last two arguments are exclusive end coordinates, not sizes: x runs 2..9 and y runs
    // 3..19.
    for (const Case& c : rect) EXPECT_EQ(inRect(c.x, c.y, 2, 3, 10, 20), c.inside) << c.x << "," << c.y;

    // inBounds takes a width and height, and inRange takes a count. Each accepts 0 and rejects
    // both the size itself and -1.
    EXPECT_TRUE(inBounds(0, 0, 4, 3));
    EXPECT_FALSE(inBounds(4, 0, 4, 3));
    EXPECT_FALSE(inBounds(0, 3, 4, 3));
    EXPECT_FALSE(inBounds(-1, 0, 4, 3));
    EXPECT_TRUE(inRange(6, 7));
    EXPECT_FALSE(inRange(7, 7));
    EXPECT_FALSE(inRange(-1, 7));
}
