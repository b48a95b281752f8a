/*
 * Tests FX_Noise, whose flag bits pick passes: 0x01 colour noise, 0x02, 0x04 and 0x08 pixel
 * jitters, 0x10 grey columns, 0x20 grey rows, 0x40 band wobble, 0x80 column jitter and 0x100 row
 * jitter. Each screen pixel encodes its own coordinates, so a test can read where a moved pixel
 * came from. drewSince checks how many rand numbers a pass used, which pins down how often it
 * draws. NoiseFixture runs isActive, update and render for each frame.
 */
#include "effects/fx_noise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <numbers>
#include <set>
#include <vector>

namespace {

// Pixel (x, y) of a w-wide picture reads 0xFF000000 | y << 9 | x: it tells where it came from.
uint32_t at(int x, int y) { return 0xFF000000u | static_cast<uint32_t>(y) << 9 | static_cast<uint32_t>(x); }

// x takes the low nine bits and y the bits above, which holds x up to 511 for the 512 x 384
// screen.
void fillCoordinates(PixelArray& p)
{
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) p.pixels[y * p.width + x] = at(x, y);
}

// The value rand gives after `draws` draws from seed.
int randAfter(unsigned seed, long draws)
{
    std::srand(seed);
    for (long i = 0; i < draws; ++i) std::rand();
    return std::rand();
}

