/*
 * Checks blitZoomAdd and blitZoomAlpha, which draw a source sprite scaled about a centre point
 * into a destination. They are compared against zoomReference, a per-pixel restatement of the same
 * walk, over many random pictures, sizes, zooms, centres and levels. The remaining tests pin
 * single cases: zoom zero, shrinking to no rows, huge and infinite zooms, the darkening by level,
 * and the last row and column where float step sums round up to the source size. zoomAddRule and
 * zoomAlphaRule are the per-pixel blends. The op pointer is also used to choose which real blit to
 * call.
 */
#include "core/zoom_blit.h"
#include "tests/core/blit_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using ZoomOp = uint32_t (*)(uint32_t s, uint32_t d, int level);

// Level is capped at 255. Each colour channel adds max(0, s + level - 255) to the destination,
// saturating at 255, and the destination's top byte is kept. For example, source 200 at level 100
// adds 45, while source 100 adds nothing.
uint32_t zoomAddRule(uint32_t s, uint32_t d, int level)
{
    const int l = std::min(level, 255);
    return perChannel(channel(d, 24),
                      [&](int sh) { return std::min(255, channel(d, sh) + std::max(0, channel(s, sh) + l - 255)); });
}

uint32_t zoomAlphaRule(uint32_t s, uint32_t d, int level)
{
    // f weights the destination: 510 minus the source's top byte minus the capped level, at most
    // 255. With source top byte 255 and level 255, f = 0 and the result is s*255 >> 8. A negative
    // level pushes f to its cap of 255, which favours the destination. The top byte of the result
    // is 0.
    const int f = std::min(255, 510 - channel(s, 24) - std::min(level, 255));
    return perChannel(0, [&](int sh) { return (channel(s, sh) * (255 - f) + channel(d, sh) * f) >> 8; });
}

// The walk as stated, output pixel by output pixel with a bounds test each; the source index is
// kept inside the source where the float sums round up to its size.
std::vector<uint32_t> zoomReference(ZoomOp op, std::vector<uint32_t> dst, int dstW, int dstH, int x, int y, float zoom,
                                    const std::vector<uint32_t>& src, int srcW, int srcH, int level)
{
    // Z is the number of extra output rows, and the width grows by the same ratio. A 9x7 sprite at
    // zoom 12 gives Z = 1.2 and HZ = 8.2, so 9 rows (i = 0..8), and WZ = 9 + 9*1.2/7 ≈ 10.54, so
    // 11 columns.
    const float Z = static_cast<float>(zoom * 0.1);
    const float W = static_cast<float>(srcW), H = static_cast<float>(srcH);
    const float HZ = H + Z;
    // A NaN zoom passes this test, but i < HZ is then false, so no row is drawn either.
    if (HZ <= 0) return dst;
    const float WZ = W + W * Z / H;
    // Steps are source pixels per output pixel: 7 / 8.2 ≈ 0.854 in the example above.
    const float stepY = H / HZ, stepX = W / WZ;
    // Both corner terms truncate toward zero. The second term moves left by half the extra width,
    // and Y0 moves up by half the extra rows.
    const int X0 = static_cast<int>(x - W / 2) + static_cast<int>(-(W * Z) / (2 * srcH));
    const int Y0 = static_cast<int>(y - H / 2) + static_cast<int>(-Z / 2);
    float sy = 0;
    for (int i = 0; i < HZ; ++i, sy += stepY) {
        float sx = 0;
        for (int j = 0; j < WZ; ++j, sx += stepX) {
            const int X = X0 + j, Y = Y0 + i;
            // Clipped pixels still advance sx, so the visible part samples the same source columns
            // as an unclipped draw would.
            if (X < 0 || X >= dstW || Y < 0 || Y >= dstH) continue;
            const int row = std::min(static_cast<int>(sy), srcH - 1), column = std::min(static_cast<int>(sx), srcW - 1);
            uint32_t& d = dst[static_cast<size_t>(Y * dstW + X)];
            d = op(src[static_cast<size_t>(row * srcW + column)], d, level);
        }
    }
    return dst;
}

