/*
 * Tests the line drawers and clipping helpers from scene3d/lines.h on a 512 x 384 buffer filled
 * with opaque black. The tests cover antialiased lines, plain lines, additive blend lines, brush
 * lines, depth-tested brush lines, outcodes, integer and float line clipping, and byte-saturating
 * pixel helpers. Most tests compare the exact set of pixels that changed, so a single stray write
 * fails the test. The depth test uses the shared zBuffer and resets it with clearZBuffer before
 * drawing.
 */
#include "core/frame_buffers.h"
#include "scene3d/lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace {

// Only the last two fixture tests pass 512 and 384 to the drawers; outcode, clipLine and
// pointInScreen take no size, yet their tests treat 511 and 383 as the last column and row.
constexpr int kW = 512;
constexpr int kH = 384;
// Alpha 0xFF marks an untouched pixel, because the antialiased drawer clears the alpha byte of
// every pixel it plots, even at weight 0.
constexpr uint32_t kOpaqueBlack = 0xFF000000u;

using Points = std::set<std::pair<int, int>>;

class Lines : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so every test starts from an all-black screen.
    std::vector<uint32_t> screen = std::vector<uint32_t>(kW * kH, kOpaqueBlack);
    // The buffer is row-major: pixel (x, y) is at index y * kW + x.
    uint32_t at(int x, int y) const { return screen[y * kW + x]; }
    // Any pixel that is not exactly opaque black counts as changed, so a plot that writes back
    // 0xFF000000 would not show up here.
    Points changed() const
    {
        Points out;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (at(x, y) != kOpaqueBlack) out.insert({x, y});
        return out;
    }
};

} // namespace

TEST_F(Lines, HorizontalAntialiasedLineWeights)
{
    // The line lies on y = 20.0 exactly, so it splits its weight between rows 20 and 21, with all
    // of it on row 20.
    drawLineAA(screen.data(), 10.0f, 20.0f, 100.0f, 20.0f, kW, kH, 0xFFFFFF);
    // Weight 127 at both ends: (255 * 127) >> 8 = 126.
    EXPECT_EQ(at(10, 20), 0x007E7E7Eu);
    EXPECT_EQ(at(100, 20), 0x007E7E7Eu);
    for (int x = 11; x <= 99; ++x) ASSERT_EQ(at(x, 20), 0x00FEFEFEu) << x;
    // Row 21 is plotted with weight 0: colour kept, alpha cleared.
    for (int x = 10; x <= 100; ++x) ASSERT_EQ(at(x, 21), 0x00000000u) << x;
    EXPECT_EQ(at(9, 20), kOpaqueBlack);
    EXPECT_EQ(at(101, 20), kOpaqueBlack);
    // Rows 20 and 21 each change in columns 10 through 100, which is 91 pixels per row.
    EXPECT_EQ(changed().size(), 2u * 91u);
}

TEST_F(Lines, EndpointsOutsideAreMovedOntoTheEdge)
{
    // The clipped ends fall on columns 0 and 511, and they still get the half end weight.
    drawLineAA(screen.data(), -50.0f, 100.0f, 600.0f, 100.0f, kW, kH, 0xFFFFFF);
    EXPECT_EQ(at(0, 100), 0x007E7E7Eu);
    EXPECT_EQ(at(511, 100), 0x007E7E7Eu);
    EXPECT_EQ(at(1, 100), 0x00FEFEFEu);
    EXPECT_EQ(at(510, 100), 0x00FEFEFEu);
}

TEST_F(Lines, SubPixelOrNotANumberLinesDrawNothing)
{
    // This span covers less than one pixel in x and y, so nothing is plotted.
    drawLineAA(screen.data(), 10.2f, 5.0f, 10.9f, 5.5f, kW, kH, 0xFFFFFF);
    // A NaN in any coordinate also leaves the screen untouched.
    drawLineAA(screen.data(), NAN, 5.0f, 100.0f, 5.5f, kW, kH, 0xFFFFFF);
    drawLineAA(screen.data(), 10.0f, 5.0f, 100.0f, NAN, kW, kH, 0xFFFFFF);
    EXPECT_TRUE(changed().empty());
}

