/*
 * Tests FX_RadialBlur against referenceBlur, a plain per-channel version written apart from the
 * effect. The reference walks from the centre rows outward and averages each pixel with a source
 * nearer the centre, in all four quadrants, and it clears alpha. Each comparison runs on every
 * runnable PixelPath; PixelPathScope forces one path for its lifetime. The sizes, strengths and
 * one-colour pictures exercise every group and tail of the row walk, as well as strength clamping.
 */
#include "effects/fx_radial_blur.h"

#include "core/pixel_ops.h"
#include "core/pixel_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

// Written apart from the effect: coordinates, channels one by one.
void referenceBlur(std::vector<uint32_t>& p, int w, int h, float s)
{
    const int cx = w / 2;
    const int cy = h / 2;
    // With cy - 1 at 0 or below there is no row between the border and the centre, so heights
    // under 4 are left unchanged.
    if (cy - 1 <= 0) return;
    // Averages each colour channel and leaves alpha at 0.
    const auto mix = [&](int row, int col, int srcRow, int srcCol) {
        const uint32_t a = p.at(row * w + col);
        const uint32_t b = p.at(srcRow * w + srcCol);
        const uint32_t r = (redOf(a) + redOf(b)) / 2;
        const uint32_t g = (greenOf(a) + greenOf(b)) / 2;
        const uint32_t bl = (blueOf(a) + blueOf(b)) / 2;
        p.at(row * w + col) = r << 16 | g << 8 | bl;
    };
    // Going outward from the centre means each source, lying nearer the centre, is already blurred
    // when it is read, so the blur builds up outward.
    for (int j = cy - 1; j >= 1; --j) {
        for (int i = cx; i <= w - 2; ++i) {
            // j - cy is negative, so dy is at most 0 and row j - dy lies nearer the centre. At
            // strength 0.05 on row cy - 1, dy = trunc(-0.05) = 0, so that row reads itself.
            const int dy = static_cast<int>(s * static_cast<float>(j - cy));
            const int dx = static_cast<int>(s * static_cast<float>(i - cx + 1));
            mix(j, i, j - dy, i - dx);
            // These three mirror the first mix into the other quadrants; columns 0 and w - 1 and
            // rows 0 and h - 1 are never written.
            mix(j, w - 1 - i, j - dy, w - 1 - i + dx);
            mix(h - 1 - j, w - 1 - i, h - 1 - j + dy, w - 1 - i + dx);
            mix(h - 1 - j, i, h - 1 - j + dy, i - dx);
        }
    }
}

void fillRandom(PixelArray& p, unsigned seed)
{
    // Two draws per pixel vary the high half, alpha included, so the alpha clearing is exercised.
    std::srand(seed);
    for (int i = 0; i < p.count; ++i)
        p.pixels[i] = static_cast<uint32_t>(std::rand()) << 16 ^ static_cast<uint32_t>(std::rand());
}

// Runs the effect once, with spare 0, on a copy of the picture.
std::vector<uint32_t> blurredPicture(const std::vector<uint32_t>& picture, int w, int h, float strength)
{
    FX_RadialBlur e(w, h, 0, strength);
    PixelArray screen(w, h);
    std::copy(picture.begin(), picture.end(), screen.pixels);
    e.setTarget(&screen);
    e.render();
    return std::vector<uint32_t>(screen.pixels, screen.pixels + screen.count);
}

std::vector<uint32_t> referencePicture(std::vector<uint32_t> picture, int w, int h, float strength)
{
    referenceBlur(picture, w, h, strength);
    return picture;
}

std::vector<uint32_t> blurred(int w, int h, float strength, unsigned seed)
{
    PixelArray screen(w, h);
    fillRandom(screen, seed);
    return blurredPicture(std::vector<uint32_t>(screen.pixels, screen.pixels + screen.count), w, h, strength);
}

// Reseeds just as blurred does, so both start from the same picture.
std::vector<uint32_t> expected(int w, int h, float strength, unsigned seed)
{
    PixelArray screen(w, h);
    fillRandom(screen, seed);
    std::vector<uint32_t> p(screen.pixels, screen.pixels + screen.count);
    referenceBlur(p, w, h, strength);
    return p;
}

TEST(FxRadialBlur, ConstructorStoresItsSettings)
{
    const FX_RadialBlur e(512, 384, 0, 0.05f);
    EXPECT_EQ(e.strength, 0.05f);
    EXPECT_EQ(e.spare, 0);
    EXPECT_EQ(e.blendMode, -1);
}

