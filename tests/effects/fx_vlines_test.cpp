/*
 * Tests FX_VLines, which draws red bars into its target from magnitudes in the global fftBuffer,
 * some bins to one column each. A bar's half-height v is the magnitude times 48000, truncated and
 * wrapped at 128. It covers rows 201 - v to 200 + v: 0.002 gives v = 96 and rows 105 to 296. The
 * fixture clears fftBuffer and the screen, so every test starts from silence.
 */
#include "core/frame_buffers.h"
#include "effects/fx_vlines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class VLines : public testing::Test {
protected:
    FX_VLines bars {512, 384};
    PixelArray screen {512, 384};

    void SetUp() override
    {
        std::fill(fftBuffer, fftBuffer + kFftBins, 0.0f);
        screen.fill(0);
        bars.setTarget(&screen);
    }
    // Rows of column x that are red.
    std::vector<int> redRows(int x) const
    {
        std::vector<int> rows;
        for (int y = 0; y < 384; ++y)
            if (screen.pixels[y * 512 + x] == 0x00FF0000u) rows.push_back(y);
        return rows;
    }
    int drawnPixels() const
    {
        return static_cast<int>(
            std::count_if(screen.pixels, screen.pixels + screen.count, [](uint32_t p) { return p != 0; }));
    }
};

std::vector<int> span(int first, int last)
{
    std::vector<int> v;
    for (int y = first; y <= last; ++y) v.push_back(y);
    return v;
}

TEST_F(VLines, SilenceDrawsNothing)
{
    bars.render();
    EXPECT_EQ(drawnPixels(), 0);
}

TEST_F(VLines, BarHeightIsTheScaledMagnitudeWrappedAt128)
{
    const struct {
        int bin, column;
        float magnitude;
        int first, last;
    } cases[] = {
        {76, 0, 0.003f, 185, 216},     // 144 % 128 = 16
        {77, 1, 0.0027f, 200, 201},    // 129.6 -> 129 % 128 = 1
        {79, 2, 0.002f, 105, 296},     // 96
        {842, 510, 0.00264f, 75, 326}, // 126.72 -> 126; column 511 clamps onto 510
    };
    for (const auto& c : cases) {
        // fftBuffer is global and the screen keeps the last bar, so each case resets both before
        // it sets its own bin.
        SetUp();
        fftBuffer[c.bin] = c.magnitude;
        bars.render();
        EXPECT_EQ(redRows(c.column), span(c.first, c.last)) << "bin " << c.bin;
        // The drawn count equal to the bar's height shows that only the one column was touched.
        EXPECT_EQ(drawnPixels(), c.last - c.first + 1) << "bin " << c.bin;
    }
}

TEST_F(VLines, SkippedBinsAndAWholeTurnDrawNothing)
{
    // Bins 75, 78 and 843 map to no column. Bin 80 gets a magnitude just over 128, and 128 wraps
    // to v = 0.
    fftBuffer[78] = 0.003f; // between column 1 (bin 77) and column 2 (bin 79)
    fftBuffer[843] = 0.003f;
    fftBuffer[75] = 0.003f;
    fftBuffer[80] = 128.0f / 48000.0f * 1.0001f; // 128 wraps to 0
    bars.render();
    EXPECT_EQ(drawnPixels(), 0);
}

TEST_F(VLines, UpdateFollowsTheBlendKeys)
{
    bars.addBlendKey(LinearInterpolator<int>(0, 100, 0.0f, 1.0f));
    bars.isActive(0.5f);
    bars.update();
    EXPECT_EQ(bars.value, 50);
}

TEST_F(VLines, ASmallerTargetLosesRowsInsteadOfBeingOverrun)
{
    // 0.0025 x 48000 = 120, so each bar covers rows 81 to 320. A 100-row target keeps rows 81 to
    // 99 and loses the rest.
    std::fill(fftBuffer, fftBuffer + kFftBins, 0.0025f); // v = 120 everywhere: rows 81..320
    PixelArray small(512, 100);
    small.fill(0);
    bars.setTarget(&small);
    bars.render();
    EXPECT_EQ(small.pixels[81 * 512], 0x00FF0000u);
    EXPECT_EQ(small.pixels[80 * 512], 0u);
    EXPECT_EQ(small.pixels[99 * 512 + 510], 0x00FF0000u);
    EXPECT_EQ(small.pixels[99 * 512 + 511], 0u); // the line never reaches column 511
}

} // namespace
