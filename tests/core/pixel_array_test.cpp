/*
 * Tests PixelArray on arrays of a few pixels, against words worked out by hand. It covers
 * construction and sizing, what the default and sized forms hold, and how copyFrom picks its pixel
 * count. It also covers the per-channel operations that add, subtract and blend, take differences
 * against a level, and copy all but zero pixels. Each case sets pixels directly and compares the
 * packed 32-bit results, with alpha in the top byte.
 */
#include "core/pixel_array.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

void setAll(PixelArray& p, uint32_t value)
{
    for (int i = 0; i < p.count; ++i) p.pixels[i] = value;
}

// Copies the first count pixels, so a whole array can be compared in one EXPECT.
std::vector<uint32_t> contents(const PixelArray& p) { return std::vector<uint32_t>(p.pixels, p.pixels + p.count); }

} // namespace

TEST(PixelArray, SizedBufferStartsBlueNotBlack)
{
    PixelArray p(2, 1);
    EXPECT_EQ(p.width, 2);
    EXPECT_EQ(p.height, 1);
    EXPECT_EQ(p.count, 2);
    // The fill value sets only the lowest byte, which is blue.
    EXPECT_EQ(contents(p), (std::vector<uint32_t> {0x000000FF, 0x000000FF}));
}

TEST(PixelArray, EmptyBufferHasNothingAndIgnoresFillAndCopy)
{
    PixelArray empty;
    PixelArray source(3, 3);
    EXPECT_EQ(empty.pixels, nullptr);
    EXPECT_EQ(empty.count, 0);
    empty.fill(0xFFFFFFFF);
    empty.copyFrom(source);
    EXPECT_EQ(empty.getPixels(), nullptr);
    EXPECT_EQ(empty.getWidth(), 0);
    EXPECT_EQ(empty.getHeight(), 0);
}

TEST(PixelArray, CreateSizesAnEmptyBuffer)
{
    PixelArray p;
    // create sizes an empty array in place and returns the same storage as pixels.
    uint32_t* storage = p.create(4, 3);
    EXPECT_EQ(storage, p.pixels);
    EXPECT_EQ(p.count, 12);
    p.fill(0x00ABCDEF);
    EXPECT_EQ(contents(p), std::vector<uint32_t>(12, 0x00ABCDEF));
}

TEST(PixelArray, CopyFromCopiesTheDestinationCountWhateverTheShape)
{
    PixelArray tall(2, 4);
    PixelArray wide(4, 2);
    PixelArray big(3, 3);
    for (int i = 0; i < 8; ++i) wide.pixels[i] = 100 + i;
    for (int i = 0; i < 9; ++i) big.pixels[i] = 200 + i;
    // tall has 8 pixels: it takes all of wide, row after row, and only the first 8 of big's 9.
    tall.copyFrom(wide);
    EXPECT_EQ(contents(tall), (std::vector<uint32_t> {100, 101, 102, 103, 104, 105, 106, 107}));
    tall.copyFrom(big);
    EXPECT_EQ(contents(tall), (std::vector<uint32_t> {200, 201, 202, 203, 204, 205, 206, 207}));

    // A source with fewer pixels is copied only as far as it goes, never read past its end.
    PixelArray small(1, 2);
    setAll(small, 7);
    tall.copyFrom(small);
    // small has 2 pixels, so only tall's first two change.
    EXPECT_EQ(contents(tall), (std::vector<uint32_t> {7, 7, 202, 203, 204, 205, 206, 207}));
}

