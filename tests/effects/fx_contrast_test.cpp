/*
 * Tests FX_Contrast. curve() builds a 256-entry table from parameter, and render maps each colour
 * channel through it and clears the top byte. The expected tables fit 128 + (x - 128) /
 * tan(parameter), rounded down and clamped to 0..255. The later tests run the effect on every
 * runnable PixelPath and require the Plain path's frame over a wide parameter sweep. They also
 * require that no pixel outside the row changes at widths 0..17 and start offsets 0..7.
 * PixelPathScope selects the path, and BorrowedRow points the target into a guarded buffer.
 */
#include "effects/fx_contrast.h"

#include "core/pixel_path.h"
#include "tests/core/borrowed_row.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

TEST(FxContrast, CurveForTheProductionParameter)
{
    FX_Contrast e(1, 1);
    // For example, t[96] = 128 - 32 / 0.5463025 ≈ 69.4 → 69, and t[58] ≈ -0.13, which clamps to 0.
    e.parameter = 0.5f; // k = 0.5463025, upper 197, lower 58
    const auto t = e.curve();
    const int in[] = {0, 58, 59, 64, 96, 127, 128, 160, 196, 197, 255};
    const int out[] = {0, 0, 1, 10, 69, 126, 128, 186, 252, 255, 255};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(t[in[i]], out[i]) << "t[" << in[i] << "]";
}

TEST(FxContrast, ZeroIsAThresholdAndSteepAnglesLowerTheContrast)
{
    FX_Contrast e(1, 1);
    e.parameter = 0.0f;
    auto t = e.curve();
    EXPECT_EQ(t[0], 0);
    EXPECT_EQ(t[127], 0);
    EXPECT_EQ(t[128], 255);
    EXPECT_EQ(t[255], 255);

    // t[0] = 128 - 128 / 2.5721519 ≈ 78.2 → 78, and t[255] ≈ 177.4 → 177, so the whole range stays
    // inside 0..255.
    e.parameter = 1.2f; // k = 2.5721519: nothing clamped
    t = e.curve();
    EXPECT_EQ(t[0], 78);
    EXPECT_EQ(t[64], 103);
    EXPECT_EQ(t[128], 128);
    EXPECT_EQ(t[196], 154);
    EXPECT_EQ(t[255], 177);
}

TEST(FxContrast, RenderMapsEachChannelAndClearsAlpha)
{
    FX_Contrast e(2, 2);
    e.parameter = 0.5f;
    PixelArray screen(2, 2);
    // Channels 59, 128 and 197 map through the 0.5 curve to 1, 128 and 255, giving 0x000180FF.
    screen.pixels[0] = 0xFF3B80C5u; // 59, 128, 197
    screen.pixels[1] = 0x00000000u;
    screen.pixels[2] = 0x12406080u; // 64, 96, 128
    screen.pixels[3] = 0xFFFFFFFFu;
    e.setTarget(&screen);
    e.render();
    EXPECT_EQ(screen.pixels[0], 0x000180FFu);
    EXPECT_EQ(screen.pixels[1], 0x00000000u);
    EXPECT_EQ(screen.pixels[2], 0x000A4580u);
    EXPECT_EQ(screen.pixels[3], 0x00FFFFFFu);
}

// The frame rendered on one path from a copy of picture.
std::vector<uint32_t> contrasted(PixelPath path, float parameter, const std::vector<uint32_t>& picture, int w, int h)
{
    // The path stays selected while scope lives, which is the whole construction and render below.
    const PixelPathScope scope(path);
    FX_Contrast e(w, h);
    e.parameter = parameter;
    PixelArray screen(w, h);
    std::copy(picture.begin(), picture.end(), screen.pixels);
    e.setTarget(&screen);
    e.render();
    return std::vector<uint32_t>(screen.pixels, screen.pixels + screen.count);
}