TEST(ZoomBlits, MatchTheStatedWalkOnRandomPictures)
{
    // A fixed seed makes every failing combination reproducible.
    std::mt19937 rng(848);
    const int dstW = 41, dstH = 29;
    // -69.99 leaves a 9x7 sprite with HZ = 7 - 6.999 ≈ 0.001, which is one row. -37.5 on the 1x1
    // sprite gives HZ < 0, which is no rows.
    const float zooms[] = {0.0f, -37.5f, -5.0f, 3.3f, 12.0f, 51.2f, 100.0f, 333.3f, -69.99f};
    // The centres include the destination's corners and points beyond them, so clipping happens on
    // every side.
    const Position centres[] = {{20, 14}, {0, 0}, {41, 29}, {-3, 30}, {45, -2}, {7, 25}};
    const struct {
        int w, h;
    } sizes[] = {{9, 7}, {4, 11}, {1, 1}};
    for (ZoomOp op : {zoomAddRule, zoomAlphaRule})
        for (const auto& size : sizes)
            for (float zoom : zooms)
                for (const Position& p : centres) {
                    const std::vector<uint32_t> src = randomPixels(rng, size.w * size.h);
                    const std::vector<uint32_t> dst = randomPixels(rng, dstW * dstH);
                    // Levels run from -50 to 349, covering both negative values and values above
                    // the 255 cap.
                    const int level = static_cast<int>(rng() % 400) - 50;
                    std::vector<uint32_t> got = dst;
                    (op == zoomAddRule ? blitZoomAdd : blitZoomAlpha)(got.data(), dstW, dstH, p.x, p.y, zoom,
                                                                      src.data(), size.w, size.h, level);
                    ASSERT_EQ(got, zoomReference(op, dst, dstW, dstH, p.x, p.y, zoom, src, size.w, size.h, level))
                        << (op == zoomAddRule ? "add " : "alpha ") << size.w << "x" << size.h << " zoom " << zoom
                        << " at (" << p.x << ", " << p.y << ") level " << level;
                }
}

TEST(BlitZoomAdd, ZoomZeroDrawsTheSpriteAtItsOwnSizeAroundTheCentre)
{
    // 5 x 3 at centre (1, 10): corner (trunc(1 - 2.5), trunc(10 - 1.5)) = (-1, 8), toward zero.
    std::vector<uint32_t> src(15);
    // Each source pixel is distinct, holding i + 1 in bits 16 to 23.
    for (int i = 0; i < 15; ++i) src[i] = 0x00010000u * static_cast<uint32_t>(i + 1);
    std::vector<uint32_t> dst(16 * 16, 0);
    // At level 255 the add rule adds s + 255 - 255 = s onto black, so each drawn pixel equals its
    // source pixel.
    blitZoomAdd(dst.data(), 16, 16, 1, 10, 0.0f, src.data(), 5, 3, 255);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Column -1 is clipped off, so destination x shows source column x + 1.
            const bool inside = x <= 3 && y >= 8 && y <= 10;
            EXPECT_EQ(dst[y * 16 + x], inside ? src[(y - 8) * 5 + x + 1] : 0u) << x << "," << y;
        }
}

TEST(BlitZoomAdd, ShrinkingToNoRowsDrawsNothing)
{
    std::vector<uint32_t> src(6 * 4, 0x00FFFFFF);
    // With 4 source rows, zoom -40 gives HZ = 4 - 4 = 0 and -41 gives a negative HZ. -1e30 and NaN
    // cover the extremes.
    for (float zoom : {-40.0f, -41.0f, -1e30f, std::nanf("")}) {
        std::vector<uint32_t> dst(32 * 32, 0);
        blitZoomAdd(dst.data(), 32, 32, 16, 16, zoom, src.data(), 6, 4, 255);
        EXPECT_EQ(dst, std::vector<uint32_t>(32 * 32, 0)) << zoom;
    }
}

