/*
 * Tests FX_Image, which draws a texture, or one frame of a texture sequence, onto a 4 x 3 target.
 * The tests cover construction, each blend mode and level key, crop windows on larger sources,
 * random crops, picking a sequence frame by time, and the cases where nothing is drawn. Each test
 * goes through ImageFixture, whose frame runs isActive, update and render in that order. Where
 * crop origins come from rand, the test reseeds with the seed the effect will use, so its expected
 * values replay the same draws.
 */
#include "effects/fx_image.h"

#include "core/texture_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// Pixel (x, y) of a picture reads 0xFF00YYXX, so a drawn window shows where it came from.
void fillCoordinates(PixelArray& p)
{
    // x fills the low byte and y the byte above it, so both read back exactly only while below
    // 256; the 10 x 7 pictures here stay well inside that.
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) p.pixels[y * p.width + x] = 0xFF000000u | (y << 8) | x;
}

// A list of `count` images of w x h, image i filled with 0x00000000 + i.
void makeSequence(TextureList& list, int count, int w, int h)
{
    list.items = new Texture*[count];
    list.count = count;
    for (int i = 0; i < count; ++i) {
        list.items[i] = new Texture;
        list.items[i]->create(w, h);
        list.items[i]->fill(static_cast<uint32_t>(i));
    }
}

// The effect and the screen are both 4 x 3. A screen still all at the background colour is how the
// tests tell that nothing was drawn.
struct ImageFixture {
    FX_Image effect {4, 3, nullptr};
    PixelArray screen {4, 3};

    // The background can be changed so the sequence test can use white, where image 0, filled with
    // 0, shows up.
    explicit ImageFixture(uint32_t before = 0x00808080u)
    {
        screen.fill(before);
        effect.setTarget(&screen);
    }
    // isActive carries the frame time t; the level-key and sequence tests depend on it reaching
    // the effect before render draws.
    void frame(float t)
    {
        effect.isActive(t);
        effect.update();
        effect.render();
    }
    // True only when all screen.count pixels equal p.
    bool all(uint32_t p) const
    {
        return std::all_of(screen.pixels, screen.pixels + screen.count, [p](uint32_t q) { return q == p; });
    }
};

TEST(FxImage, ConstructorWithoutTextureHasKindTwoCopyModeAndOrigin)
{
    const FX_Image e(512, 384, nullptr);
    EXPECT_EQ(e.kind, 2);
    EXPECT_EQ(e.blendMode, 0);
    EXPECT_EQ(e.texture, nullptr);
    EXPECT_EQ(e.cropX, 0);
    EXPECT_EQ(e.cropY, 0);
}

// A 10 x 7 source over a 4 x 3 effect leaves 10 - 4 + 1 = 7 crop columns and 7 - 3 + 1 = 5 crop
// rows. The constructor draws x first and then y, so reseeding 4321 replays both draws.
TEST(FxImage, ConstructorWithTextureDrawsTheCropOriginXThenY)
{
    PixelArray big(10, 7);
    std::srand(4321);
    const int rx = std::rand() % 7;
    const int ry = std::rand() % 5;
    std::srand(4321);
    const FX_Image e(4, 3, &big);
    EXPECT_EQ(e.texture, &big);
    EXPECT_EQ(e.cropX, rx);
    EXPECT_EQ(e.cropY, ry);
}

