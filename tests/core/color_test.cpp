/*
 * Tests Color's conversions between a packed 0xRRGGBB int and float channels, and how it handles
 * its colour-key list. setRGB and the int constructor split the low 24 bits into channels in [0,
 * 1] but keep the whole int in rgb. toRGB packs the channels back by truncating. set copies values
 * only, while copying the object copies keys too. LinearInterpolator<Color> blends each channel
 * and carries no keys.
 */
#include "core/color.h"

#include <gtest/gtest.h>

TEST(Color, SetRGBSplitsTheLow24BitsAndKeepsThePackedValue)
{
    Color c(0x993333);
    EXPECT_EQ(c.r, 0.6f);
    EXPECT_EQ(c.g, 0.2f);
    EXPECT_EQ(c.b, 0.2f);
    EXPECT_EQ(c.rgb, 0x993333);
    EXPECT_TRUE(c.colorKeys.empty());

    // The 0x7F top byte plays no part in the channels, yet rgb keeps it unchanged.
    const int high = 0x7F993333;
    c.setRGB(high);
    EXPECT_EQ(c.r, 0.6f);
    EXPECT_EQ(c.g, 0.2f);
    EXPECT_EQ(c.b, 0.2f);
    EXPECT_EQ(c.rgb, high);

    // As an int this value is negative. The channels still come from the low 24 bits: 0x00 gives
    // 0, 0x80 gives 128/255 and 0xFF gives 1.
    const int negative = static_cast<int>(0xFF0080FFu);
    c.setRGB(negative);
    EXPECT_EQ(c.r, 0.0f);
    EXPECT_EQ(c.g, static_cast<float>(128 / 255.0));
    EXPECT_EQ(c.b, 1.0f);
    EXPECT_EQ(c.rgb, negative);
}

TEST(Color, ToRGBRoundTripsEveryChannelValue)
{
    for (int v = 0; v < 256; v++) {
        // v ^ 0x5A stays in 0..255 for every v below 256, so each packed value holds three valid
        // channels and all 256 levels are tried.
        const int packed = v << 16 | (255 - v) << 8 | (v ^ 0x5A);
        EXPECT_EQ(Color(packed).toRGB(), packed) << v;
    }
    // Truncated, not rounded or clamped.
    EXPECT_EQ(Color(0.999f, 0.5f, 0.0f).toRGB(), 254 << 16 | 127 << 8);
    // 2.0 x 255 = 510 is not clamped, so the red field spills past eight bits.
    EXPECT_EQ(Color(2.0f, 0.0f, 0.0f).toRGB(), 510 << 16);
}

TEST(Color, SetCopiesValueButNotKeysWhileCopyingCopiesAll)
{
    Color effect(0x102030);
    effect.addColorKey(LinearInterpolator<Color>(Color(0xFFFFFF), Color(0x000000), 0, 1));
    Color source(0x993333);
    source.addColorKey(LinearInterpolator<Color>(Color(0), Color(0), 2, 3));
    source.addColorKey(LinearInterpolator<Color>(Color(0), Color(0), 3, 4));

    // set takes source's channels and rgb but keeps effect's own single key, whose from is white.
    effect.set(source);
    EXPECT_EQ(effect.r, 0.6f);
    EXPECT_EQ(effect.rgb, 0x993333);
    ASSERT_EQ(effect.colorKeys.size(), 1u);
    EXPECT_EQ(effect.colorKeys[0].from.rgb, 0xFFFFFF);

    // Setting channels directly leaves rgb at the earlier packed value.
    effect.set(0.1f, 0.2f, 0.3f);
    EXPECT_EQ(effect.b, 0.3f);
    EXPECT_EQ(effect.rgb, 0x993333);

    // Copy construction and assignment both bring over source's two keys.
    const Color copy(source);
    EXPECT_EQ(copy.colorKeys.size(), 2u);
    effect = source;
    ASSERT_EQ(effect.colorKeys.size(), 2u);
    EXPECT_EQ(effect.colorKeys[1].start, 3.0f);
}

TEST(Color, KeyInterpolatesEveryChannel)
{
    const LinearInterpolator<Color> key(Color(0x000000), Color(0xFFFFFF), 0, 2);
    const Color c = key.getValue(0.5f);
    // A time of 0.5 is a quarter of the [0, 2] span: 0 + (1 - 0) x 0.25.
    EXPECT_EQ(c.r, 0.25f);
    EXPECT_EQ(c.g, 0.25f);
    EXPECT_EQ(c.b, 0.25f);
    EXPECT_TRUE(c.colorKeys.empty());

    // 0x993333 fading to black, three quarters of the way.
    const Color fade = LinearInterpolator<Color>(Color(0x993333), Color(0), 0, 1).getValue(0.75f);
    EXPECT_EQ(fade.r, (0.0f - 0.6f) * 0.75f + 0.6f);
    // Red: 0.15 x 255 = 38.25 truncates to 38. Green and blue: 0.05 x 255 = 12.75 truncates to 12.
    EXPECT_EQ(fade.toRGB(), 38 << 16 | 12 << 8 | 12);
}
