#include "core/frame_buffers.h"
#include "scene3d/rasteriser_variants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int kW = 512;
constexpr int kH = 384;
constexpr uint32_t kBackground = 0x12345678u;

using Corners = std::array<SpanCorner, 3>;

class SpanTriangles : public ::testing::Test {
protected:
    std::vector<uint32_t> screen = std::vector<uint32_t>(kW * kH, kBackground);

    void SetUp() override { clearZBuffer(); }
    uint32_t at(int x, int y) const { return screen[static_cast<size_t>(y * kW + x)]; }
    // Every pixel is colour exactly where inside(x, y) holds, background elsewhere.
    template <typename Inside>
    testing::AssertionResult covers(Inside inside, uint32_t colour) const
    {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const uint32_t want = inside(x, y) ? colour : kBackground;
                if (at(x, y) != want)
                    return testing::AssertionFailure() << "(" << x << ", " << y << ") is " << std::hex << at(x, y);
            }
        return testing::AssertionSuccess();
    }
};

// Edges x = 10 and x = 10 + y / 2 over rows 0 to 9, listed in every order.
const Corners kHalfSlope = {SpanCorner {10, 0, 0.0f}, SpanCorner {15, 10, 0.0f}, SpanCorner {10, 10, 0.0f}};

} // namespace

// Narrow: left 10, right 10 + floor(y / 2). Wide: left (int)9.5 = 9, right 10 + floor((y + 1) / 2).
TEST_F(SpanTriangles, TableHoldsTruncatedOrWidenedEdgesPerRow)
{
    const auto before = [](const SpanCorner& a, const SpanCorner& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); };
    Corners order = kHalfSlope;
    std::sort(order.begin(), order.end(), before);
    int orders = 0;
    do {
        ++orders;
        buildSpanTable(order.data());
        for (int y = 0; y < 10; ++y) {
            EXPECT_EQ(spanTable[y].left, 10) << "row " << y;
            EXPECT_EQ(spanTable[y].right, 10 + y / 2) << "row " << y;
        }
    } while (std::next_permutation(order.begin(), order.end(), before));
    EXPECT_EQ(orders, 6);

    drawSpanTriangleWide(screen.data(), kW, kH, kHalfSlope.data(), 0xFF);
    for (int y = 0; y < 10; ++y) {
        EXPECT_EQ(spanTable[y].left, 9) << "row " << y;
        EXPECT_EQ(spanTable[y].right, 10 + (y + 1) / 2) << "row " << y;
    }
    // Truncation toward zero: -0.5 widens to 0, not -1.
    const Corners atZero = {SpanCorner {0, 0, 0.0f}, SpanCorner {4, 8, 0.0f}, SpanCorner {0, 8, 0.0f}};
    drawSpanTriangleWide(screen.data(), kW, kH, atZero.data(), 0xFF);
    EXPECT_EQ(spanTable[0].left, 0);
}

// Columns left to right - 1 of rows top to bottom - 1, a row with equal ends empty.
TEST_F(SpanTriangles, FillsDrawEachTableRowWithoutItsRightColumn)
{
    drawSpanTriangle(screen.data(), kW, kH, kHalfSlope.data(), 0xFF00FF00u);
    EXPECT_TRUE(covers([](int x, int y) { return y < 10 && x >= 10 && x < 10 + y / 2; }, 0xFF00FF00u));

    std::fill(screen.begin(), screen.end(), kBackground);
    drawSpanTriangleWide(screen.data(), kW, kH, kHalfSlope.data(), 0xFF00FF00u);
    EXPECT_TRUE(covers([](int x, int y) { return y < 10 && x >= 9 && x < 10 + (y + 1) / 2; }, 0xFF00FF00u));
}