TEST(PixelArray, AddAndSubtractScaledSource)
{
    struct Case {
        int level;
        uint32_t added, subbed;
    };
    // Source channels 255, 128, 64; this 0x10F04080.
    const Case cases[] = {
        {128, 0x10FF80A0, 0x10710060}, // colour 0x007F4020
        {300, 0x10FFBFBF, 0x10000041}, // level 255: colour 0x00FE7F3F
        {-3, 0x10F04080, 0x10F04080},  // level 0: colour 0
    };
    for (const Case& c : cases) {
        PixelArray source(1, 1), added(1, 1), subbed(1, 1);
        source.pixels[0] = 0xFFFF8040;
        added.pixels[0] = subbed.pixels[0] = 0x10F04080;
        // Worked for level 128: the source scales to 255 * 128 >> 8 = 127, 64 and 32. Added to F0,
        // 40 and 80, this saturates red at FF and gives 80 and A0; subtracted, it gives 71, 0 and
        // 60. Alpha 10 is kept either way, and levels clamp to 0..255.
        added.addScaled(source, c.level);
        subbed.subScaled(source, c.level);
        EXPECT_EQ(added.pixels[0], c.added) << "level " << c.level;
        EXPECT_EQ(subbed.pixels[0], c.subbed) << "level " << c.level;
    }
}

TEST(PixelArray, BlendBySourceAlphaWeighsAlphaAndLevel)
{
    struct Case {
        uint32_t source, self;
        int level;
        uint32_t expected;
    };
    const Case cases[] = {
        {0xFFC80000, 0xFF000000, 255, 0x00C70000},   // f = 0: 200 * 255 >> 8
        {0xFFC80000, 0xFF000000, 300, 0x00C70000},   // above 255 is 255
        {0x00C80000, 0xFFFFFFFF, 0, 0x00FEFEFE},     // f = 255: this * 255 >> 8
        {0x80640000, 0x00320000, 200, 0x00400000},   // f = 182: (100 * 73 + 50 * 182) >> 8 = 64
        {0xFF646464, 0x00323232, -1000, 0x00313131}, // no lower clamp needed: f = 255
    };
    for (const Case& c : cases) {
        PixelArray source(1, 1), self(1, 1);
        source.pixels[0] = c.source;
        self.pixels[0] = c.self;
        // Every expected word has a zero alpha byte, whatever the input alphas, so the blend
        // clears alpha.
        self.blendBySourceAlpha(source, c.level);
        EXPECT_EQ(self.pixels[0], c.expected) << std::hex << c.source << std::dec << " level " << c.level;
    }
}

TEST(PixelArray, AbsDiffIntoWritesTargetChannelsAndKeepsItsAlpha)
{
    PixelArray self(2, 1), target(2, 1);
    self.pixels[0] = 0x001EFA64; // 30, 250, 100
    self.pixels[1] = 0xFF000000;
    target.pixels[0] = 0xAB000000;
    target.pixels[1] = 0x12FFFFFF;
    // Each channel of target becomes |self - level|: 30, 250 and 100 against 100 give 70, 150 and
    // 0. Target's own alpha, AB, stays.
    self.absDiffInto(target, 100);
    EXPECT_EQ(target.pixels[0], 0xAB469600u); // 70, 150, 0
    EXPECT_EQ(target.pixels[1], 0x12646464u);
    // Results cap at 255: 30 against -300 would be 330, and 0 against 1000 would be 1000.
    self.absDiffInto(target, -300);
    EXPECT_EQ(target.pixels[0], 0xABFFFFFFu);
    self.absDiffInto(target, 1000);
    EXPECT_EQ(target.pixels[1], 0x12FFFFFFu);
    // self is only read.
    EXPECT_EQ(self.pixels[0], 0x001EFA64u);
}

TEST(PixelArray, CopyKeyedSkipsOnlyZero)
{
    PixelArray self(4, 1), source(4, 1);
    setAll(self, 0x11223344);
    const uint32_t src[4] = {0x00000000, 0xFF000000, 0x00000001, 0x00000000};
    for (int i = 0; i < 4; ++i) source.pixels[i] = src[i];
    // Only the all-zero word is skipped; the alpha-only pixel and the pixel with blue 1 are both
    // copied.
    self.copyKeyed(source);
    EXPECT_EQ(contents(self), (std::vector<uint32_t> {0x11223344, 0xFF000000, 0x00000001, 0x11223344}));
}