// Mode 1 adds channels with alpha (0x30 + 0x80 = 0xB0, alpha 0xFF). Mode 2 takes the source from
// the destination (0x80 - 0x30 = 0x50) with alpha 0. Modes outside 0..3 leave the screen as it
// was.
TEST(FxImage, SameSizeSourceByBlendMode)
{
    struct Case {
        int mode;
        uint32_t after;
    };
    // Source 0xFF102030 over 0x00808080, level 200: f = min(255, 512 - 255 - 200) = 57.
    const Case cases[] = {
        {0, 0xFF102030u},  {1, 0xFF90A0B0u}, {2, 0x00706050u}, {3, 0x00283541u}, // (s * 198 + d * 57) >> 8 per channel
        {-1, 0x00808080u}, {4, 0x00808080u},
    };
    PixelArray image(4, 3);
    image.fill(0xFF102030u);
    // Each case gets a fresh fixture, so every mode starts from the same grey background.
    for (const Case& c : cases) {
        ImageFixture f;
        f.effect.setTexture(&image);
        f.effect.setBlendMode(c.mode);
        f.effect.setValue(200);
        f.frame(0.0f);
        EXPECT_TRUE(f.all(c.after)) << "mode " << c.mode << " gave " << std::hex << f.screen.pixels[0];
    }
}

// setValue is never called, so the level comes only from the key, evaluated at the time handed to
// frame.
TEST(FxImage, LevelBlendFollowsTheBlendKeys)
{
    PixelArray image(4, 3);
    image.fill(0xFF102030u);
    ImageFixture f;
    f.effect.setTexture(&image);
    f.effect.setBlendMode(3);
    f.effect.addBlendKey(LinearInterpolator<int>(0, 255, 0.0f, 1.0f));
    f.frame(0.5f); // level 127: f = min(255, 130) = 130
    // red (0x10 * 125 + 0x80 * 130) >> 8 = 72, green 80, blue 88
    EXPECT_TRUE(f.all(0x00485058u)) << std::hex << f.screen.pixels[0];
}

TEST(FxImage, LargerSourceDrawsTheWindowAtTheCropOrigin)
{
    PixelArray big(10, 7);
    fillCoordinates(big);
    ImageFixture f;
    f.effect.setTexture(&big);
    f.frame(0.0f);
    // Pixel 11 is (3, 2) of the screen, so with the crop origin at 0 it shows source (3, 2).
    EXPECT_EQ(f.screen.pixels[0], 0xFF000000u) << "without randomCrop the top-left window";
    EXPECT_EQ(f.screen.pixels[11], 0xFF000203u);

    f.effect.cropX = 5;
    f.effect.cropY = 2;
    // Mode 1 over a background of 1 adds one to the source: source (5, 2), 0xFF000205, becomes
    // 0xFF000206, and pixel 11, source (8, 4), becomes 0xFF000409.
    f.effect.setBlendMode(1);
    f.screen.fill(0x00000001u);
    f.frame(0.0f);
    EXPECT_EQ(f.screen.pixels[0], 0xFF000206u);
    EXPECT_EQ(f.screen.pixels[11], 0xFF000409u);
}

// The level blend draws only a source of the effect's own size; a larger one leaves the background
// untouched.
TEST(FxImage, LargerSourceInLevelModeDrawsNothing)
{
    PixelArray big(10, 7);
    fillCoordinates(big);
    ImageFixture f;
    f.effect.setTexture(&big);
    f.effect.setBlendMode(3);
    f.effect.setValue(128);
    f.frame(0.0f);
    EXPECT_TRUE(f.all(0x00808080u));
}

// Each frame draws two numbers, x % 7 and then y % 5, and pixel 0 then shows source (x, y).
TEST(FxImage, RandomCropDrawsANewOriginEveryFrame)
{
    PixelArray big(10, 7);
    fillCoordinates(big);
    ImageFixture f;
    f.effect.setTexture(&big);
    f.effect.randomCrop = true;
    std::srand(99);
    int expected[6];
    for (int& v : expected) v = std::rand();
    std::srand(99);
    for (int frame = 0; frame < 3; ++frame) {
        f.frame(0.0f);
        const int x = expected[2 * frame] % 7;
        const int y = expected[2 * frame + 1] % 5;
        EXPECT_EQ(f.effect.cropX, x);
        EXPECT_EQ(f.effect.cropY, y);
        EXPECT_EQ(f.screen.pixels[0], 0xFF000000u | (y << 8) | x);
    }
}

