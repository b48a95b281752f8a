#include "effects/fx_metaballs_2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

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
    EXPECT_EQ(at(0, 0), 0x10111111u);          // 196607 / 169220 = 1.16
    EXPECT_EQ(at(256 + 10, 322), 0x10FFFFFFu); // saturated
    // On the centre the sum is infinite: the brightest grey.
    EXPECT_EQ(at(256, 322), 0x10FFFFFFu);
}

// The field of n balls at time t on a black w x h target: each ball circles the centre at its
// own speeds, and the grey is trunc(196607 x the float sum of 1 / d^2), at most 255.
std::vector<uint32_t> expectedField(int w, int h, int n, double t)
{
    std::vector<float> bx(n), by(n);
    for (int k = 0; k < n; ++k) {
        bx[k] = static_cast<float>(w / 2 + 130 * std::sin(t + 0.35 * k) * std::sin(0.1 * (k + 1) * t));
        by[k] = static_cast<float>(h / 2 + 130 * std::cos(t + 0.23 * k) * std::cos(0.15 * (k + 1) * t));
    }
    std::vector<uint32_t> out(static_cast<size_t>(w) * h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            float sum = 0.0f;
            for (int k = 0; k < n; ++k) {
                const float dx = static_cast<float>(i) - bx[k];
                const float dy = static_cast<float>(j) - by[k];
                sum += 1.0f / (dx * dx + dy * dy);
            }
            const float g = 196607 * sum;
            const uint32_t grey = g < 255.0f ? static_cast<uint32_t>(g) : 255u;
            out[static_cast<size_t>(j) * w + i] = grey * 0x010101u;
        }
    return out;
}

// At t = 2 ball 0 is near (279.5, 140.3) and ball 1 near (292.0, 126.3).
TEST(FxMetaballs2D, BallsMoveAtTheirOwnSpeeds)
{
    for (const float t : {2.0f, 7.25f}) {
        PixelArray screen(512, 384);
        screen.fill(0);
        FX_Metaballs2D e(512, 384, 3);
        e.setTarget(&screen);
        e.currentTime = t;
        e.render();
        const std::vector<uint32_t> want = expectedField(512, 384, 3, t);
        ASSERT_TRUE(std::equal(want.begin(), want.end(), screen.pixels)) << "t " << t;
        if (t == 2.0f) {
            EXPECT_EQ(screen.pixels[140 * 512 + 279], 0xFFFFFFu);
            EXPECT_EQ(screen.pixels[126 * 512 + 292], 0xFFFFFFu);
        }
    }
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
