#include "effects/fx_metaballs_2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

// At time 0 ball 0 sits at (cx, cy + 130): (256, 322) on the screen.
TEST(FxMetaballs2D, AddsTheGreyFieldOfOneBall)
{
    PixelArray screen(512, 384);
    screen.fill(0x10101010u);
    FX_Metaballs2D e(512, 384, 1);
    e.setTarget(&screen);
    e.currentTime = 0.0f;
    e.localTime = 3.0f; // the frame's time is what moves the balls
    e.render();
    const auto at = [&screen](int x, int y) { return screen.pixels[y * 512 + x]; };
    EXPECT_EQ(at(256 + 32, 322), 0x10CFCFCFu); // 196607 / 1024 = 191.999: 191 added, alpha kept
    EXPECT_EQ(at(256, 322 - 32), 0x10CFCFCFu);
    EXPECT_EQ(at(0, 0), 0x10111111u);         // 196607 / 169220 = 1.16
    EXPECT_EQ(at(256 + 10, 322), 0x10FFFFFFu); // saturated
    // On the centre the sum is infinite: the brightest grey.
    EXPECT_EQ(at(256, 322), 0x10FFFFFFu);
}

TEST(FxMetaballs2D, NoBallsLeaveTheTargetAndTooManyAreCappedAt32)
{
    PixelArray screen(64, 48);
    screen.fill(0x12345678u);
    FX_Metaballs2D none(64, 48, 0);
    none.setTarget(&screen);
    none.render();
    EXPECT_TRUE(std::all_of(screen.pixels, screen.pixels + screen.count, [](uint32_t p) { return p == 0x12345678u; }));

    PixelArray a(64, 48);
    PixelArray b(64, 48);
    a.fill(0);
    b.fill(0);
    FX_Metaballs2D many(64, 48, 40);
    FX_Metaballs2D max(64, 48, 32);
    many.setTarget(&a);
    max.setTarget(&b);
    many.currentTime = max.currentTime = 1.5f;
    many.render();
    max.render();
    EXPECT_TRUE(std::equal(a.pixels, a.pixels + a.count, b.pixels));
}

TEST(FxMetaballs2D, SmallerTargetIsSkipped)
{
    PixelArray screen(32, 32);
    screen.fill(0);
    FX_Metaballs2D e(64, 48, 3);
    e.setTarget(&screen);
    e.render();
    EXPECT_EQ(screen.pixels[0], 0u);
}

} // namespace
