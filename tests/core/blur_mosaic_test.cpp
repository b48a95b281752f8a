/*
 * Tests the picture effects against plain references and hand-worked values. These are the
 * two-pass box blur (state built by initBoxBlur, used by boxBlur and PixelArray::blurInto), the
 * motion blur that averages a frame with its history, pixelate, the luminance mosaic that picks a
 * tile per cell, and minInt/maxInt. Every box-blur test calls initBoxBlur first. boxBlur skips
 * pictures larger than the last init and divides by the kernel of the radius given there.
 */
#include "core/box_blur.h"
#include "core/int_min_max.h"
#include "core/luminance_mosaic.h"
#include "core/motion_blur.h"
#include "core/pixel_array.h"
#include "core/pixelate.h"
#include "tests/core/blit_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

namespace {

// Clamped-window averages, each pass divided on its own: the sliding sums written as plain sums.
// The divisor is the kernel of the radius the work state was built for.
std::vector<uint32_t> blurReference(const std::vector<uint32_t>& src, int w, int h, int r, int d)
{
    // Horizontal pass: each channel is summed over the 2r + 1 columns around x, with edge columns
    // repeated by clamping, then divided at once so that truncation happens after each pass.
    std::vector<std::array<int, 3>> rows(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                // c = 0, 1 and 2 read red, green and blue at shifts 16, 8 and 0.
                for (int i = -r; i <= r; ++i) sum += channel(src[y * w + std::clamp(x + i, 0, w - 1)], 16 - 8 * c);
                rows[y * w + x][c] = sum / d;
            }
    std::vector<uint32_t> out(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int avg[3];
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int i = -r; i <= r; ++i) sum += rows[std::clamp(y + i, 0, h - 1) * w + x][c];
                avg[c] = sum / d;
            }
            // The reference always writes alpha 255, whatever the source alpha.
            out[y * w + x] = argb(255, avg[0], avg[1], avg[2]);
        }
    return out;
}

TEST(BoxBlur, SpreadsOneWhitePixelIntoA3x3SquareOf28)
{
    const int w = 9, h = 7;
    initBoxBlur(w, h, 1);
    std::vector<uint32_t> src(w * h, 0xFF000000), dst(w * h, 0x12345678);
    src[3 * w + 4] = 0xFFFFFFFF;
    boxBlur(src.data(), dst.data(), w, h, 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool near = std::abs(x - 4) <= 1 && std::abs(y - 3) <= 1;
            // Radius 1 divides by 3 in each pass: 255 / 3 = 85 across, then 85 / 3 = 28 (0x1C)
            // down, over the 3 x 3 square around (4, 3).
            EXPECT_EQ(dst[y * w + x], near ? 0xFF1C1C1Cu : 0xFF000000u) << x << "," << y;
        }
    std::vector<uint32_t> untouched(w * h, 0x12345678);
    // Radius 0 leaves the destination as it was.
    boxBlur(src.data(), untouched.data(), w, h, 0);
    EXPECT_EQ(untouched, std::vector<uint32_t>(w * h, 0x12345678)) << "radius 0";
}

TEST(BoxBlur, LeftEdgeRepeatsColumnZero)
{
    const int w = 6, h = 4;
    initBoxBlur(w, h, 1);
    std::vector<uint32_t> src(w * h, 0);
    for (int y = 0; y < h; ++y) src[y * w] = 90; // blue 90 in column 0 of every row
    // Source and destination are the same buffer.
    boxBlur(src.data(), src.data(), w, h, 1);
    for (int y = 0; y < h; ++y) {
        EXPECT_EQ(src[y * w + 0], 0xFF00003Cu); // (90 + 90 + 0) / 3 = 60
        EXPECT_EQ(src[y * w + 1], 0xFF00001Eu); // 30
        // Column 2 lies two columns from the 90s, beyond radius 1.
        EXPECT_EQ(src[y * w + 2], 0xFF000000u);
    }
}

