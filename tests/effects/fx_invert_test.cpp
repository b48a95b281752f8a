/*
 * Tests FX_Invert, which replaces each colour channel c by min(255, |amount - c|), keeps alpha,
 * and changes only the effect's own pixel count of the target.
 */
#include "effects/fx_invert.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace {

// Packs the given alpha over one value repeated in all three colour channels.
constexpr uint32_t grey(uint32_t alpha, uint32_t v) { return alpha << 24 | v << 16 | v << 8 | v; }

TEST(FxInvert, FoldsEachChannelAboutTheAmountAndKeepsAlpha)
{
    struct Case {
        int amount;
        uint32_t in, out;
    } cases[] = {
        {128, 0, 128},  {128, 128, 0},   {128, 255, 127},   {300, 0, 255},       {300, 100, 200},
        {300, 255, 45}, {255, 0, 255},   {255, 255, 0},     {255, 37, 218},      {0, 37, 37},
        {0, 255, 255},  {-10, 250, 255}, {INT_MAX, 0, 255}, {INT_MIN, 255, 255},
    };
    for (const Case& c : cases) {
        FX_Invert e(1, 1, c.amount);
        PixelArray screen(1, 1);
        screen.pixels[0] = grey(0xA5, c.in);
        e.setTarget(&screen);
        e.render();
        // Even at INT_MAX and INT_MIN the result is the capped 255.
        EXPECT_EQ(screen.pixels[0], grey(0xA5, c.out)) << c.amount << " " << c.in;
    }
}

// The 2 x 1 effect changes only pixels 0 and 1, and each channel becomes 255 - c (0x34 becomes
// 0xCB) while alpha 0x12 stays.
TEST(FxInvert, ChannelsAreFoldedApartOverThePixelCount)
{
    FX_Invert e(2, 1, 255);
    PixelArray screen(3, 1);
    screen.pixels[0] = 0x12345678u;
    screen.pixels[1] = 0xFF00FF00u;
    screen.pixels[2] = 0x00ABCDEFu; // beyond the effect's two pixels
    e.setTarget(&screen);
    e.render();
    EXPECT_EQ(screen.pixels[0], 0x12CBA987u);
    EXPECT_EQ(screen.pixels[1], 0xFFFF00FFu);
    EXPECT_EQ(screen.pixels[2], 0x00ABCDEFu);
}

} // namespace
