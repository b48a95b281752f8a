#include "effects/fx_sticks.h"

#include "core/thick_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

TEST(FxSticks, EndPoints)
{
    struct Case {
        int i;
        float p;
        int x0, y0, x1, y1;
    } cases[] = {
        {0, 0.005f, 256, 191, 356, 282},
        {5, 0.005f, 341, 152, 246, 150},
    };
    for (const Case& c : cases) {
        const StickEnds e = FX_Sticks::stickEnds(c.i, c.p);
        EXPECT_EQ(e.x0, c.x0) << c.i;
        EXPECT_EQ(e.y0, c.y0) << c.i;
        EXPECT_EQ(e.x1, c.x1) << c.i;
        EXPECT_EQ(e.y1, c.y1) << c.i;
    }
}

// One of a stick's eight lines: mirrored about the vertical centre line, moved right (or left,
// when mirrored) by shift, mirrored about the horizontal one; main colour or highlight; brush.
struct StickLine {
    bool mirrorX;
    int shift;
    bool mirrorY;
    bool highlight;
    int brush;
};

constexpr StickLine kStickLines[8] = {
    {false, 0, false, false, 6}, {false, 3, false, true, 2}, {true, 0, false, false, 6}, {true, 3, false, true, 2},
    {true, 0, true, false, 6},   {true, 3, true, true, 4},   {false, 0, true, false, 6}, {false, 3, true, true, 2},
};

// The frame the sticks draw at phase p over `background`, line by line in order.
std::vector<uint32_t> expectedSticks(int w, int h, float p, uint32_t background)
{
    std::vector<uint32_t> out(static_cast<size_t>(w) * h, background);
    const uint32_t mainColour[2] = {0x00CCFF, 0x3333FF};
    const uint32_t highlightColour[2] = {0x0033FF, 0xFFFFFF};
    for (int i = 0; i < kStickCount; ++i) {
        const StickEnds e = FX_Sticks::stickEnds(i, p);
        for (const StickLine& l : kStickLines) {
            const auto x = [&](int v) { return l.mirrorX ? w - l.shift - v : v + l.shift; };
            const auto y = [&](int v) { return l.mirrorY ? h - v : v; };
            const uint32_t colour = l.highlight ? highlightColour[i & 1] : mainColour[i & 1];
            drawThickLine(out.data(), x(e.x0), y(e.y0), x(e.x1), y(e.y1), colour, w, h, l.brush, l.brush);
        }
    }
    return out;
}

TEST(FxSticks, DrawsEveryStickFourTimesWithItsHighlights)
{
    for (const auto& [w, h] : {std::pair {512, 384}, std::pair {300, 200}}) {
        sticksPhase = 0.0f;
        FX_Sticks e(w, h);
        e.fill(0x11111111u);
        e.render();
        const std::vector<uint32_t> want = expectedSticks(w, h, 0.005f, 0x11111111u);
        ASSERT_TRUE(std::equal(want.begin(), want.end(), e.pixels)) << w << "x" << h;
    }
}

// The step is the double 0.005 with the sum kept as a float: adding 0.005f in float drifts
// from it at the fifth render.
TEST(FxSticks, PhaseAddsTheDoubleStepAndKeepsAFloat)
{
    sticksPhase = 0.0f;
    FX_Sticks e(64, 48);
    const float expected[6] = {0x1.47ae14p-8f, 0x1.47ae14p-7f, 0x1.eb851ep-7f,
                               0x1.47ae14p-6f, 0x1.99999ap-6f, 0x1.eb852p-6f};
    for (const float want : expected) {
        e.render();
        EXPECT_EQ(sticksPhase, want);
    }
}

bool isStickColour(uint32_t p) { return p == 0x00CCFFu || p == 0x0033FFu || p == 0x3333FFu || p == 0xFFFFFFu; }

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