TEST(BoxBlur, MatchesClampedWindowAveragesInAndOutOfPlace)
{
    std::mt19937 rng(8);
    const struct {
        int w, h, r;
    } cases[] = {{17, 11, 1}, {17, 11, 3}, {5, 30, 8}, {40, 3, 2},
                 {1, 1, 1},   {6, 3, 5}}; // the last: a radius not smaller than the height, clamped at the bottom too
    for (const auto& c : cases) {
        initBoxBlur(c.w, c.h, c.r);
        const std::vector<uint32_t> src = randomPixels(rng, c.w * c.h);
        // The divisor is 2r + 1, the kernel of the radius just initialised.
        const std::vector<uint32_t> want = blurReference(src, c.w, c.h, c.r, 2 * c.r + 1);
        std::vector<uint32_t> out(src.size()), inPlace = src;
        boxBlur(src.data(), out.data(), c.w, c.h, c.r);
        // The in-place blur must match the separate output.
        boxBlur(inPlace.data(), inPlace.data(), c.w, c.h, c.r);
        EXPECT_EQ(out, want) << c.w << "x" << c.h << " r " << c.r;
        EXPECT_EQ(inPlace, want) << c.w << "x" << c.h << " r " << c.r << " in place";
    }
}

// The state holds 8 x 8 and radius 2: anything larger is skipped, anything smaller is blurred
// through the same table (divided by 5).
TEST(BoxBlur, SkipsOnlyWhatIsLargerThanItsLastInit)
{
    initBoxBlur(8, 8, 2);
    std::mt19937 rng(9);
    const std::vector<uint32_t> src = randomPixels(rng, 16 * 16);
    const struct {
        int w, h, r;
        bool drawn;
    } cases[] = {{16, 16, 2, false}, {8, 8, 3, false}, {8, 16, 2, false}, {16, 4, 2, false}, {8, 8, 2, true},
                 {4, 8, 2, true},    {8, 3, 2, true},  {8, 8, 1, true},   {5, 6, 1, true}};
    for (const auto& c : cases) {
        std::vector<uint32_t> dst(16 * 16, 7);
        // The skipped cases have a width, height or radius above the last init, and they leave all
        // 256 pixels at 7.
        boxBlur(src.data(), dst.data(), c.w, c.h, c.r);
        std::vector<uint32_t> want(16 * 16, 7);
        if (c.drawn) {
            // A smaller case reads the first w * h pixels of src as a picture w pixels wide.
            const std::vector<uint32_t> picture(src.begin(), src.begin() + c.w * c.h);
            // Drawn cases divide by 5, the kernel of radius 2, even at radius 1: {8, 8, 1} sums 3
            // pixels per pass but divides by 5.
            const std::vector<uint32_t> blurred = blurReference(picture, c.w, c.h, c.r, 5);
            std::copy(blurred.begin(), blurred.end(), want.begin());
        }
        EXPECT_EQ(dst, want) << c.w << "x" << c.h << " r " << c.r;
    }
}

TEST(PixelArrayBlurInto, BlursWithRadius8IntoTheTarget)
{
    PixelArray picture(20, 18), target(20, 18), small(4, 4);
    std::mt19937 rng(10);
    const std::vector<uint32_t> src = randomPixels(rng, picture.count);
    std::copy(src.begin(), src.end(), picture.pixels);
    // blurInto blurs at radius 8, so the state is built for 20 x 18 at radius 8, which gives a
    // divisor of 17.
    initBoxBlur(20, 18, 8);
    picture.blurInto(target);
    EXPECT_EQ(std::vector<uint32_t>(target.pixels, target.pixels + target.count), blurReference(src, 20, 18, 8, 17));
    picture.blurInto(small); // too small a target is left alone
    // The target keeps the value the test expects of a freshly made PixelArray.
    EXPECT_EQ(small.pixels[15], 0x000000FFu);
}

