/*
 * Tests FX_Fractal: the escape count that mandelbrot returns for single points, the first frame
 * drawn at 512 x 384, the palette read after a render, and the view half-extents. The half-extents
 * fractalHalfWidth and fractalHalfHeight are globals shared by every instance, and each drawn
 * frame scales them by 0.85. Every drawing test calls resetView first, because an earlier render
 * leaves the globals shrunk.
 */
#include "effects/fx_fractal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

void resetView()
{
    fractalHalfWidth = -1.0;
    fractalHalfHeight = -1.0;
}

TEST(FxFractal, IterationCounts)
{
    struct Case {
        double re, im;
        int n;
    } cases[] = {
        {4.0, 0.0, 0},    // not iterated at all
        {0.0, 0.0, 192},  // inside
        {-1.0, 0.0, 192}, // period two
        {2.5, 0.0, 1},    // out at once
        {-2.0, 0.0, 1},   // |z|^2 reaches exactly 4 after one step
        {0.0, 1.0, 192},  // the tip of the cycle 0, i, -1 + i, -i
        {3.9, 0.0, 1},
    };
    // 192 is the count for points that never escape, and a step that lands exactly on 4 already
    // counts as escaping.
    for (const Case& c : cases) EXPECT_EQ(FX_Fractal::mandelbrot(c.re, c.im), c.n) << c.re << "," << c.im;
}

TEST(FxFractal, FirstFrameColoursCornersByIterationAndMarksTheCentre)
{
    resetView();
    FX_Fractal e(512, 384);
    e.render();
    // One frame turns -1.0 into -1.0 x 0.85.
    EXPECT_EQ(fractalHalfWidth, -0.85);
    EXPECT_EQ(fractalHalfHeight, -0.85);
    // Column 511, row 383 is (-1.581925, -1.042518): out after 1 step.
    EXPECT_EQ(e.pixels[511 + 512 * 383], 0x00243579u);
    // Column 0, row 383 is (0.114755, -1.042518): out after 3 steps.
    EXPECT_EQ(e.pixels[0 + 512 * 383], 0x0028397Du);
    // 98559 is 512 x 192 + 255, which is column 255 of row 192.
    EXPECT_EQ(e.pixels[98559], 0x00FFFFFFu);
}

TEST(FxFractal, PaletteRamps)
{
    resetView();
    FX_Fractal e(512, 384);
    e.render();
    struct Case {
        int n;
        uint32_t rgb;
    } cases[] = {
        {0, 0x223377},   {1, 0x243579},   {62, 0x9EAFF3},  {63, 0xA0A07E},  {126, 0xA0223F}, {127, 0xA0223F},
        {190, 0xDFDFFC}, {191, 0xDFDFFC}, {192, 0xDCDCF8}, {254, 0x222200}, {255, 0x000000},
    };
    // The table is read through the global fractalPalette after the render above.
    for (const Case& c : cases) EXPECT_EQ(static_cast<uint32_t>(fractalPalette[c.n]), c.rgb) << c.n;
}

TEST(FxFractal, EachFrameShrinksTheViewAndAllInstancesShareIt)
{
    resetView();
    FX_Fractal a(512, 384);
    FX_Fractal b(512, 384);
    for (int i = 0; i < 5; ++i) {
        a.render();
        b.render();
    }
    // Ten renders in all, five on each of two instances, each one scaling the same shared pair.
    // 0.85^10 is the magnitude expected for both globals.
    EXPECT_NEAR(fractalHalfWidth, -std::pow(0.85, 10), 1e-15); // about -0.197
    EXPECT_NEAR(fractalHalfHeight, -0.19687440434072254, 1e-15);
}

TEST(FxFractal, OtherSizesDrawNothingAndKeepTheView)
{
    resetView();
    FX_Fractal e(256, 192);
    // At this size the pixels keep what the constructor gave them, and the view is not scaled.
    e.render();
    EXPECT_EQ(fractalHalfWidth, -1.0);
    EXPECT_EQ(e.pixels[0], 0x000000FFu);
}

} // namespace
