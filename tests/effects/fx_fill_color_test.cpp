/*
 * Tests FX_FillColor, which fills its whole target with one colour by a mode. Mode 0 overwrites
 * with alpha 0, mode 1 adds each channel with saturation, mode 2 subtracts each channel clamped at
 * 0, and modes 1 and 2 keep the target's alpha. Any other mode leaves the target unchanged. The
 * colour comes from setRGB or Color::set, or from the last colour key active at the time passed to
 * isActive. The fixture runs isActive, update and render in that order for each frame.
 */
#include "effects/fx_fill_color.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// A small effect over a target of the same size, filled with one pixel.
struct FillFixture {
    FX_FillColor effect;
    PixelArray screen {4, 3};

    // The target is filled first, so a pixel still holding `before` shows that the mode drew
    // nothing there.
    FillFixture(int mode, uint32_t before) : effect(4, 3, mode)
    {
        screen.fill(before);
        effect.setTarget(&screen);
    }
    void frame(float t)
    {
        effect.isActive(t);
        effect.update();
        effect.render();
    }
    bool all(uint32_t p) const
    {
        return std::all_of(screen.pixels, screen.pixels + screen.count, [p](uint32_t q) { return q == p; });
    }
};

TEST(FxFillColor, ConstructorSetsKindZeroAndTheModeAsBlendMode)
{
    const FX_FillColor e(512, 384, 2);
    EXPECT_EQ(e.kind, 0);
    EXPECT_EQ(e.blendMode, 2);
    EXPECT_TRUE(e.colorKeys.empty());
}

TEST(FxFillColor, ColourWordTruncatesEachChannelTimes255)
{
    const int packed[] = {0x000000, 0xFFFFFF, 0x993333, 0x0F0F0A, 0x666666, 0x010203};
    // Each packed value has to come back unchanged from colorWord after setRGB.
    for (const int v : packed) {
        FX_FillColor e(1, 1, 0);
        e.setRGB(v);
        EXPECT_EQ(e.colorWord(), static_cast<uint32_t>(v)) << std::hex << v;
    }
    FX_FillColor e(1, 1, 0);
    e.Color::set(0.75f, 0.5f, 0.999f); // 191.25, 127.5, 254.745
    EXPECT_EQ(e.colorWord(), 0x00BF7FFEu);
}

TEST(FxFillColor, ChannelsOutsideIntGiveTheX86IndefiniteValueWithoutUndefinedBehaviour)
{
    FX_FillColor e(1, 1, 0);
    e.Color::set(std::numeric_limits<float>::quiet_NaN(), 0.0f, 1e30f);
    // Red's 0x80000000 shifts out entirely; blue keeps it.
    EXPECT_EQ(e.colorWord(), 0x80000000u);
}

TEST(FxFillColor, ModesFillAddAndSubtract)
{
    struct Case {
        int mode;
        uint32_t before, after;
    };
    // Colour 0x993333 over 0xAA80C010.
    const Case cases[] = {
        {0, 0xAA80C010u, 0x00993333u}, // alpha 0
        {1, 0xAA80C010u, 0xAAFFF343u}, // saturating, alpha kept
        {2, 0xAA80C010u, 0xAA008D00u}, // saturating at 0, alpha kept
        {3, 0xAA80C010u, 0xAA80C010u}, // any other mode draws nothing
        {-1, 0xAA80C010u, 0xAA80C010u}, {7, 0xAA80C010u, 0xAA80C010u},
    };
    // Mode 1 worked through: 0x80 + 0x99 = 0x119 saturates to 0xFF, 0xC0 + 0x33 = 0xF3 and 0x10 +
    // 0x33 = 0x43. Mode 2: 0x80 - 0x99 and 0x10 - 0x33 clamp to 0, and 0xC0 - 0x33 = 0x8D.
    for (const Case& c : cases) {
        // Each case gets a fresh fixture, so no case sees the pixels another one drew.
        FillFixture f(c.mode, c.before);
        f.effect.setRGB(0x993333);
        f.frame(0.0f);
        EXPECT_TRUE(f.all(c.after)) << "mode " << c.mode << " gave " << std::hex << f.screen.pixels[0];
    }
}

TEST(FxFillColor, WhiteFlashFadesOutAndKeepsItsLastFrameColour)
{
    FillFixture f(1, 0x00102030u);
    // The key goes from white at 0 s to black at 2 s.
    f.effect.addColorKey(LinearInterpolator<Color>(Color(0xFFFFFF), Color(0x000000), 0.0f, 2.0f));
    f.frame(0.0f);
    EXPECT_TRUE(f.all(0x00FFFFFFu)) << "white saturates every channel";
    // The screen is refilled before each frame because mode 1 adds onto whatever is already there.
    f.screen.fill(0x00102030u);
    f.frame(0.5f); // 0.75 x 255 = 191.25
    // 191 is 0xBF, and 0x10, 0x20 and 0x30 plus 0xBF give 0xCF, 0xDF and 0xEF.
    EXPECT_TRUE(f.all(0x00CFDFEFu)) << std::hex << f.screen.pixels[0];
    f.screen.fill(0x00102030u);
    f.frame(1.5f); // 0.25 x 255 = 63.75
    EXPECT_TRUE(f.all(0x004F5F6Fu)) << std::hex << f.screen.pixels[0];
    f.screen.fill(0x00102030u);
    f.frame(3.0f); // past the key: the colour of the frame at 1.5 stays
    EXPECT_TRUE(f.all(0x004F5F6Fu)) << std::hex << f.screen.pixels[0];
}

TEST(FxFillColor, LastActiveColourKeyWinsAndKeysStayOnTheEffect)
{
    FillFixture f(0, 0);
    f.effect.setRGB(0x123456);
    f.effect.addColorKey(LinearInterpolator<Color>(Color(0x000000), Color(0xFFFFFF), 0.0f, 4.0f));
    f.effect.addColorKey(LinearInterpolator<Color>(Color(0x808080), Color(0x808080), 1.0f, 2.0f));
    f.frame(-1.0f);
    EXPECT_TRUE(f.all(0x00123456u)) << "no key active: the set colour";
    // Both keys are active at 1.5 s, and the one added later gives the grey.
    f.frame(1.5f);
    EXPECT_TRUE(f.all(0x00808080u)) << std::hex << f.screen.pixels[0];
    f.frame(3.0f); // only the first: 0.75
    EXPECT_TRUE(f.all(0x00BFBFBFu)) << std::hex << f.screen.pixels[0];
    // Keys are not removed once their time has passed.
    EXPECT_EQ(f.effect.colorKeys.size(), 2u);
}

TEST(FxFillColor, TargetSmallerThanTheEffectIsLeftAlone)
{
    FX_FillColor e(8, 8, 0);
    PixelArray small(4, 4);
    small.fill(0x11111111u);
    e.setTarget(&small);
    // An 8 x 8 effect drawn into a 4 x 4 target must not write any pixel.
    e.render();
    EXPECT_TRUE(std::all_of(small.pixels, small.pixels + small.count, [](uint32_t p) { return p == 0x11111111u; }));
    e.setTarget(nullptr);
    // With no target, render only has to return.
    e.render();
}

} // namespace