// At strength 0 dx and dy are 0, so each pixel averages with itself: its colour stays and its
// alpha is cleared.
TEST(FxRadialBlur, StrengthZeroOnlyClearsAlphaInsideTheBorder)
{
    FX_RadialBlur e(512, 384, 0, 0.0f);
    PixelArray screen(512, 384);
    fillRandom(screen, 2);
    const std::vector<uint32_t> before(screen.pixels, screen.pixels + screen.count);
    e.setTarget(&screen);
    e.render();
    for (int y = 0; y < 384; ++y) {
        for (int x = 0; x < 512; ++x) {
            const uint32_t was = before[y * 512 + x];
            const bool border = x == 0 || x == 511 || y == 0 || y == 383;
            ASSERT_EQ(screen.pixels[y * 512 + x], border ? was : was & 0x00FFFFFFu) << x << ", " << y;
        }
    }
}

TEST(FxRadialBlur, MatchesAPlainReferenceOnOddAndScreenSizesOnEveryPath)
{
    struct Case {
        int w, h;
        float strength;
    };
    // Even widths take the column groups: groups near the centre on the centre rows, groups whose
    // sources straddle two steps or more, a strength just under 1, and one of 1.
    const Case cases[] = {{512, 384, 0.05f}, {9, 8, 0.3f},    {10, 9, 1.0f},     {7, 5, 0.5f},
                          {33, 17, 0.77f},   {64, 48, 0.3f},  {64, 47, 0.9999f}, {40, 30, 0.125f},
                          {128, 10, 0.6f},   {18, 64, 0.05f}, {96, 40, 0.2f},    {200, 24, 0.07f}};
    for (PixelPath path : runnablePixelPaths()) {
        const PixelPathScope scope(path);
        // Seeds restart at 100 for each path, so every path sees the same pictures.
        unsigned seed = 100;
        for (const Case& c : cases) {
            EXPECT_EQ(blurred(c.w, c.h, c.strength, seed), expected(c.w, c.h, c.strength, seed))
                << c.w << " x " << c.h << " strength " << c.strength << " " << pixelPathName(path);
            ++seed;
        }
    }
}

TEST(FxRadialBlur, EveryWidthUpToFortyMatchesOnEveryPath)
{
    // Half rows of 0 to 19 columns: every tail after the groups of eight and of four, rows starting
    // at every offset, and the centre rows that read themselves.
    const float strengths[] = {0.0f, 0.05f, 0.3f, 0.55f, 0.9999f, 1.0f};
    for (PixelPath path : runnablePixelPaths()) {
        const PixelPathScope scope(path);
        // Widths 0 and 1 leave empty half rows, and these must still come out equal.
        for (int w = 0; w <= 40; ++w) {
            for (float strength : strengths) {
                const unsigned seed = static_cast<unsigned>(w * 7) + 1;
                ASSERT_EQ(blurred(w, 12, strength, seed), expected(w, 12, strength, seed))
                    << w << " x 12 strength " << strength << " " << pixelPathName(path);
            }
        }
    }
}

TEST(FxRadialBlur, OneColourPicturesAreLeftAloneButNotWithOneOtherPixelAnywhere)
{
    // Frames of one colour, as after a fill, skip the walk; one other pixel anywhere, or an alpha
    // to clear, must not. 34 x 12 gives the odd pixel every place: border rows, centre rows, tails.
    constexpr int w = 34;
    constexpr int h = 12;
    // The alpha-only colour and 0xFF808080 must still lose their alpha, so they cannot be skipped
    // as unchanged.
    const uint32_t colours[] = {0x00000000u, 0x00123456u, 0x01000000u, 0xFF808080u};
    for (PixelPath path : runnablePixelPaths()) {
        const PixelPathScope scope(path);
        for (uint32_t colour : colours) {
            std::vector<uint32_t> picture(w * h, colour);
            ASSERT_EQ(blurredPicture(picture, w, h, 0.3f), referencePicture(picture, w, h, 0.3f))
                << std::hex << colour << " " << pixelPathName(path);
            for (int at = 0; at < w * h; ++at) {
                picture[at] = colour ^ 0x00010101u;
                ASSERT_EQ(blurredPicture(picture, w, h, 0.3f), referencePicture(picture, w, h, 0.3f))
                    << std::hex << colour << std::dec << " odd pixel " << at << " " << pixelPathName(path);
                // Restores the pixel, so each picture differs from one colour at just one place.
                picture[at] = colour;
            }
        }
    }
}

TEST(FxRadialBlur, StrengthOutsideZeroToOneIsClampedSoSourcesStayInside)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float given[] = {-1.0f, 2.0f, nan, inf, -inf};
    // NaN and -inf act as 0 and +inf as 1.
    const float used[] = {0.0f, 1.0f, 0.0f, 1.0f, 0.0f};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(blurred(21, 12, given[i], 7), expected(21, 12, used[i], 7)) << "strength " << given[i];
}

TEST(FxRadialBlur, PicturesTooLowForARowAreLeftAlone)
{
    // Height 3 gives cy - 1 = 0, so nothing changes.
    PixelArray screen(16, 3);
    fillRandom(screen, 9);
    EXPECT_EQ(blurred(16, 3, 0.5f, 9), std::vector<uint32_t>(screen.pixels, screen.pixels + screen.count));
}

} // namespace