TEST(BlitZoomAdd, HugeZoomsFinishAndStayInside)
{
    // Far past the destination on every side: the sums stall long before the loop would end.
    std::vector<uint32_t> src(3 * 5, 0x00010203);
    // Writing onto black at level 255 yields exactly the source value, so any pixel other than 0
    // or 0x00010203 would have come from outside src.
    for (float zoom : {1e12f, std::numeric_limits<float>::infinity(), 3e9f}) {
        std::vector<uint32_t> dst(16 * 16, 0);
        blitZoomAdd(dst.data(), 16, 16, 100, -70, zoom, src.data(), 3, 5, 255);
        EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint32_t p) { return p == 0 || p == 0x00010203; })) << zoom;
    }
}

TEST(BlitZoomAdd, LevelDarkensEachChannelBy255MinusLevel)
{
    const uint32_t src = 0xFFC864FF; // red 200, green 100, blue 255
    const struct {
        int level;
        uint32_t want;
    } cases[] = {
        {100, 0x802D0064}, // 200 -> 45, 100 -> 0, 255 -> 100; alpha kept
        {255, 0x80C864FF}, {400, 0x80C864FF}, {0, 0x80000000}, {-2000000000, 0x80000000},
    };
    for (const auto& c : cases) {
        uint32_t d = 0x80000000;
        // For a 1x1 source at centre (0, 0) the corner is trunc(0 - 0.5) = 0, so the single
        // destination pixel is drawn.
        blitZoomAdd(&d, 1, 1, 0, 0, 0.0f, &src, 1, 1, c.level);
        EXPECT_EQ(d, c.want) << c.level;
    }
}

TEST(BlitZoomAdd, LastRowStaysInsideWhenTheStepsRoundUpToTheHeight)
{
    // 108 rows zoomed by this amount: the float sum of the row steps reaches 108.0 on the last of
    // 189 output rows; that row repeats the source's last row instead of reading past it.
    const float zoom = 0x1.900044p+9f;
    std::vector<uint32_t> src(108, 0x00010101);
    src[107] = 0x00FFFFFF;
    std::vector<uint32_t> dst(1 * 400, 0);
    // The column is 1 pixel wide and 400 tall, centred at row 200.
    blitZoomAdd(dst.data(), 1, 400, 0, 200, zoom, src.data(), 1, 108, 255);
    // Scanning from the bottom, the last drawn pixel and the one above it must both be the bright
    // last source row.
    const auto last = std::find_if(dst.rbegin(), dst.rend(), [](uint32_t p) { return p != 0; });
    ASSERT_NE(last, dst.rend());
    EXPECT_EQ(*last, 0x00FFFFFFu);
    EXPECT_EQ(*(last + 1), 0x00FFFFFFu);
}

TEST(BlitZoomAdd, LastColumnStaysInsideWhenTheStepsRoundUpToTheWidth)
{
    // 27 x 1 zoomed to 717 columns: the column sum reaches 27.0 on the last one, which repeats
    // the source's last column; the random comparison above rarely meets such a case.
    const float zoom = 0x1.fe5f1cp+7f;
    std::vector<uint32_t> src(27, 0x00010101);
    src[26] = 0x00FFFFFF;
    const int dstW = 800, dstH = 40;
    std::vector<uint32_t> dst(dstW * dstH, 0);
    // dst is passed by value, so want is built from the untouched black buffer before the real
    // blit changes dst.
    std::vector<uint32_t> want = zoomReference(zoomAddRule, dst, dstW, dstH, 400, 20, zoom, src, 27, 1, 255);
    blitZoomAdd(dst.data(), dstW, dstH, 400, 20, zoom, src.data(), 27, 1, 255);
    EXPECT_EQ(dst, want);
    const auto row = dst.begin() + 20 * dstW;
    const auto last = std::find_if(std::make_reverse_iterator(row + dstW), std::make_reverse_iterator(row),
                                   [](uint32_t p) { return p != 0; });
    // last.base() is one past the last drawn pixel. 717 columns from 42 end at 758, so 800 - 759 =
    // 41 blank pixels remain on the right.
    EXPECT_EQ(row + dstW - last.base(), 800 - 759) << "717 columns from 42";
    EXPECT_EQ(*last, 0x00FFFFFFu);
}

} // namespace
