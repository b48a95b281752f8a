#include "effects/fx_2d_tunnel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Texel (column, row) holds row << 8 | column, so a pixel names the texel it came from.
void fillCoordinateTexture(PixelArray& t)
{
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) t.pixels[y * t.width + x] = static_cast<uint32_t>(y << 8 | x);
}

constexpr uint32_t texel(int row, int column) { return static_cast<uint32_t>(row << 8 | column); }

TEST(FxTunnel2D, TablesHoldAngleAndDepthAroundTheCentre)
{
    FX_2DTunnel e(512, 384);
    // Offsets from the centre (256, 192).
    struct Case {
        int x, y, angle, depth;
    } cases[] = {
        {0, 0, 0, 0},           {1, 0, 0, 222},    {10, 0, 0, 24}, // depth 280, low byte
        {0, 10, 64, 24},                                           // straight below: atan2 is kPi / 2
        {-10, 0, 128, 24},      {0, -10, 192, 24},                 // -64
        {2, 0, 0, 238},         {0, 3, 64, 248},   {4, 0, 0, 0},   // 64 x 4 = 256 wraps to 0
        {3, 4, 37, 5},                                             // r = 5: depth 261
        {-256, -192, 155, 140},                                    // top-left corner: -101.78 and r = 320, depth 396
    };
    for (const Case& c : cases) {
        const int i = (c.y + 192) * 512 + (c.x + 256);
        EXPECT_EQ(e.angleTable[i], c.angle) << c.x << "," << c.y;
        EXPECT_EQ(e.depthTable[i], c.depth) << c.x << "," << c.y;
    }
}

// Half a width of 50,000: the squared distance of the corner passes INT_MAX.
TEST(FxTunnel2D, VeryWideTablesKeepTheirDistances)
{
    FX_2DTunnel e(100000, 2);
    ASSERT_NE(e.depthTable, nullptr);
    // Top-left, (-50000, -1): r = 50000, depth 657 wraps to 145; angle -127.99 to 129.
    EXPECT_EQ(e.depthTable[0], 145);
    EXPECT_EQ(e.angleTable[0], 129);
    // Right end of the lower row, (49999, 0).
    EXPECT_EQ(e.depthTable[2 * 100000 - 1], 145);
    EXPECT_EQ(e.angleTable[2 * 100000 - 1], 0);
}

TEST(FxTunnel2D, RenderReadsTheTextureThroughTheTablesWithFixedOffsets)
{
    FX_2DTunnel e(512, 384);
    PixelArray tex(256, 256);
    fillCoordinateTexture(tex);
    e.setTexture(&tex);
    e.render();
    const auto at = [&e](int x, int y) { return e.pixels[(y + 192) * 512 + (x + 256)]; };
    EXPECT_EQ(at(0, 0), texel(42, 230));
    EXPECT_EQ(at(1, 0), texel(8, 230));    // depth 222 + 42 wraps to 8
    EXPECT_EQ(at(0, 10), texel(66, 38));   // depth 24, angle 64
    EXPECT_EQ(at(0, -10), texel(66, 166)); // angle 192
    // The picture does not move.
    const std::vector<uint32_t> first(e.pixels, e.pixels + e.count);
    e.currentTime = 50.0f;
    e.render();
    EXPECT_TRUE(std::equal(first.begin(), first.end(), e.pixels));
}

TEST(FxTunnel2D, OddSizeLeavesTheLastColumnAndRowAtTableZero)
{
    FX_2DTunnel e(5, 3);
    PixelArray tex(300, 256); // wider than 256: rows are read with the texture's own width
    fillCoordinateTexture(tex);
    e.setTexture(&tex);
    e.render();
    for (int y = 0; y < 3; ++y) EXPECT_EQ(e.pixels[y * 5 + 4], texel(42, 230)) << y;
    for (int x = 0; x < 5; ++x) EXPECT_EQ(e.pixels[2 * 5 + x], texel(42, 230)) << x;
    // Row 0 is y = -1, column 2 is x = 0: straight above, r = 1.
    EXPECT_EQ(e.pixels[2], texel(8, 166));
}

TEST(FxTunnel2D, NothingDrawnWithoutATextureOf256By256OrAfterFreeingTheTables)
{
    PixelArray small(256, 255);
    PixelArray narrow(255, 256);
    PixelArray good(256, 256);
    fillCoordinateTexture(good);
    for (PixelArray* tex : {static_cast<PixelArray*>(nullptr), &small, &narrow}) {
        FX_2DTunnel e(64, 48);
        e.setTexture(tex);
        e.render();
        EXPECT_TRUE(std::all_of(e.pixels, e.pixels + e.count, [](uint32_t p) { return p == 0x000000FFu; }));
    }
    FX_2DTunnel e(64, 48);
    e.setTexture(&good);
    e.freeTables();
    EXPECT_EQ(e.angleTable, nullptr);
    e.render(); // and the destructor must not release the tables again
    EXPECT_EQ(e.pixels[0], 0x000000FFu);
}

} // namespace