// At 45 degrees the interior walks rows: pairs side by side, (t, y) and (t + 1, y).
TEST_F(Lines, FortyFiveDegreesIsYMajor)
{
    // Here dx equals dy, and the interior pixel gets full weight while its right neighbour gets
    // weight 0; the pixel below stays black.
    drawLineAA(screen.data(), 10.0f, 10.0f, 20.0f, 20.0f, kW, kH, 0xFFFFFF);
    EXPECT_EQ(at(11, 11), 0x00FEFEFEu);
    EXPECT_EQ(at(12, 11), 0x00000000u);
    EXPECT_EQ(at(11, 12), kOpaqueBlack);
}

// Blending: (R + ((colour - R) * w >> 8)) per channel with an arithmetic shift.
TEST_F(Lines, BlendMovesTowardTheColourAndRoundsDown)
{
    // Channels are alpha 0x80, red 200, green 16 and blue 0.
    std::fill(screen.begin(), screen.end(), 0x80C81000u);
    // Interior pixels have weight 255, the same weight that turned white into 0xFE in the first
    // test.
    drawLineAA(screen.data(), 10.0f, 20.0f, 100.0f, 20.0f, kW, kH, 0x00000010u);
    // Red 200 + (-51000 >> 8) = 200 - 200 = 0 (truncation would leave 1); green 16 -> 0;
    // blue 0 + (4080 >> 8) = 15.
    EXPECT_EQ(at(50, 20), 0x0000000Fu);
}

// Plots at the target's height and beyond are dropped; a plot past the right edge lands at
// the start of the next row (only the index is bounded). A row of sentinels follows the target.
TEST_F(Lines, SmallTargetIsNeverOverrun)
{
    // The target is 40 x 10 and the vector has one extra row, so any write at row 10 changes a
    // sentinel.
    constexpr int w = 40;
    constexpr int h = 10;
    struct Case {
        float x0, y0, x1, y1;
        std::vector<std::pair<Points, uint32_t>> expected;
    };
    Points rowMiddle;
    // Columns 1 to 38 of row 9 are the interior of the first case's line.
    for (int x = 1; x <= 38; ++x) rowMiddle.insert({x, 9});
    // Column 40 has index (y + 1) * 40, which is column 0 of the next row; the line rows 0 to 8
    // therefore show up in rows 1 to 9. Line row 9 would hit index 400, the first sentinel, and is
    // dropped.
    Points wrappedFull {{0, 1}};
    Points wrappedClear;
    for (int y = 2; y <= 9; ++y) {
        wrappedFull.insert({0, y});
        wrappedClear.insert({1, y});
    }
    const Case cases[] = {
        // Row 9 at half weight each side: ends 63 x 255 >> 8 = 62, the rest 128 x 255 >> 8 = 127.
        {0.0f, 9.5f, 39.0f, 9.5f, {{{{0, 9}, {39, 9}}, 0x003E3E3Eu}, {rowMiddle, 0x007F7F7Fu}}},
        // x 39.5 rounds to column 40: full weight there, weight 0 (alpha cleared) beside it.
        {39.5f, 0.0f, 39.5f, 30.0f, {{wrappedFull, 0x00FEFEFEu}, {wrappedClear, 0x00000000u}}},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> small((h + 1) * w, kOpaqueBlack);
        drawLineAA(small.data(), c.x0, c.y0, c.x1, c.y1, w, h, 0xFFFFFF);
        for (int y = 0; y <= h; ++y) {
            for (int x = 0; x < w; ++x) {
                uint32_t want = kOpaqueBlack;
                // A pixel that matches no expected set must still be opaque black, and this covers
                // the sentinel row as well.
                for (const auto& [points, colour] : c.expected)
                    if (points.count({x, y}) != 0) want = colour;
                ASSERT_EQ(small[y * w + x], want) << x << "," << y << " of line from " << c.x0 << "," << c.y0;
            }
        }
    }
}

