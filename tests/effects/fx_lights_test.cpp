#include "effects/fx_lights.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The texture is 200 x 200 white, centred on (120, -60) and grown by zoom / 10 = 5.11 rows on
// the first frame: columns 18..223 and rows up to 43 are covered.
TEST(FxLights, ClearsThenAddsTheZoomedTextureAtThePulseLevel)
{
    lightsPhase = 0.0f;
    PixelArray tex(200, 200);
    tex.fill(0xFFFFFFFFu);
    FX_Lights e(512, 384);
    e.setTexture(&tex);
    e.render();
    EXPECT_EQ(lightsPhase, 0.1f);
    const auto at = [&e](int x, int y) { return e.pixels[y * 512 + x]; };
    // Level trunc(127 sin(0.01) + 127) = 128 lets 255 + 128 - 255 through.
    EXPECT_EQ(at(100, 10), 0x00808080u);
    EXPECT_EQ(at(18, 0), 0x00808080u);
    EXPECT_EQ(at(223, 43), 0x00808080u);
    EXPECT_EQ(at(17, 10), 0u);
    EXPECT_EQ(at(224, 10), 0u);
    EXPECT_EQ(at(100, 44), 0u);
    EXPECT_EQ(at(511, 383), 0u);
}

TEST(FxLights, InstancesShareOnePhase)
{
    lightsPhase = 0.0f;
    PixelArray tex(200, 200);
    tex.fill(0xFFFFFFFFu);
    FX_Lights a(512, 384);
    FX_Lights b(512, 384);
    a.setTexture(&tex);
    b.setTexture(&tex);
    a.render();
    b.render();
    EXPECT_EQ(lightsPhase, 0.1f + 0.1f);
    // Level trunc(127 sin(0.02) + 127) = 129.
    EXPECT_EQ(b.pixels[10 * 512 + 100], 0x00818181u);
}

TEST(FxLights, WithoutATextureNothingChanges)
{
    lightsPhase = 0.0f;
    FX_Lights e(16, 16);
    e.render();
    EXPECT_EQ(lightsPhase, 0.0f);
    EXPECT_EQ(e.pixels[0], 0x000000FFu);
}

} // namespace