TEST(FxContrast, EveryPathGivesThePlainFrameOverTheParameterRange)
{
    // 37 x 7 holds every channel value in each channel, and its rows end in every tail length.
    std::mt19937 rng(5);
    // In the first 256 pixels red takes c, green 255 - c and blue 7c mod 256. Since 7 is odd, blue
    // also takes every value. The rest are random.
    std::vector<uint32_t> picture(37 * 7);
    for (size_t i = 0; i < picture.size(); ++i) {
        const uint32_t c = static_cast<uint32_t>(i & 0xFF);
        const uint32_t alpha = static_cast<uint32_t>(rng()) & 0xFF000000u;
        picture[i] = i < 256 ? alpha | c << 16 | (255 - c) << 8 | ((c * 7) & 0xFF) : static_cast<uint32_t>(rng());
    }
    // Besides the sweep: thresholds, near-flat and near-vertical curves, slopes either side of 128
    // (the steepest the line takes), falling curves, and values tan cannot give a number for.
    std::vector<float> parameters = {0.0f,
                                     0.5f,
                                     1.2f,
                                     1e-6f,
                                     -1e-6f,
                                     0.0078f,
                                     0.0078125f,
                                     0.0079f,
                                     -0.0078f,
                                     -0.0079f,
                                     1.5707963f,
                                     -1.5707963f,
                                     3.1415927f,
                                     -0.5f,
                                     -1.0f,
                                     100.0f,
                                     std::numeric_limits<float>::quiet_NaN(),
                                     std::numeric_limits<float>::infinity()};
    // The sweep adds about 467 parameters, accumulated in float, beyond the listed ones.
    for (float p = -3.2f; p < 3.2f; p += 0.0137f) parameters.push_back(p);
    for (float parameter : parameters) {
        // Plain is computed once per parameter and every other path must match it pixel for pixel.
        const std::vector<uint32_t> plain = contrasted(PixelPath::Plain, parameter, picture, 37, 7);
        for (PixelPath path : runnablePixelPaths()) {
            const std::vector<uint32_t> out = contrasted(path, parameter, picture, 37, 7);
            for (size_t i = 0; i < picture.size(); ++i)
                ASSERT_EQ(out[i], plain[i]) << pixelPathName(path) << " parameter " << parameter << " pixel " << i
                                            << " of " << std::hex << picture[i];
        }
    }
}

TEST(FxContrast, EveryPathKeepsToItsPixelsAtEveryLengthAndStart)
{
    // Widths 0..17 from each start within 32 bytes, with guard pixels either side; the parameters
    // take the line (rising and falling) and the table.
    constexpr int kGuard = 9;
    // Any guard pixel that no longer holds this value was written outside the row.
    constexpr uint32_t kGuardValue = 0xA5A5A5A5u;
    const float parameters[] = {0.5f, 1.2f, -0.5f, 0.0078f, 1e-6f, 0.0f};
    std::mt19937 rng(11);
    for (float parameter : parameters) {
        for (int w = 0; w <= 17; ++w) {
            for (int offset = 0; offset < 8; ++offset) {
                std::vector<uint32_t> row(static_cast<size_t>(w));
                for (uint32_t& v : row) v = static_cast<uint32_t>(rng());
                // The expected row comes from an ordinary PixelArray on the Plain path.
                const std::vector<uint32_t> plain = contrasted(PixelPath::Plain, parameter, row, w, 1);
                for (PixelPath path : runnablePixelPaths()) {
                    const PixelPathScope scope(path);
                    // The 8 spare pixels leave room for start offsets 0..7 between the two guards.
                    std::vector<uint32_t> buffer(static_cast<size_t>(kGuard + 8 + w + kGuard), kGuardValue);
                    std::copy(row.begin(), row.end(), buffer.begin() + kGuard + offset);
                    FX_Contrast e(w, 1);
                    e.parameter = parameter;
                    // The target begins offset pixels into the buffer, so its start falls at 0 to
                    // 28 bytes past the guard.
                    BorrowedRow screen(buffer.data() + kGuard + offset, w);
                    e.setTarget(&screen);
                    e.render();
                    for (int i = 0; i < static_cast<int>(buffer.size()); ++i) {
                        const int x = i - kGuard - offset;
                        // Inside the row the path must give the plain result. Elsewhere the guard
                        // must be unchanged.
                        const uint32_t want = x >= 0 && x < w ? plain[x] : kGuardValue;
                        ASSERT_EQ(buffer[i], want) << pixelPathName(path) << " parameter " << parameter << " width "
                                                   << w << " offset " << offset << " index " << x;
                    }
                }
            }
        }
    }
}

} // namespace
