/*
 * Tests the Effect base class through PlainEffect, whose update is the base one and whose render
 * draws nothing. The tests check that a new effect skips the frame runner's layer step and starts
 * with cleared pixels. They check that isActive uses a half-open window and always stores the
 * time, and that update sets value from the last active blend key, truncated, or holds it. They
 * also check how many pixels restoreLayer copies, and that addTexture loads PNG files that the
 * suite writes with SDL_image into a temporary directory.
 */
#include "core/effect.h"
#include "core/effect_manager.h"
#include "core/texture_list.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

namespace {

// The smallest concrete effect: the base update, a render that draws nothing.
class PlainEffect final : public Effect {
public:
    using Effect::Effect;
    void update() override { Effect::update(); }
    void render() override {}
};

// A new effect takes no part in the frame runner's layer step: run beside buffer 0, it neither
// adds a buffer nor fills one nor restores from one. Its own picture starts cleared, at its size.
TEST(Effect, NewEffectSkipsTheLayerStepAndStartsCleared)
{
    EffectManager manager;
    manager.init(512, 384);
    manager.setEndTime(10.0f);
    manager.takeStartOffset();
    // A buffer and a layer with distinct fills show that neither is changed by the frame.
    manager.addBuffer()->fill(0x12345678u);
    manager.screen.fill(0x00ABCDEFu);
    PlainEffect e(300, 200);
    e.setTime(0.0f, 10.0f);
    ASSERT_NE(e.layerPixels, nullptr);
    std::fill(e.layerPixels, e.layerPixels + e.count, 0xABCDEF01u);
    manager.addEffect(&e);
    manager.run(1.0f);
    EXPECT_EQ(manager.getBufferCount(), 1);
    const PixelArray& buffer = *manager.getBuffer(0);
    EXPECT_TRUE(std::all_of(buffer.pixels, buffer.pixels + buffer.count, [](uint32_t p) { return p == 0x12345678u; }));
    EXPECT_TRUE(std::all_of(e.layerPixels, e.layerPixels + e.count, [](uint32_t p) { return p == 0xABCDEF01u; }));
    EXPECT_EQ(e.count, 300 * 200);
    // The effect's own pixels start at 0x000000FF, the same value the manager's screen starts
    // with.
    EXPECT_TRUE(std::all_of(e.pixels, e.pixels + e.count, [](uint32_t p) { return p == 0x000000FFu; }));
}

TEST(Effect, IsActiveOnHalfOpenWindowAndAlwaysStoresTime)
{
    struct Case {
        float start, end, t;
        bool active;
    };
    const Case cases[] = {
        {10.0f, 12.5f, 10.0f, true},    {10.0f, 12.5f, 12.4999f, true}, {10.0f, 12.5f, 12.5f, false},
        {10.0f, 12.5f, 9.9999f, false}, {2.0f, 5.0f, 2.0f, true},       {2.0f, 5.0f, 4.999f, true},
        {2.0f, 5.0f, 5.0f, false},
    };
    for (const Case& c : cases) {
        PlainEffect e(4, 4);
        e.setTime(c.start, c.end);
        // Presetting -1 shows that isActive itself stores the time, whatever the result.
        e.currentTime = -1.0f;
        EXPECT_EQ(e.isActive(c.t), c.active) << "[" << c.start << ", " << c.end << ") at " << c.t;
        EXPECT_EQ(e.currentTime, c.t);
    }
}

struct BlendCase {
    const char* name;
    float t;
    int expected;
};

// GoogleTest calls this to name the parameter in failure messages.
void PrintTo(const BlendCase& c, std::ostream* os) { *os << c.name << " at " << c.t; }

class EffectBlendKeys : public testing::TestWithParam<BlendCase> {};

// Keys 0 -> 255 over [0, 1) then 255 -> 0 over [0.5, 1.5); the later key decides when both run.
TEST_P(EffectBlendKeys, LastActiveKeyDecidesTruncatedLevel)
{
    PlainEffect e(4, 4);
    e.addBlendKey(LinearInterpolator<int>(0, 255, 0.0f, 1.0f));
    e.addBlendKey(LinearInterpolator<int>(255, 0, 0.5f, 1.5f));
    // -7 is a marker that only a time with no active key leaves in place.
    e.setValue(-7);
    e.currentTime = GetParam().t;
    e.update();
    EXPECT_EQ(e.value, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Levels, EffectBlendKeys,
                         testing::Values(BlendCase {"BothActiveAt075", 0.75f, 191}, // 191.25
                                         BlendCase {"SecondWinsAt09", 0.9f, 153},   // first alone would give 229
                                         BlendCase {"FirstOnlyAt025", 0.25f, 63},   // 63.75
                                         BlendCase {"NoneActiveKeepsLevel", 1.5f, -7}),
                         [](const testing::TestParamInfo<BlendCase>& info) { return std::string(info.param.name); });

TEST(Effect, BlendLevelHoldsLastFrameInsideKeyAfterItEnds)
{
    PlainEffect e(4, 4);
    e.addBlendKey(LinearInterpolator<int>(0, 255, 0.0f, 1.0f));
    e.currentTime = 0.5f;
    e.update();
    EXPECT_EQ(e.value, 127); // 127.5 truncated
    e.currentTime = 0.99f;
    e.update();
    // 255 x 0.99 = 252.45, truncated.
    EXPECT_EQ(e.value, 252);
    for (float t : {1.0f, 3.0f}) {
        e.currentTime = t;
        e.update();
        // At and after the key's end of 1.0, update keeps the last value computed inside the span.
        EXPECT_EQ(e.value, 252) << "at " << t;
    }
}

TEST(Effect, UpdateWithoutBlendKeysLeavesLevel)
{
    PlainEffect e(4, 4);
    e.setValue(200);
    e.currentTime = 0.5f;
    e.update();
    EXPECT_EQ(e.value, 200);
}

class EffectRestoreLayer : public testing::Test {
protected:
    // Marks layer pixels the copy must not reach.
    static constexpr uint32_t kSentinel = 0xDEADBEEF;

    static void numberPixels(PixelArray& a)
    {
        // Numbering from 1 lets a copied pixel be told apart from a zeroed one and from the
        // sentinel.
        for (int i = 0; i < a.count; ++i) a.pixels[i] = static_cast<uint32_t>(i) + 1;
    }
    static void markLayer(Effect& e) { std::fill(e.layerPixels, e.layerPixels + e.count, kSentinel); }
    // Pixels copied from the front, then the sentinel untouched to the end.
    static void expectCopied(const Effect& e, int copied)
    {
        for (int i = 0; i < copied; ++i) ASSERT_EQ(e.layerPixels[i], static_cast<uint32_t>(i) + 1) << "pixel " << i;
        for (int i = copied; i < e.count; ++i) ASSERT_EQ(e.layerPixels[i], kSentinel) << "pixel " << i;
    }
};

TEST_F(EffectRestoreLayer, CopiesExactly196608PixelsIntoALargerEffect)
{
    // 600 x 400 = 240000 pixels on both sides, yet the copy stops at 196608, which is 512 x 384.
    PixelArray layer(600, 400);
    numberPixels(layer);
    PlainEffect e(600, 400);
    markLayer(e);
    e.restoreLayer(&layer);
    expectCopied(e, 196608);
}

TEST_F(EffectRestoreLayer, SmallerBufferOrEffectCopiesOnlyWhatFits)
{
    PixelArray small(10, 10);
    numberPixels(small);
    PlainEffect full(512, 384);
    markLayer(full);
    full.restoreLayer(&small);
    // The 10x10 buffer limits the copy to 100 pixels.
    expectCopied(full, 100);

    PixelArray layer(512, 384);
    numberPixels(layer);
    PlainEffect tiny(8, 8);
    markLayer(tiny);
    tiny.restoreLayer(&layer);
    // The 8x8 effect limits the copy to 64 pixels.
    expectCopied(tiny, 64);

    // A null buffer copies nothing, so the 100 pixels from before remain.
    full.restoreLayer(nullptr);
    expectCopied(full, 100);
}

class EffectTextures : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The process id in the name keeps runs of the suite from sharing a directory.
        dir = std::filesystem::path(testing::TempDir()) / ("morvane_effect_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        writeFlat(path("a.png"), 3, 2, 0x80102030);
        writeFlat(path("b.png"), 5, 4, 0xFF405060);
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(dir); }
    static std::string path(const char* name) { return (dir / name).string(); }

    static void writeFlat(const std::string& file, int w, int h, uint32_t argb)
    {
        // A 32-bit surface filled with a single pixel value. The loaded texture is expected to
        // hold that same value.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_BGRA32);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, argb);
        ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }

    static inline std::filesystem::path dir;
};

TEST_F(EffectTextures, AddTextureAppendsLoadedImagesInOrder)
{
    PlainEffect e(4, 4);
    e.addTexture(path("a.png").c_str());
    e.addTexture(path("b.png").c_str());
    ASSERT_EQ(e.textureCount, 2);
    EXPECT_EQ(e.textures[0]->width, 3);
    EXPECT_EQ(e.textures[0]->height, 2);
    // Index 5 is the last pixel of 3x2. Index 19 below is the last pixel of 5x4.
    EXPECT_EQ(e.textures[0]->pixels[5], 0x80102030u);
    EXPECT_EQ(e.textures[1]->width, 5);
    EXPECT_EQ(e.textures[1]->pixels[19], 0xFF405060u);
    // texture stays null after both loads.
    EXPECT_EQ(e.texture, nullptr); // own images are not the borrowed texture
}

} // namespace
