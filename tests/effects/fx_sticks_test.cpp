#include "effects/fx_sticks.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(FxSticks, EndPoints)
{
    struct Case {
        int i;
        float p;
        int x0, y0, x1, y1;
    } cases[] = {
        { 0, 0.005f, 256, 191, 356, 282 },
        { 5, 0.005f, 341, 152, 246, 150 },
    };
    for (const Case& c : cases) {
        const StickEnds e = FX_Sticks::stickEnds(c.i, c.p);
        EXPECT_EQ(e.x0, c.x0) << c.i;
        EXPECT_EQ(e.y0, c.y0) << c.i;
        EXPECT_EQ(e.x1, c.x1) << c.i;
        EXPECT_EQ(e.y1, c.y1) << c.i;
    }
}

bool isStickColour(uint32_t p)
{
    return p == 0x00CCFFu || p == 0x0033FFu || p == 0x3333FFu || p == 0xFFFFFFu;
}

TEST(FxSticks, DrawsOnlyStickColoursOverTheLastFrameAndSharesThePhase)
{
    sticksPhase = 0.0f;
    FX_Sticks a(512, 384);
    FX_Sticks b(512, 384);
    a.fill(0x11111111u);
    a.render();
    int drawn = 0;
    for (int i = 0; i < a.count; ++i) {
        if (a.pixels[i] == 0x11111111u) continue;
        ++drawn;
        ASSERT_TRUE(isStickColour(a.pixels[i])) << i;
    }
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, a.count);
    // Stick 0 starts at (256, 191) and runs right and down: its first brush is there.
    EXPECT_TRUE(isStickColour(a.pixels[191 * 512 + 256]));

    b.render();
    EXPECT_EQ(sticksPhase, 0.005f + 0.005f);
    // Never cleared: the second frame adds to the first.
    a.render();
    int drawnAfter = 0;
    for (int i = 0; i < a.count; ++i) drawnAfter += a.pixels[i] != 0x11111111u;
    EXPECT_GE(drawnAfter, drawn);
}

TEST(FxSticks, SmallEffectStaysInsideItsPixels)
{
    sticksPhase = 0.0f;
    FX_Sticks e(40, 30); // the sticks span the full screen; only what falls inside is drawn
    for (int k = 0; k < 20; ++k) e.render();
    for (int i = 0; i < e.count; ++i) ASSERT_TRUE(e.pixels[i] == 0x000000FFu || isStickColour(e.pixels[i]));
}

} // namespace
