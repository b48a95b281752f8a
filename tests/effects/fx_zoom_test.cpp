/*
 * Tests FX_Zoom, which zooms its target in place. Each pixel takes a bilinear mix of four
 * neighbours around the point scaled by (w - 1) / w and (h - 1) / h. Column and row taps are
 * precomputed, with row indices already multiplied by the width. The work goes column by column,
 * so later pixels read values already rewritten this frame. referenceZoom restates that walk, and
 * the tests compare it over several frames and sizes. The output keeps only the three colour
 * bytes.
 */
#include "effects/fx_zoom.h"

#include "core/pixel_ops.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// The zoom as stated: columns left to right, each top to bottom, weights recomputed per pixel.
void referenceZoom(uint32_t* p, int w, int h)
{
    // Pixel i samples at i x sx: for w = 512, 511 x 511 / 512 gives about 510.002, between columns
    // 510 and 511.
    const double sx = static_cast<double>(w - 1) / w;
    const double sy = static_cast<double>(h - 1) / h;
    for (int i = 0; i < w; ++i) {
        const float fx = static_cast<float>(i * sx);
        const int x0 = static_cast<int>(fx);
        const float wx0 = 1 - (fx - x0);
        const float wx1 = 1 - wx0;
        // With w = 1, sx is 0 and x1 is 1, so the modulo folds the far tap back onto column 0. The
        // same holds for rows when h = 1.
        const int x1 = static_cast<int>(fx + 1);
        for (int j = 0; j < h; ++j) {
            const float fy = static_cast<float>(j * sy);
            const int y0 = static_cast<int>(fy);
            const float wy0 = 1 - (fy - y0);
            const float wy1 = 1 - wy0;
            const int y1 = static_cast<int>(fy + 1);
            const uint32_t q[4] = {p[(y0 % h) * w + x0 % w], p[(y0 % h) * w + x1 % w], p[(y1 % h) * w + x0 % w],
                                   p[(y1 % h) * w + x1 % w]};
            uint32_t out = 0;
            // Shifts 16, 8 and 0 cover the colour bytes only, so the alpha byte of every output
            // pixel is 0.
            for (int shift = 16; shift >= 0; shift -= 8) {
                const float c00 = (q[0] >> shift) & 255, c10 = (q[1] >> shift) & 255;
                const float c01 = (q[2] >> shift) & 255, c11 = (q[3] >> shift) & 255;
                const float v = c00 * wx0 * wy0 + c10 * wx1 * wy0 + c01 * wx0 * wy1 + c11 * wx1 * wy1;
                out |= static_cast<uint32_t>(v) << shift;
            }
            // The write goes into the same array before later columns are read. This gives the
            // in-place reuse the effect is tested against.
            p[j * w + i] = out;
        }
    }
}

TEST(FxZoom, ThreeByOneReadsPixelsAlreadyRewritten)
{
    FX_Zoom e(3, 1, 7);
    // No blend mode: render writes its result straight into the target.
    EXPECT_EQ(e.getBlendMode(), kBlendNone);
    PixelArray screen(3, 1);
    screen.pixels[0] = 0xFFFF0000u;
    screen.pixels[1] = 0;
    screen.pixels[2] = 0;
    e.setTarget(&screen);
    e.render();
    EXPECT_EQ(screen.pixels[0], 0x00FF0000u);
    // 255 x 0.33333331 = 84.99999, truncated; then 84 x 0.66666663 = 55.99999 from the new pixel 1.
    EXPECT_EQ(screen.pixels[1], 0x00540000u);
    EXPECT_EQ(screen.pixels[2], 0x00370000u);
}

TEST(FxZoom, CornerSamplesOnTheScreen)
{
    FX_Zoom e(512, 384, 0);
    // Column taps hold column indices, while row taps hold pixel offsets: 382 x 512 for row 382.
    const ZoomTap& x = e.columnTaps[511];
    const ZoomTap& y = e.rowTaps[383];
    // Pixel (511, 383) samples around (510.002, 382.003).
    EXPECT_EQ(x.near, 510);
    EXPECT_EQ(x.far, 511);
    EXPECT_EQ(x.nearWeight, 0.998046875f);
    EXPECT_EQ(x.farWeight, 0.001953125f);
    EXPECT_EQ(y.near, 382 * 512);
    EXPECT_EQ(y.far, 383 * 512);
    EXPECT_EQ(y.nearWeight, 0.997406005859375f);
    EXPECT_EQ(y.farWeight, 0.002593994140625f);

    PixelArray screen(512, 384);
    std::srand(11);
    // Multiplying by 2654435761 spreads the bits of rand across all four bytes, alpha included.
    for (int i = 0; i < screen.count; ++i) screen.pixels[i] = static_cast<uint32_t>(std::rand()) * 2654435761u;
    const uint32_t topLeft = screen.pixels[0];
    e.setTarget(&screen);
    e.render();
    // Pixel 0 samples itself with weight 1, so only its alpha byte changes.
    EXPECT_EQ(screen.pixels[0], topLeft & 0x00FFFFFFu);
}

TEST(FxZoom, MatchesTheColumnOrderWalkOnRandomPictures)
{
    const struct {
        int w, h;
    } sizes[] = {{512, 384}, {7, 5}, {1, 4}, {5, 1}, {33, 17}};
    std::srand(2024);
    for (const auto& s : sizes) {
        FX_Zoom e(s.w, s.h, 0);
        PixelArray screen(s.w, s.h);
        for (int i = 0; i < screen.count; ++i) screen.pixels[i] = static_cast<uint32_t>(std::rand()) * 2654435761u;
        std::vector<uint32_t> expected(screen.pixels, screen.pixels + screen.count);
        e.setTarget(&screen);
        // Three frames let any difference build up, because each frame reads the previous one's
        // output.
        for (int frame = 0; frame < 3; ++frame) {
            referenceZoom(expected.data(), s.w, s.h);
            e.render();
        }
        for (int i = 0; i < screen.count; ++i)
            ASSERT_EQ(screen.pixels[i], expected[i]) << s.w << "x" << s.h << " @" << i;
    }
}

TEST(FxZoom, SmallerTargetIsSkipped)
{
    FX_Zoom e(16, 16, 0);
    // An 8 x 8 target under a 16 x 16 effect is left untouched, alpha included.
    PixelArray screen(8, 8);
    screen.fill(0xFF102030u);
    e.setTarget(&screen);
    e.render();
    EXPECT_EQ(screen.pixels[0], 0xFF102030u);
}

} // namespace