// Each case lists every plotted pixel, and the end point is never among them. For example, (0,0)
// to (4,2) plots four pixels, and (-5,2) to (0,2) clips to nothing.
TEST_F(Lines, PlainLinePasses)
{
    struct Case {
        int x0, y0, x1, y1;
        Points expected;
    } cases[] = {
        {0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {0, 0, 2, 4, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        {4, 0, 0, 2, {{4, 0}, {3, 0}, {2, 1}, {1, 1}}},
        {0, 4, 4, 2, {{0, 4}, {1, 4}, {2, 3}, {3, 3}}},
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
        {3, 3, 0, 0, {{3, 3}, {2, 2}, {1, 1}}},
        {0, 3, 3, 0, {{0, 3}, {1, 2}, {2, 1}}},
        {-5, 2, 0, 2, {}},
        {-5, 2, 2, 2, {{0, 2}, {1, 2}}},
        {7, 7, 7, 7, {}},
    };
    for (const Case& c : cases) {
        // The screen is refilled for each case so that changed() sees only that case's pixels.
        std::fill(screen.begin(), screen.end(), kOpaqueBlack);
        drawLine(screen.data(), c.x0, c.y0, c.x1, c.y1, 0x123456, kW, kH);
        EXPECT_EQ(changed(), c.expected) << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
    }
    // Clamped to (511, 383) - (500, 383).
    drawLine(screen.data(), 600, 500, 500, 500, 0x123456, kW, kH);
    EXPECT_EQ(at(511, 383), 0x123456u);
    // Column 501 is plotted but column 500, the clamped end, is not.
    EXPECT_EQ(at(501, 383), 0x123456u);
    EXPECT_EQ(at(500, 383), kOpaqueBlack);
}

TEST_F(Lines, BlendLineAddsTheScaledColour)
{
    std::fill(screen.begin(), screen.end(), 0x00F00000u);
    // Each colour byte is scaled by 128/256 (0x80 becomes 0x40) and added with saturation, so red
    // 0xF0 + 0x40 stops at 0xFF. The expected alpha stays 0, and the end pixel (2, 0) is left
    // alone.
    drawBlendLine(screen.data(), 0, 0, 2, 0, 0xFF808080u, kW, kH, 128);
    EXPECT_EQ(at(1, 0), 0x00FF4040u);
    EXPECT_EQ(at(2, 0), 0x00F00000u);
}

TEST_F(Lines, BrushLinesStampBlocksInsideTheScreen)
{
    // The brush is 4 wide and 3 high, so x is clamped to 511 - 4 = 507.
    drawBrushLine(screen.data(), 600, 10, 700, 10, 0x42, kW, 0, 4, 3);
    EXPECT_TRUE(changed().empty()); // both ends clamp to 507: no points
    drawBrushLine(screen.data(), 500, 500, 510, 500, 0x42, kW, 0, 4, 3);
    // x 500 -> 500 (504 < 511), x 510 -> 507; y 500 -> 381.
    Points expected;
    for (int x = 500; x < 507; ++x)
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j) expected.insert({x + i, 381 + j});
    EXPECT_EQ(changed(), expected);
    // A brush 600 wide cannot fit on the screen, so nothing more is drawn.
    drawBrushLine(screen.data(), 0, 0, 10, 0, 0x42, kW, 0, 600, 3);
    EXPECT_EQ(changed(), expected);
}

TEST_F(Lines, DepthBrushLineStepsDepthAndTestsIt)
{
    // Depths start from the value clearZBuffer writes, which column 13 still holds below.
    clearZBuffer();
    zBuffer[10 * kW + 11] = -5.0f;
    // A point is written only where its depth is not below the stored one: column 11 would get
    // -1.5, which is greater than the -5 already there, so it is skipped.
    drawBrushLineZ(screen.data(), 10, 10, -1.0f, 13, 10, -3.0f, 0x77, kW, 0, 1, 1);
    // Step (-3 - -1) / (3 + 1) = -0.5 per point.
    EXPECT_EQ(zBuffer[10 * kW + 10], -1.0f);
    EXPECT_EQ(zBuffer[10 * kW + 11], -5.0f);
    EXPECT_EQ(at(11, 10), kOpaqueBlack);
    EXPECT_EQ(zBuffer[10 * kW + 12], -2.0f);
    EXPECT_EQ(at(12, 10), 0x77u);
    // Column 13 is the end of the line and is not drawn, so it keeps the cleared depth.
    EXPECT_EQ(zBuffer[10 * kW + 13], 2147483648.0f);
}

TEST(LineClipping, OutcodesAndScreenTests)
{
    EXPECT_EQ(outcode(0, 0), 0);
    EXPECT_EQ(outcode(511, 383), 0);
    EXPECT_EQ(outcode(-1, 384), outcodeLeft | outcodeBottom);
    EXPECT_EQ(outcode(512, -1), outcodeRight | outcodeTop);
    // The float versions treat 511.5 as outside, so the right bound is column 511, not 512.
    EXPECT_EQ(outcodeFloat(511.5f, 383.0f), 2);
    EXPECT_EQ(outcodeFloat(-0.5f, -0.5f), 9);
    EXPECT_EQ(pointInScreen(511, 383), 1);
    EXPECT_EQ(pointInScreen(512, 383), 0);
    EXPECT_EQ(pointInScreenFloat(511.0f, 0.0f), 1);
    EXPECT_EQ(pointInScreenFloat(511.5f, 0.0f), 0);
}

TEST(LineClipping, CohenSutherland)
{
    int x0 = 10, y0 = -5, x1 = 50, y1 = -1;
    // Both ends lie above the screen, so the line is rejected with 0 and the coordinates are left
    // unchanged.
    EXPECT_EQ(clipLine(&x0, &y0, &x1, &y1), 0);
    EXPECT_EQ(x0, 10);
    EXPECT_EQ(y1, -1);

    x0 = -10, y0 = 100, x1 = 10, y1 = 100;
    // Only the off-screen left end moves, onto column 0.
    EXPECT_EQ(clipLine(&x0, &y0, &x1, &y1), 1);
    EXPECT_EQ(std::make_pair(x0, y0), std::make_pair(0, 100));
    EXPECT_EQ(std::make_pair(x1, y1), std::make_pair(10, 100));

    // Far endpoints: the products exceed 32 bits.
    x0 = -100000, y0 = -100000, x1 = 100000, y1 = 100000;
    EXPECT_EQ(clipLine(&x0, &y0, &x1, &y1), 1);
    // The visible part of the diagonal runs from (0,0) to (383,383); the first pair comes back as
    // the far end.
    EXPECT_EQ(std::make_pair(x0, y0), std::make_pair(383, 383));
    EXPECT_EQ(std::make_pair(x1, y1), std::make_pair(0, 0));

    // Ends four billion apart: the differences exceed 32 bits too.
    x0 = -2000000000, y0 = -100, x1 = 2000000000, y1 = 100;
    EXPECT_EQ(clipLine(&x0, &y0, &x1, &y1), 1);
    EXPECT_EQ(std::make_pair(x0, y0), std::make_pair(511, 1));
    EXPECT_EQ(std::make_pair(x1, y1), std::make_pair(0, 0));

    float fx0 = -10.0f, fy0 = 0.0f, fx1 = 10.0f, fy1 = 20.0f;
    // The segment crosses x = 0 halfway along, so the new start is (0, 10).
    EXPECT_EQ(clipLineFloat(&fx0, &fy0, &fx1, &fy1), 1);
    EXPECT_EQ(fx0, 0.0f);
    EXPECT_EQ(fy0, 10.0f);
    fx0 = 600.0f, fy0 = 0.0f, fx1 = 700.0f, fy1 = 20.0f;
    // Both ends lie to the right of the screen, so the line is rejected.
    EXPECT_EQ(clipLineFloat(&fx0, &fy0, &fx1, &fy1), 0);
}

TEST(LineHelpers, PixelAndNumberFunctions)
{
    uint32_t p = 0x80FF0010u;
    EXPECT_EQ(addSaturatePixel(&p, 0x90020010u), &p);
    // Each byte adds and stops at 0xFF: 0x80 + 0x90 and 0xFF + 0x02 both give 0xFF, while 0x10 +
    // 0x10 gives 0x20.
    EXPECT_EQ(p, 0xFFFF0020u);
    subSaturatePixel(&p, 0x10FF0030u);
    // Each byte subtracts and stops at 0: 0xFF - 0x10 = 0xEF, and 0x20 - 0x30 becomes 0.
    EXPECT_EQ(p, 0xEF000000u);
    // floorOf rounds toward minus infinity, so fracOf(-0.25) is the non-negative remainder 0.75.
    EXPECT_EQ(floorOf(-0.25f), -1.0f);
    EXPECT_EQ(fracOf(-0.25f), 0.75f);
    EXPECT_EQ(oneMinusFracOf(2.25f), 0.75f);
    EXPECT_EQ(absOf(-3.5f), 3.5f);
}
