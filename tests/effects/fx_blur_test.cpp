/*
 * Tests the screen-space effects that change an attached target in place. FX_Blur, FX_MotionBlur
 * and FX_Mosaic are checked with small hand-worked frames, and FX_DiscoMosaic and FX_SpriteRotate
 * must leave the target untouched. After setTarget, render writes into the given PixelArray.
 * addLevelKey then shows whether update reads blend keys: the value of blur and motion blur stays
 * unchanged, while mosaic takes the key's 200.
 */
#include "effects/fx_blur.h"
#include "effects/fx_disco_mosaic.h"
#include "effects/fx_mosaic.h"
#include "effects/fx_motion_blur.h"
#include "effects/fx_sprite_rotate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// A key that would set the blend level to 200 over the whole frame.
void addLevelKey(Effect& e)
{
    // The key runs from 200 to 200 over times 0 to 10, so at time 1 it yields 200.
    e.blendKeys.push_back(LinearInterpolator<int>(200, 200, 0.0f, 10.0f));
    e.currentTime = 1.0f;
}

TEST(FxBlur, BlursTheTargetInPlaceAndIgnoresBlendKeys)
{
    FX_Blur e(8, 1, 1);
    PixelArray screen(8, 1);
    screen.fill(0);
    screen.pixels[3] = 0x00FFFFFFu;
    e.setTarget(&screen);
    e.render();
    // A 3-wide box: 255 / 3 on the pixel and its two neighbours, alpha 255.
    EXPECT_EQ(screen.pixels[1], 0xFF000000u);
    // 0xFF / 3 = 0x55 on each channel, and the top byte comes out FF even though the input's was
    // 0.
    EXPECT_EQ(screen.pixels[2], 0xFF555555u);
    EXPECT_EQ(screen.pixels[3], 0xFF555555u);
    EXPECT_EQ(screen.pixels[4], 0xFF555555u);
    EXPECT_EQ(screen.pixels[5], 0xFF000000u);

    addLevelKey(e);
    const int before = e.value;
    e.update();
    EXPECT_EQ(e.value, before);
}

TEST(FxMotionBlur, BlendsWithThePreviousResultFromABlackStart)
{
    FX_MotionBlur e(2, 1, 1);
    PixelArray screen(2, 1);
    e.setTarget(&screen);
    screen.pixels[0] = 0x00FFFFFFu;
    screen.pixels[1] = 0xFF808080u;
    e.render();
    // The first render blends with black: 0xFF / 2 = 0x7F and 0x80 / 2 = 0x40, and the top byte is
    // cleared to 0.
    EXPECT_EQ(screen.pixels[0], 0x007F7F7Fu);
    EXPECT_EQ(screen.pixels[1], 0x00404040u);
    screen.pixels[0] = 0x00FFFFFFu;
    e.render();
    EXPECT_EQ(screen.pixels[0], 0x00BEBEBEu); // (7E + FE) / 2
    EXPECT_EQ(screen.pixels[1], 0x00404040u);

    // The third argument of 2 is expected to give two blending steps within one render call.
    FX_MotionBlur twice(1, 1, 2);
    PixelArray one(1, 1);
    one.pixels[0] = 0x00FFFFFFu;
    twice.setTarget(&one);
    twice.render(); // FF -> 7F, then (7E + 7E) / 2
    EXPECT_EQ(one.pixels[0], 0x007E7E7Eu);

    addLevelKey(e);
    const int before = e.value;
    e.update();
    EXPECT_EQ(e.value, before);
}

TEST(FxMosaic, AveragesBlocksAndReadsBlendKeys)
{
    FX_Mosaic e(4, 2, 2);
    PixelArray screen(4, 2);
    // The 2x2 block at the left holds blue values FF, 0, FF and 1, which sum to 511 and average
    // 127. The right block holds red values FF, FF, 0 and 3, which sum to 513 and average 128.
    const uint32_t in[8] = {0x000000FF, 0x00000000, 0x00FF0000, 0x00FF0000, 0x000000FF, 0x00000001, 0, 0x00030000};
    std::copy(in, in + 8, screen.pixels);
    e.setTarget(&screen);
    e.render();
    EXPECT_EQ(screen.pixels[0], 0x0000007Fu); // 511 / 4
    EXPECT_EQ(screen.pixels[5], 0x0000007Fu);
    EXPECT_EQ(screen.pixels[2], 0x00800000u); // 513 / 4
    EXPECT_EQ(screen.pixels[7], 0x00800000u);

    addLevelKey(e);
    e.update();
    EXPECT_EQ(e.value, 200);
}

TEST(FxPlaceholders, DiscoMosaicAndSpriteRotateLeaveTheTarget)
{
    PixelArray screen(16, 16);
    screen.fill(0x89ABCDEFu);
    FX_DiscoMosaic disco(16, 16);
    FX_SpriteRotate sprite(16, 16);
    disco.setTarget(&screen);
    sprite.setTarget(&screen);
    disco.update();
    sprite.update();
    disco.render();
    sprite.render();
    // Every pixel must still hold the fill value after both update and render.
    EXPECT_TRUE(std::all_of(screen.pixels, screen.pixels + screen.count, [](uint32_t p) { return p == 0x89ABCDEFu; }));
}

} // namespace