TEST(MotionBlur, AveragesWithTheHistoryAndKeepsTheResult)
{
    const struct {
        int passes;
        uint32_t want;
    } cases[] = {{1, 0x007F7F7F}, {2, 0x007E7E7E}, {0, 0xFFFFFFFF}};
    for (const auto& c : cases) {
        std::vector<uint32_t> frame(5, 0xFFFFFFFF), history(5, 0xFF000000);
        motionBlur(frame.data(), 5, history.data(), c.passes);
        EXPECT_EQ(frame, std::vector<uint32_t>(5, c.want)) << c.passes;
        if (c.passes > 0) {
            EXPECT_EQ(history, frame) << c.passes;
        }
    }
    // The channels are chosen so that a carry between bytes would show: red is 0xFF over 0x01 and
    // green 0x01 over 0xFF.
    std::vector<uint32_t> frame = {0x00FF0102}, history = {0x0001FF03};
    motionBlur(frame.data(), 1, history.data(), 1);
    EXPECT_EQ(frame[0], 0x007F7F02u); // per channel floor(h / 2) + floor(p / 2), no carry across
}

TEST(Pixelate, FillsEachSquareWithItsAverage)
{
    std::vector<uint32_t> square = {10, 20, 30, 40};
    pixelate(square.data(), 2, 2, 2);
    // (10 + 20 + 30 + 40) / 4 = 25 fills all four pixels.
    EXPECT_EQ(square, std::vector<uint32_t>(4, 25));

    // 4 x 2 in blocks of 2, red and green averaged apart, alpha dropped, truncating.
    std::vector<uint32_t> p = {0xFF010300, 0xFF020000, 0x00FF0000, 0x00FF0000,
                               0xFF000000, 0xFF000000, 0x00000000, 0x00000001};
    // Left block: red (1 + 2) / 4 and green 3 / 4 both truncate to 0. Right block: red 510 / 4 =
    // 127, and blue 1 / 4 = 0.
    pixelate(p.data(), 4, 2, 2);
    EXPECT_EQ(p, (std::vector<uint32_t> {0x00000000, 0x00000000, 0x007F0000, 0x007F0000, 0x00000000, 0x00000000,
                                         0x007F0000, 0x007F0000}));

    // A width that is not a multiple of the block: the cut square averages what it holds.
    std::vector<uint32_t> ragged = {10, 20, 90, 10, 20, 91};
    // The first two columns average (10 + 20 + 10 + 20) / 4 = 15; the cut column averages 90 and
    // 91 to 90.
    pixelate(ragged.data(), 3, 2, 2);
    EXPECT_EQ(ragged, (std::vector<uint32_t> {15, 15, 90, 15, 15, 90}));
    // A block size of 0 changes nothing.
    pixelate(ragged.data(), 3, 2, 0);
    EXPECT_EQ(ragged[2], 90u);
}

// Four 16 x 16 tiles whose blue bytes name them: with a white cell, tile t draws blue 10 + t.
struct Tiles {
    // owned keeps the tiles alive, and list is the plain array that the mosaic calls take.
    std::vector<std::unique_ptr<PixelArray>> owned;
    PixelArray* list[4];
    explicit Tiles(int size = 16)
    {
        for (int t = 0; t < 4; ++t) {
            owned.push_back(std::make_unique<PixelArray>(size, size));
            owned.back()->fill(static_cast<uint32_t>(10 + t));
            list[t] = owned.back().get();
        }
    }
};

