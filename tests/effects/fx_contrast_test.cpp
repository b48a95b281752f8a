#include "effects/fx_contrast.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(FxContrast, CurveForTheProductionParameter)
{
    FX_Contrast e(1, 1);
    e.parameter = 0.5f; // k = 0.5463025, upper 197, lower 58
    const auto t = e.curve();
    const int in[] = { 0, 58, 59, 64, 96, 127, 128, 160, 196, 197, 255 };
    const int out[] = { 0, 0, 1, 10, 69, 126, 128, 186, 252, 255, 255 };
    for (int i = 0; i < 11; ++i) EXPECT_EQ(t[in[i]], out[i]) << "t[" << in[i] << "]";
}

TEST(FxContrast, ZeroIsAThresholdAndSteepAnglesLowerTheContrast)
{
    FX_Contrast e(1, 1);
    e.parameter = 0.0f;
    auto t = e.curve();
    EXPECT_EQ(t[0], 0);
    EXPECT_EQ(t[127], 0);
    EXPECT_EQ(t[128], 255);
    EXPECT_EQ(t[255], 255);

    e.parameter = 1.2f; // k = 2.5721519: nothing clamped
    t = e.curve();
    EXPECT_EQ(t[0], 78);
    EXPECT_EQ(t[64], 103);
    EXPECT_EQ(t[128], 128);
    EXPECT_EQ(t[196], 154);
    EXPECT_EQ(t[255], 177);
}

TEST(FxContrast, RenderMapsEachChannelAndClearsAlpha)
{
    FX_Contrast e(2, 2);
    e.parameter = 0.5f;
    PixelArray screen(2, 2);
    screen.pixels[0] = 0xFF3B80C5u; // 59, 128, 197
    screen.pixels[1] = 0x00000000u;
    screen.pixels[2] = 0x12406080u; // 64, 96, 128
    screen.pixels[3] = 0xFFFFFFFFu;
    e.setTarget(&screen);
    e.render();
    EXPECT_EQ(screen.pixels[0], 0x000180FFu);
    EXPECT_EQ(screen.pixels[1], 0x00000000u);
    EXPECT_EQ(screen.pixels[2], 0x000A4580u);
    EXPECT_EQ(screen.pixels[3], 0x00FFFFFFu);
}

} // namespace