// Both crop ranges are 1, so each remainder is 0, but both draws still happen, and the next rand
// is the third draw.
TEST(FxImage, RandomCropOfASameSizeSourceStaysAtOriginButStillDraws)
{
    PixelArray image(4, 3);
    fillCoordinates(image);
    ImageFixture f;
    f.effect.setTexture(&image);
    f.effect.randomCrop = true;
    std::srand(5);
    std::rand();
    std::rand();
    const int third = std::rand();
    std::srand(5);
    f.frame(0.0f);
    EXPECT_EQ(f.effect.cropX, 0);
    EXPECT_EQ(f.effect.cropY, 0);
    EXPECT_EQ(std::rand(), third) << "two remainders by 1 were drawn";
    EXPECT_EQ(f.screen.pixels[5], 0xFF000101u);
}

TEST(FxImage, SequenceIndexIsStartTimePlus25ImagesASecondWrapping)
{
    TextureList list;
    makeSequence(list, 8, 4, 3);
    struct Case {
        float t;
        uint32_t image;
    };
    // fmod(25 t + 59.66, 8): 1551.16 -> 7, 1552.16 -> 0, 1557.16 -> 5, 1559.66 -> 7, 1564.66 -> 4.
    // At t = 0x1.ddde68p+5 the sum is 1552.99992, whose float is 1552.99988 -> 0; a product
    // rounded to float before the sum would give 1553 -> 1.
    const Case cases[] = {{59.66f, 7}, {59.70f, 0}, {59.90f, 5}, {60.0f, 7}, {60.2f, 4}, {0x1.ddde68p+5f, 0}};
    for (const Case& c : cases) {
        ImageFixture f(0xFFFFFFFFu);
        // Every case time lies between the two values given here, and the first value enters the
        // index as shown above.
        f.effect.setTime(59.66f, 60.25f);
        f.effect.setImageSequence(&list);
        f.frame(c.t);
        EXPECT_TRUE(f.all(c.image)) << "t " << c.t << " drew " << f.screen.pixels[0];
    }
}

// At 0.05 s the index is 1 of 2, so the texture's 0x00ABCDEF never appears.
TEST(FxImage, SequenceTakesPrecedenceOverTexture)
{
    TextureList list;
    makeSequence(list, 2, 4, 3);
    PixelArray image(4, 3);
    image.fill(0x00ABCDEFu);
    ImageFixture f;
    f.effect.setTexture(&image);
    f.effect.setImageSequence(&list);
    f.frame(0.05f); // 25 x 0.05 = 1.25
    EXPECT_TRUE(f.all(1u));
}

TEST(FxImage, WithoutAUsableSourceNothingIsDrawn)
{
    TextureList empty;
    TextureList list;
    makeSequence(list, 3, 4, 3);
    PixelArray tooNarrow(3, 5);
    tooNarrow.fill(0xFFFFFFFFu);
    struct Case {
        const char* name;
        PixelArray* texture;
        TextureList* sequence;
        float t;
        int mode;
    };
    const Case cases[] = {
        {"no texture", nullptr, nullptr, 0.0f, 0},
        {"empty sequence", nullptr, &empty, 1.0f, 0},
        {"negative time", nullptr, &list, -1.0f, 0},
        {"source narrower than the effect", &tooNarrow, nullptr, 0.0f, 0},
        {"narrower, random crop", &tooNarrow, nullptr, 0.0f, 1},
    };
    for (const Case& c : cases) {
        ImageFixture f;
        f.effect.setTexture(c.texture);
        f.effect.setImageSequence(c.sequence);
        f.effect.setBlendMode(c.mode);
        // Random cropping is switched on for the mode-1 case, so a narrow source with randomCrop
        // must also leave both crop values at 0.
        f.effect.randomCrop = c.mode == 1;
        f.frame(c.t);
        EXPECT_TRUE(f.all(0x00808080u)) << c.name;
        EXPECT_EQ(f.effect.cropX, 0) << c.name;
        EXPECT_EQ(f.effect.cropY, 0) << c.name;
    }
}

} // namespace
