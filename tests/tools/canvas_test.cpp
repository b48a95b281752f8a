#include <gtest/gtest.h>

#include <cmath>

#include "tools/canvas.h"
#include "tools/value_noise.h"

using namespace tools;

TEST(Canvas, LayersCombineAsPaintOverPaintAndComeOutUnpremultiplied)
{
    Canvas c(2, 1);
    c.over(0, 0, {1, 0, 0}, 0.5f);
    c.over(0, 0, {0, 0, 1}, 0.5f);
    c.over(1, 0, {0, 1, 0}, 2.0f); // coverage above 1 is full cover
    c.over(2, 0, {1, 1, 1}, 1.0f); // outside: nothing
    const Image img = c.toImage(false);
    // Alpha 0.75; red 0.25 and blue 0.5 of it.
    EXPECT_EQ(img.pixels[0], 0xBF5500AAu);
    EXPECT_EQ(img.pixels[1], 0xFF00FF00u);
    EXPECT_EQ(c.toImage(true).pixels[0] >> 24, 0xFFu);
}

TEST(Canvas, BlurSpreadsAMaskWithoutLosingItsWeight)
{
    Mask m {21, 21, std::vector<float>(21 * 21, 0.0f)};
    m.values[10 * 21 + 10] = 1.0f;
    const Mask b = blurred(m, 2);
    float sum = 0.0f;
    for (float v : b.values) sum += v;
    EXPECT_NEAR(sum, 1.0f, 1e-5f);
    EXPECT_GT(b.at(10, 10), b.at(12, 10));
    EXPECT_FLOAT_EQ(b.at(10, 12), b.at(12, 10));
    EXPECT_EQ(b.at(0, 0), 0.0f); // three passes of radius 2 reach 6 pixels
}

// The block grid's texture wraps: noise with a period must meet itself across the seam.
TEST(ValueNoise, RepeatsEveryPeriodAndStaysInRange)
{
    const ValueNoise noise(7);
    for (float x = 0.0f; x < 8.0f; x += 0.37f)
        for (float y = 0.0f; y < 8.0f; y += 0.53f) {
            EXPECT_NEAR(noise.fbm(x, y, 4, 8), noise.fbm(x + 8.0f, y - 8.0f, 4, 8), 1e-4f) << x << "," << y;
            const float v = noise.fbm(x, y, 4);
            EXPECT_TRUE(v >= 0.0f && v <= 1.0f) << v;
        }
    EXPECT_NE(ValueNoise(1).at(0.5f, 0.5f), ValueNoise(2).at(0.5f, 0.5f));
}