// Rows outside the table are not stored, pixels outside the target not drawn.
TEST_F(SpanTriangles, FillsStayInsideTableAndTarget)
{
    const Corners big = {SpanCorner {-100, -50, 0.0f}, SpanCorner {900, -50, 0.0f}, SpanCorner {-100, 1000, 0.0f}};
    constexpr int w = 40;
    constexpr int h = 30;
    std::vector<uint32_t> small(w * h, kBackground);
    drawSpanTriangle(small.data(), w, h, big.data(), 0x7u);
    EXPECT_EQ(std::count(small.begin(), small.end(), 0x7u), w * h);
    EXPECT_EQ(spanTable[kEdgeTableRows - 1].left, -100);
}

// Corners move 2 pixels right; row y covers columns floor(12 + (y - 10) / 2) to
// floor(22 - (y - 10) / 2) - 1; depth (int)-3.7 = -3 with 8 fraction bits.
TEST_F(SpanTriangles, DepthFillShiftsRightAndStoresTruncatedDepthTimes256)
{
    const Corners c = {SpanCorner {10, 10, -3.7f}, SpanCorner {20, 10, -3.7f}, SpanCorner {15, 20, -3.7f}};
    drawDepthFlatTriangle(screen.data(), c.data(), kW, kH, 0xFFAA0000u);
    const auto inside = [](int x, int y) {
        if (y < 10 || y > 19) return false;
        const int first = 12 + (y - 10) / 2;
        const int end = 22 - (y - 10 + 1) / 2;
        return x >= first && x < end;
    };
    EXPECT_TRUE(covers(inside, 0xFFAA0000u));
    EXPECT_EQ(zBuffer[10 * kW + 12], -768.0f);
    EXPECT_EQ(zBuffer[19 * kW + 16], -768.0f);
}

// Depth steps -256 per column: at (x, y) it is -256 (x - 2), for x from 2 to 9 - y.
TEST_F(SpanTriangles, DepthFillInterpolatesAlongEdgesAndSpans)
{
    const Corners c = {SpanCorner {0, 0, 0.0f}, SpanCorner {8, 0, -8.0f}, SpanCorner {0, 8, 0.0f}};
    drawDepthFlatTriangle(screen.data(), c.data(), kW, kH, 0x1u);
    EXPECT_TRUE(covers([](int x, int y) { return y < 8 && x >= 2 && x <= 9 - y; }, 0x1u));
    for (int y = 0; y < 8; ++y)
        for (int x = 2; x <= 9 - y; ++x) EXPECT_EQ(zBuffer[y * kW + x], -256.0f * static_cast<float>(x - 2));
}

// Strictly less wins; -2.9 truncates to the same stored -512 and loses.
TEST_F(SpanTriangles, DepthFillDrawsOnlyStrictlyNearerTruncatedDepths)
{
    struct Case {
        float z;
        bool drawn;
    };
    const auto tri = [](float z) { return Corners {SpanCorner {0, 0, z}, SpanCorner {8, 0, z}, SpanCorner {0, 8, z}}; };
    drawDepthFlatTriangle(screen.data(), tri(-2.0f).data(), kW, kH, 0x1u);
    uint32_t colour = 0x10u;
    for (const Case& k : {Case {-1.0f, false}, Case {-2.9f, false}, Case {-3.0f, true}}) {
        drawDepthFlatTriangle(screen.data(), tri(k.z).data(), kW, kH, colour);
        EXPECT_EQ(at(3, 1) == colour, k.drawn) << "z " << k.z;
        ++colour;
    }
    EXPECT_EQ(zBuffer[1 * kW + 3], -768.0f);
}

TEST_F(SpanTriangles, DepthFillClipsToTheTarget)
{
    const Corners c = {SpanCorner {-20, -5, -1.0f}, SpanCorner {600, -5, -1.0f}, SpanCorner {-20, 500, -1.0f}};
    constexpr int w = 40;
    constexpr int h = 30;
    std::vector<uint32_t> small(w * h, kBackground);
    drawDepthFlatTriangle(small.data(), c.data(), w, h, 0x7u);
    EXPECT_EQ(std::count(small.begin(), small.end(), 0x7u), w * h);
}