TEST(LuminanceMosaic, PicksTheTileByTheCellCentresLuminance)
{
    Tiles tiles;
    const struct {
        uint32_t centre;
        int tile;
    } cases[] = {
        {0xFFFFFFFF, 3}, // Y = 255
        {0x00D20000, 0}, // red 210: Y = 63
        {0x00404040, 0}, // grey 64: 63.99999999999999 truncates to 63
        {0x00808080, 1}, // grey 128: 127
        {0x00C0C0C0, 2},
    };
    for (const auto& c : cases) {
        std::vector<uint32_t> src(512 * 384, 0), dst(512 * 384, 0xEEEEEEEE);
        // Cells are 16 x 16; the cell at (32, 16) is sampled at its centre, (40, 24).
        src[(16 + 8) * 512 + 32 + 8] = c.centre; // the cell at (32, 16)
        luminanceMosaic(dst.data(), 512, 384, tiles.list, 16, 16, src.data());
        const uint32_t v = static_cast<uint32_t>(10 + c.tile);
        // Each output channel is the centre's channel scaled by the tile's value over 255, with
        // alpha 0.
        const auto tinted = [&](int sh) { return channel(c.centre, sh) * v / 255; };
        const uint32_t want = argb(0, tinted(16), tinted(8), tinted(0));
        EXPECT_EQ(dst[16 * 512 + 32], want) << std::hex << c.centre;
        EXPECT_EQ(dst[31 * 512 + 47], want) << std::hex << c.centre;
        EXPECT_EQ(dst[0], 0u) << "a black cell draws black";
    }
    // With a white centre the tile's own blue comes through: the tile index itself.
    std::vector<uint32_t> src(512 * 384, 0xFFFFFFFF), dst(512 * 384, 0xEEEEEEEE);
    luminanceMosaic(dst.data(), 512, 384, tiles.list, 16, 16, src.data());
    // Tile 3 holds 13 = 0x0D and white scales it by 255 / 255, so red, green and blue each come
    // out as 0x0D.
    EXPECT_EQ(dst[200 * 512 + 200], 0x000D0D0Du);
    // The last 16 columns and rows are left as they were.
    EXPECT_EQ(dst[100 * 512 + 495], 0x000D0D0Du);
    EXPECT_EQ(dst[100 * 512 + 496], 0xEEEEEEEEu);
    EXPECT_EQ(dst[367 * 512 + 100], 0x000D0D0Du);
    EXPECT_EQ(dst[368 * 512 + 100], 0xEEEEEEEEu);
}

TEST(LuminanceMosaic, ASmallerPictureDrawsOnlyTheCellsItHolds)
{
    Tiles tiles;
    // 40 x 20: cells at x = 0, 16 (centre 24) and 32 (centre 40, outside); y = 0 only.
    std::vector<uint32_t> src(40 * 20, 0xFFFFFFFF), dst(40 * 20 + 16, 0xEEEEEEEE);
    // dst has 16 spare pixels past the picture, so a write beyond it would show.
    luminanceMosaic(dst.data(), 40, 20, tiles.list, 16, 16, src.data());
    EXPECT_EQ(dst[0], 0x000D0D0Du);
    EXPECT_EQ(dst[15 * 40 + 31], 0x000D0D0Du);
    // Column 32 starts a cell whose centre, x = 40, lies outside the 40-pixel width, so the cell
    // is untouched.
    EXPECT_EQ(dst[32], 0xEEEEEEEEu);
    // Row 16 starts cells whose centre row, y = 24, lies outside the 20 rows.
    EXPECT_EQ(dst[16 * 40], 0xEEEEEEEEu);
    EXPECT_EQ(dst[40 * 20], 0xEEEEEEEEu);
}

TEST(PixelArrayLuminanceMosaic, UsesSixteenPixelTilesAndSkipsSmallerOnes)
{
    PixelArray picture(32, 32), source(32, 32);
    source.fill(0xFFFFFFFF);
    Tiles tiles;
    // A white source sends every cell to tile 3, down to the last corner at (31, 31).
    picture.luminanceMosaic(source, tiles.list);
    EXPECT_EQ(picture.pixels[31 * 32 + 31], 0x000D0D0Du);

    PixelArray other(32, 32);
    Tiles small(8);
    other.luminanceMosaic(source, small.list);
    // With 8 x 8 tiles the call draws nothing, and other keeps the value it was made with.
    EXPECT_EQ(other.pixels[0], 0x000000FFu);
}

TEST(MinMaxInt, PickTheSmallerAndTheLarger)
{
    EXPECT_EQ(minInt(3, -2), -2);
    EXPECT_EQ(minInt(-2, 3), -2);
    EXPECT_EQ(maxInt(3, -2), 3);
    EXPECT_EQ(maxInt(-2, 3), 3);
    EXPECT_EQ(maxInt(4, 4), 4);
}

} // namespace
