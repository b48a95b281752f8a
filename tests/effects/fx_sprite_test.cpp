/*
 * Tests FX_Sprite, an effect that draws a texture into a target PixelArray with one blit routine
 * picked by an integer draw mode, and does nothing for modes 1, 10 and -1. Each test builds a
 * sprite, sets its position, rotation and value directly or through interpolator keys (isActive,
 * then update), points it at a target with setTarget and calls render. Most tests compare the
 * target with a copy drawn by calling that blit function directly. The rotated modes share the
 * global tables rotationStartU, rotationStartV, sineTable and cosineTable with initRotationTables,
 * so tests reset them before each check.
 */
#include "core/rotated_blit.h"
#include "core/rotation_tables.h"
#include "core/sprite_blit.h"
#include "core/zoom_blit.h"
#include "effects/fx_sprite.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

namespace {

// Copies the count pixels out so that a frame can be kept from before a render and compared by
// value with EXPECT_EQ.
std::vector<uint32_t> snapshot(const PixelArray& p) { return std::vector<uint32_t>(p.pixels, p.pixels + p.count); }

void fillRandom(PixelArray& p, uint32_t seed)
{
    // A fixed seed gives the same sequence every time, so two arrays filled with the same seed
    // start out identical.
    std::mt19937 rng(seed);
    for (int i = 0; i < p.count; ++i) p.pixels[i] = static_cast<uint32_t>(rng());
}

// The kind is 11 whatever the mode, and a null texture is accepted at construction.
TEST(FxSprite, ConstructionSetsModeKindAndTexture)
{
    PixelArray image(64, 32);
    const FX_Sprite sprite(512, 384, &image, 8);
    EXPECT_EQ(sprite.drawMode, 8);
    EXPECT_EQ(sprite.getKind(), 11);
    EXPECT_EQ(sprite.texture, &image);
    EXPECT_EQ(sprite.width, 512);

    const FX_Sprite bare(16, 16, nullptr, 4);
    EXPECT_EQ(bare.texture, nullptr);
    EXPECT_EQ(bare.getKind(), 11);
}

// Modes 4 to 6 rebuild the tables for the 64 x 32 texture, with half its width (32) and half its
// height (16) as factors. The other modes leave the 10 x 10 tables, where the factor is 5: with
// sine 0 and cosine 1024 at index 0, rotationStartU[0] = 1024 x 5 - 1024 x 5 = 0.
TEST(FxSprite, OnlyRotatedModesRebuildTheRotationTablesForTheTexture)
{
    PixelArray wide(64, 32), square(10, 10);
    for (int mode : {4, 5, 6}) {
        initRotationTables(10, 10);
        const FX_Sprite sprite(512, 384, &wide, mode);
        for (int i : {0, 77, 255})
            EXPECT_EQ(rotationStartU[i], (sineTable[i] + 1024) * 32 - cosineTable[i] * 16) << mode << " " << i;
    }
    for (int mode : {0, 2, 3, 7, 8, 9}) {
        initRotationTables(10, 10);
        const FX_Sprite sprite(512, 384, &wide, mode);
        EXPECT_EQ(rotationStartU[0], (0 + 1024) * 5 - 1024 * 5) << mode;
        EXPECT_EQ(rotationStartV[64], (1024 - 0) * 5 - 1024 * 5) << mode;
    }
    initRotationTables(10, 10);
    // With no texture, mode 4 keeps the 10 x 10 tables: entry 64 stays (1024 + 1024) x 5 - 0 x 5 =
    // 10240.
    const FX_Sprite bare(512, 384, nullptr, 4);
    EXPECT_EQ(rotationStartU[64], (1024 + 1024) * 5 - 0 * 5);
}

using Draw = std::function<void(uint32_t* dst, const PixelArray& t)>;

// Each case redraws the expected frame by calling the mode's blit with the truncated values on a
// copy of the same random screen, so any change in rounding or argument order shows up as a
// mismatch.
TEST(FxSprite, EachModeDrawsWithItsBlitAndTruncatedPosition)
{
    // Position (20.9, -3.7) truncates to (20, -3); angle 37.9 to 37; zoom 25.5; level 180.
    const int x = 20, y = -3, angle = 37, level = 180;
    const float zoom = 25.5f;
    const struct {
        int mode;
        Draw draw;
    } cases[] = {
        {0, [&](uint32_t* d, const PixelArray& t) { blitClipped(d, 96, 64, x, y, t.pixels, t.width, t.height); }},
        {2, [&](uint32_t* d, const PixelArray& t) { blitAlpha(d, 96, 64, x, y, t.pixels, t.width, t.height); }},
        {3, [&](uint32_t* d,
                const PixelArray& t) { blitAlphaLevel(d, 96, 64, x, y, t.pixels, t.width, t.height, level); }},
        {4,
         [&](uint32_t* d, const PixelArray& t) { blitRotated(d, 96, 64, x, y, angle, t.pixels, t.width, t.height); }},
        {5, [&](uint32_t* d,
                const PixelArray& t) { blitRotatedKeyed(d, 96, 64, x, y, angle, t.pixels, t.width, t.height); }},
        {6, [&](uint32_t* d,
                const PixelArray& t) { blitRotatedAlpha(d, 96, 64, x, y, angle, t.pixels, t.width, t.height, level); }},
        {7, [&](uint32_t* d,
                const PixelArray& t) { blitZoomAdd(d, 96, 64, x, y, zoom, t.pixels, t.width, t.height, level); }},
        {8,
         [&](uint32_t* d, const PixelArray& t) { blitAddLevel(d, 96, 64, x, y, t.pixels, t.width, t.height, level); }},
        {9,
         [&](uint32_t* d, const PixelArray& t) { blitSubLevel(d, 96, 64, x, y, t.pixels, t.width, t.height, level); }},
    };
    PixelArray image(23, 17);
    fillRandom(image, 5);
    for (const auto& c : cases) {
        FX_Sprite sprite(96, 64, &image, c.mode);
        // The z of the position carries the zoom that mode 7 passes to blitZoomAdd.
        sprite.setPosition(Vector3(20.9f, -3.7f, zoom));
        sprite.setRotation(Vector3(0.0f, 0.0f, 37.9f));
        sprite.setValue(level);
        PixelArray screen(96, 64), expected(96, 64);
        fillRandom(screen, 9);
        // Same seed as the screen, so both start out as the same frame.
        fillRandom(expected, 9);
        const std::vector<uint32_t> before = snapshot(screen);
        sprite.setTarget(&screen);
        sprite.render();
        c.draw(expected.pixels, image);
        EXPECT_EQ(snapshot(screen), snapshot(expected)) << "mode " << c.mode;
        // Without this check, a mode that drew nothing could pass, because screen and expected
        // would both stay equal to their shared start.
        EXPECT_NE(snapshot(screen), before) << "mode " << c.mode << " drew nothing";
    }
}

// At time 0.5 the keys give position (5, 10, 15) and value 200 x 0.5 = 100. The screen keeps
// 0x000000FF, the value these tests expect in a fresh PixelArray.
TEST(FxSprite, HiddenAndUnknownModesDrawNothingButStillFollowTheirKeys)
{
    PixelArray image(8, 8);
    image.fill(0x00FFFFFF);
    for (int mode : {1, 10, -1}) {
        FX_Sprite sprite(32, 32, &image, mode);
        sprite.addPositionKey(LinearInterpolator<Vector3>(Vector3(0, 0, 0), Vector3(10, 20, 30), 0.0f, 1.0f));
        sprite.addBlendKey(LinearInterpolator<int>(0, 200, 0.0f, 1.0f));
        sprite.isActive(0.5f);
        sprite.update();
        EXPECT_EQ(sprite.position.x, 5.0f);
        EXPECT_EQ(sprite.position.z, 15.0f);
        EXPECT_EQ(sprite.value, 100);
        PixelArray screen(32, 32);
        sprite.setTarget(&screen);
        sprite.render();
        EXPECT_EQ(snapshot(screen), std::vector<uint32_t>(32 * 32, 0x000000FF)) << mode;
    }
}

// At time 1 of 0 to 2, the 3-D key gives (50, 50, 50). The 2-D key then sets x and y to (-8, 0),
// rotation z is 128, and the blend is 255 x 0.5 = 127.5, truncated to 127.
TEST(FxSprite, UpdateAppliesBlendThenPositionThen2DThenRotationKeys)
{
    PixelArray image(4, 4);
    FX_Sprite sprite(32, 32, &image, 8);
    sprite.addPositionKey(LinearInterpolator<Vector3>(Vector3(0, 0, 0), Vector3(100, 100, 100), 0.0f, 2.0f));
    sprite.addKey2D(LinearInterpolator<Vector2>(Vector2(-8, -8), Vector2(-8, 8), 0.0f, 2.0f));
    sprite.addRotationKey(LinearInterpolator<Vector3>(Vector3(0, 0, 0), Vector3(0, 0, 256), 0.0f, 2.0f));
    sprite.addBlendKey(LinearInterpolator<int>(0, 255, 0.0f, 2.0f));
    sprite.isActive(1.0f);
    sprite.update();
    EXPECT_EQ(sprite.position.x, -8.0f); // the 2-D key wins for x and y
    EXPECT_EQ(sprite.position.y, 0.0f);
    EXPECT_EQ(sprite.position.z, 50.0f); // z keeps the 3-D key
    EXPECT_EQ(sprite.rotation.z, 128.0f);
    EXPECT_EQ(sprite.value, 127);
}

// -0.7 truncates to 0, so the single texel lands in column 0. Rounding down to -1 would put it off
// the left edge and clip it away.
TEST(FxSprite, FractionalPositionTruncatesTowardZero)
{
    PixelArray image(1, 1);
    image.pixels[0] = 0x00FF0000;
    FX_Sprite sprite(4, 1, &image, 0);
    sprite.setPosition(Vector3(-0.7f, 0.0f, 0.0f));
    PixelArray screen(4, 1);
    screen.fill(0);
    sprite.setTarget(&screen);
    sprite.render();
    EXPECT_EQ(snapshot(screen), (std::vector<uint32_t> {0x00FF0000, 0, 0, 0}));
}

// A level of 0 leaves every pixel as it was, even under an all-white texture.
TEST(FxSprite, AddAtLevelZeroAddsNothing)
{
    PixelArray image(8, 8);
    image.fill(0xFFFFFFFF);
    FX_Sprite sprite(16, 16, &image, 8);
    sprite.setValue(0);
    PixelArray screen(16, 16);
    screen.fill(0x00102030);
    sprite.setTarget(&screen);
    sprite.render();
    EXPECT_EQ(snapshot(screen), std::vector<uint32_t>(256, 0x00102030));
}

TEST(FxSprite, RendersNothingWithoutTextureAndNeverPastASmallerTarget)
{
    // A sprite with no texture leaves the target at its fresh value.
    FX_Sprite bare(16, 16, nullptr, 0);
    PixelArray screen(16, 16);
    bare.setTarget(&screen);
    bare.render();
    EXPECT_EQ(snapshot(screen), std::vector<uint32_t>(256, 0x000000FF));

    // A 64 x 64 effect drawing into a 64 x 8 target keeps to the target's rows.
    PixelArray image(64, 64);
    image.fill(0x00FFFFFF);
    for (int mode : {0, 2, 3, 4, 5, 6, 7, 8, 9}) {
        FX_Sprite big(64, 64, &image, mode);
        big.setPosition(Vector3(0, 0, 0));
        big.setValue(255);
        PixelArray small(64, 8);
        big.setTarget(&small);
        big.render(); // the sanitizer build checks the bounds
        // The count stays 64 x 8 = 512. The render above must stay within those rows.
        EXPECT_EQ(small.count, 512) << mode;
    }
}

} // namespace