// Exactly `draws` numbers were drawn since srand(seed).
testing::AssertionResult drewSince(unsigned seed, long draws)
{
    // The next number must be taken before randAfter reseeds, or it would be compared against a
    // fresh sequence.
    const int next = std::rand();
    if (next == randAfter(seed, draws)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "not " << draws << " draws since srand(" << seed << ")";
}

struct NoiseFixture {
    FX_Noise effect;
    PixelArray screen;

    // The default 512 x 384 matters, because several passes act only on that size.
    NoiseFixture(int flags, int w = 512, int h = 384) : effect(w, h, flags), screen(w, h)
    {
        fillCoordinates(screen);
        effect.setTarget(&screen);
    }
    void frame(float t)
    {
        effect.isActive(t);
        effect.update();
        effect.render();
    }
    uint32_t pixel(int x, int y) const { return screen.pixels[y * screen.width + x]; }
};

// At t = -1 the key has not begun, so setRange's 200 stays. At 0.5 the range is 32, and at 0.9 it
// is 6.4 truncated to 6. After the key ends the range is no longer updated, so 6 holds rather than
// the key's end value 0.
TEST(FxNoise, RangeKeysSetTheRangeAndTheLastValueStays)
{
    FX_Noise e(4, 4, 0);
    e.setRange(200);
    e.addNoiseKey(LinearInterpolator<int>(64, 0, 0.0f, 1.0f));
    const float times[] = {-1.0f, 0.5f, 0.9f, 2.0f};
    const int ranges[] = {200, 32, 6, 6};
    for (int i = 0; i < 4; ++i) {
        e.isActive(times[i]);
        e.update();
        EXPECT_EQ(e.range, ranges[i]) << "t " << times[i];
    }
}

TEST(FxNoise, RowJitterAtRangeZeroMovesThePictureDownOneRowEveryFrame)
{
    // At range 0 every row takes the row above it, and row 0, which has no row above, keeps
    // itself.
    NoiseFixture f(0x100);
    f.effect.setRange(0);
    f.frame(0.0f);
    for (int y : {0, 1, 2, 200, 383}) {
        EXPECT_EQ(f.pixel(0, y), at(0, y == 0 ? 0 : y - 1)) << "row " << y;
        EXPECT_EQ(f.pixel(511, y), at(511, y == 0 ? 0 : y - 1)) << "row " << y;
    }
    // The second frame works on the screen the first one already shifted, so row 300 now shows row
    // 298.
    f.frame(0.1f);
    EXPECT_EQ(f.pixel(7, 1), at(7, 0));
    EXPECT_EQ(f.pixel(7, 300), at(7, 298));
}

TEST(FxNoise, ColumnJitterAtRangeZeroMovesThePictureRightOneColumn)
{
    NoiseFixture f(0x80);
    f.effect.setRange(0);
    f.frame(0.0f);
    for (int x : {0, 1, 2, 300, 511}) {
        EXPECT_EQ(f.pixel(x, 0), at(x == 0 ? 0 : x - 1, 0)) << "column " << x;
        EXPECT_EQ(f.pixel(x, 383), at(x == 0 ? 0 : x - 1, 383)) << "column " << x;
    }
}

TEST(FxNoise, RowAndColumnJitterStayWithinTheirLeaningShiftAndDrawOncePerLine)
{
    // Range 4: shifts -3..1, past the far edge wrapping, before the near edge clamping to 0.
    for (const int flag : {0x80, 0x100}) {
        NoiseFixture f(flag);
        f.effect.setRange(4);
        std::srand(11);
        f.frame(0.0f);
        // Column jitter draws once per column (512 draws) and row jitter once per row (384 draws).
        const int lines = flag == 0x80 ? 512 : 384;
        EXPECT_TRUE(drewSince(11, lines)) << "flag " << flag;
        for (int i = 0; i < lines; ++i) {
            const uint32_t p = flag == 0x80 ? f.pixel(i, 5) : f.pixel(5, i);
            const int from = flag == 0x80 ? static_cast<int>(p & 0x1FF) : static_cast<int>((p >> 9) & 0x1FF);
            std::set<int> allowed;
            for (int shift = -3; shift <= 1; ++shift) {
                // C++ gives a negative remainder for a negative sum, and mapping it to 0 matches
                // the clamp at the near edge; a sum past the far edge wraps through the remainder.
                const int s = (i + shift) % lines;
                allowed.insert(s < 0 ? 0 : s);
            }
            EXPECT_TRUE(allowed.count(from)) << "flag " << flag << " line " << i << " took " << from;
        }
    }
}

TEST(FxNoise, RangesBelowTheirRemaindersLimitsSkipThosePasses)
{
    // Colour noise needs range 1 or more, and row and column jitter need range 0 or more; below
    // that they draw no numbers and leave the screen.
    for (const int range : {-1, 0}) {
        NoiseFixture f(0x01 | (range < 0 ? 0x180 : 0));
        f.effect.setRange(range);
        std::srand(3);
        f.frame(0.0f);
        EXPECT_TRUE(drewSince(3, 0)) << "range " << range;
        EXPECT_EQ(f.pixel(10, 10), at(10, 10));
    }
}

TEST(FxNoise, GreyRowsWithoutABlendModeDrawNothingButStillDrawTheirNumbers)
{
    // No blend mode is set, yet each of the twenty rows still draws one number per column.
    NoiseFixture f(0x20);
    std::srand(21);
    f.frame(1.0f);
    EXPECT_TRUE(drewSince(21, 20 * 512));
    for (int y = 0; y < 384; ++y)
        for (int x = 0; x < 512; x += 37) ASSERT_EQ(f.pixel(x, y), at(x, y));
}

// Seed k draws its x, then its factor step (step x 0.1 - 2 in single precision); its column
// sits at x + 4k after a second, its greys below (trunc(x x factor) & 255) + 1.
TEST(FxNoise, GreyColumnsSitAtTheirSeedsAndMoveRight4kPixelsASecond)
{
    std::srand(7);
    std::map<int, int> bounds; // column -> the largest bound of the seeds drawn there
    for (int k = 0; k < 100; ++k) {
        const int x = std::rand() % 512;
        // The literal is 0.1f widened to double, so the factor matches the single-precision step.
        const float factor = static_cast<float>((std::rand() % 50) * 0.10000000149011612 - 2.0);
        // Only the first twenty seeds become lines, but all hundred are drawn so the x values stay
        // in step with rand.
        if (k >= 20) continue; // twenty lines are drawn
        const int column = (x + 4 * k) % 512;
        const int bound = (static_cast<int>(x * factor) & 0xFF) + 1;
        // Two seeds can land on one column; keeping the larger bound holds whichever is drawn
        // last.
        bounds[column] = std::max(bounds[column], bound);
    }
    // Reseeding 7 before the fixture is built gives the effect the same seeds as the loop above;
    // seed 5 then feeds the frame's 20 x 384 grey draws.
    std::srand(7);
    NoiseFixture f(0x10);
    f.effect.setBlendMode(0);
    std::srand(5);
    f.frame(1.0f);
    EXPECT_TRUE(drewSince(5, 20 * 384));
    for (int x = 0; x < 512; ++x) {
        for (int y = 0; y < 384; y += 19) {
            const uint32_t p = f.pixel(x, y);
            const auto column = bounds.find(x);
            if (column == bounds.end()) {
                ASSERT_EQ(p, at(x, y)) << "column " << x;
                continue;
            }
            const uint32_t v = p & 0xFF;
            ASSERT_EQ(p, v << 16 | v << 8 | v) << "column " << x << " row " << y;
            ASSERT_LT(static_cast<int>(v), column->second) << "column " << x << " row " << y;
        }
    }
}

// At t = 0.5 row k has risen 2k rows from its seed, counted up from row 383. A grey is added onto
// 0x10 with alpha kept, so it is never below 0x10.
TEST(FxNoise, GreyRowsAddFromTheBottomAndMoveUp)
{
    NoiseFixture f(0x20);
    f.screen.fill(0xFF101010u);
    f.effect.setBlendMode(1);
    f.frame(0.5f);
    std::set<int> rows;
    for (int k = 0; k < 20; ++k) rows.insert(383 - (f.effect.seeds[k].x + 2 * k) % 384);
    for (int y = 0; y < 384; ++y) {
        for (int x = 0; x < 512; x += 41) {
            const uint32_t p = f.pixel(x, y);
            if (!rows.count(y)) {
                ASSERT_EQ(p, 0xFF101010u) << "row " << y;
                continue;
            }
            const uint32_t v = (p & 0xFF);
            ASSERT_GE(v, 0x10u);
            ASSERT_EQ(p, 0xFF000000u | v << 16 | v << 8 | v) << "row " << y;
        }
    }
}

// Twelve pixels take one draw each, starting with pixel 11. The mask passes only red, where draw %
// 256 is added and capped at 255, and alpha is cleared.
TEST(FxNoise, ColourNoiseAddsTheMaskedDrawFromTheLastPixelBackward)
{
    NoiseFixture f(0x01, 4, 3);
    f.screen.fill(0xFF204060u);
    f.effect.setRange(256);
    f.effect.setRGB(0xFF0000);
    std::srand(8);
    const int first = std::rand();
    const int second = std::rand();
    std::srand(8);
    f.frame(0.0f);
    EXPECT_TRUE(drewSince(8, 12));
    const auto red = [](int draw) { return std::min(255, 0x20 + (draw % 256)); };
    EXPECT_EQ(f.screen.pixels[11], static_cast<uint32_t>(red(first) << 16 | 0x4060));
    EXPECT_EQ(f.screen.pixels[10], static_cast<uint32_t>(red(second) << 16 | 0x4060));

    f.screen.fill(0xFF204060u);
    f.effect.setRange(1);
    // At range 1 every draw % 1 is 0, so only the alpha clearing remains.
    f.frame(0.0f);
    EXPECT_EQ(f.screen.pixels[0], 0x00204060u) << "range 1 only clears alpha";
}

TEST(FxNoise, PixelJittersVisitTheirPixelsAndKeepTheirEdges)
{
    struct Case {
        int flag;
        long draws; // for 16 x 8
        bool keepsLastRowAndColumn;
    };
    // 0x02 draws once per pixel outside the last row and column, 0x04 once per pixel, and 0x08
    // twice per inner pixel.
    const Case cases[] = {{0x02, 15 * 7, true}, {0x04, 16 * 8, false}, {0x08, 2 * 15 * 7, true}};
    for (const Case& c : cases) {
        NoiseFixture f(c.flag, 16, 8);
        f.effect.setLevel(2);
        std::srand(13);
        f.frame(0.0f);
        EXPECT_TRUE(drewSince(13, c.draws)) << "flag " << c.flag;
        if (c.keepsLastRowAndColumn) {
            for (int x = 0; x < 16; ++x) EXPECT_EQ(f.pixel(x, 7), at(x, 7)) << "flag " << c.flag;
            for (int y = 0; y < 8; ++y) EXPECT_EQ(f.pixel(15, y), at(15, y)) << "flag " << c.flag;
        }

        NoiseFixture still(c.flag, 16, 8);
        still.effect.setLevel(0);
        still.frame(0.0f);
        for (int i = 0; i < still.screen.count; ++i)
            ASSERT_EQ(still.screen.pixels[i], at(i % 16, i / 16)) << "level 0 moves nothing";
    }
}

TEST(FxNoise, BandWobbleShiftsEachBandLeftByItsDepth)
{
    struct Case {
        float t;
        int scale; // shift = scale * x_b / 512
    };
    // The cases fit scale = 33 + 32 sin(8t). With seeds[b].x below 512, scale 1 gives shift 0.
    const Case cases[] = {
        {0.0f, 33},
        {static_cast<float>(std::numbers::pi / 16), 65},    // sin(8t) = 1
        {static_cast<float>(3 * std::numbers::pi / 16), 1}, // sin(8t) = -1: every shift 0
    };
    for (const Case& c : cases) {
        NoiseFixture f(0x40);
        f.frame(c.t);
        for (int b = 0; b < 48; ++b) {
            const int shift = c.scale * f.effect.seeds[b].x / 512;
            for (const int y : {8 * b, 8 * b + 7}) {
                for (int x = 0; x < 512; ++x) {
                    // A pixel whose source would pass column 511 keeps its own value.
                    const uint32_t want = x + shift <= 511 ? at(x + shift, y) : at(x, y);
                    ASSERT_EQ(f.pixel(x, y), want) << "t " << c.t << " band " << b << " x " << x;
                }
            }
        }
    }
}

TEST(FxNoise, ScreenShapedPassesSkipOtherSizesAndSmallTargetsAreLeftAlone)
{
    // 0x1C0 is the band, column and row passes, which act only on 512 x 384; at 256 x 192 they
    // draw nothing.
    NoiseFixture f(0x1C0, 256, 192);
    std::srand(1);
    f.frame(0.3f);
    EXPECT_TRUE(drewSince(1, 0));
    EXPECT_EQ(f.pixel(100, 100), at(100, 100));

    // An effect sized 512 x 384 with every flag set leaves a 16 x 16 target untouched.
    FX_Noise e(512, 384, 0x1FF);
    e.setRange(5);
    e.setLevel(1);
    e.setBlendMode(0);
    PixelArray small(16, 16);
    fillCoordinates(small);
    e.setTarget(&small);
    e.render();
    EXPECT_EQ(small.pixels[17], at(1, 1));
}

} // namespace
