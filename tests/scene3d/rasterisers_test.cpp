#include "core/frame_buffers.h"
#include "scene3d/rasteriser_variants.h"
#include "scene3d/rasterisers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr int kW = 512;
constexpr int kH = 384;
constexpr uint32_t kBackground = 0x12345678u;

class Rasteriser : public ::testing::Test {
protected:
    std::vector<uint32_t> screen = std::vector<uint32_t>(kW * kH, kBackground);

    void SetUp() override { clearZBuffer(); }
    uint32_t at(int x, int y) const { return screen[y * kW + x]; }
    bool drawn(int x, int y) const { return at(x, y) != kBackground; }
    // Columns drawn in row y, as [first, last]; (-1, -1) when none.
    std::pair<int, int> drawnColumns(int y) const
    {
        int first = -1;
        int last = -1;
        for (int x = 0; x < kW; ++x) {
            if (!drawn(x, y)) continue;
            if (first < 0) first = x;
            last = x;
        }
        return {first, last};
    }
    void flat(std::initializer_list<ScreenVertex> v, uint32_t colour)
    {
        std::vector<ScreenVertex> tri(v);
        drawFlatTriangle(screen.data(), kW, kH, tri.data(), colour);
    }
};

ScreenVertex sv(float x, float y, float z, float u = 0.0f, float v = 0.0f) { return ScreenVertex {x, y, z, u, v}; }

} // namespace

TEST_F(Rasteriser, RowsRunFromTopRowToBeforeTheBottomRow)
{
    flat({sv(100, 10.0f, -2), sv(300, 20.0f, -2), sv(50, 20.0f, -2)}, 0xFF0000);
    for (int y = 0; y < kH; ++y) EXPECT_EQ(drawnColumns(y).first >= 0, y >= 10 && y <= 19) << "row " << y;

    flat({sv(100, 30.2f, -2), sv(300, 30.9f, -2), sv(50, 30.5f, -2)}, 0xFF0000);
    EXPECT_EQ(drawnColumns(30).first, -1);
}

// The right end is (int)(span + (int)left x), not (int)right x.
TEST_F(Rasteriser, SpanEndsTruncateFromTheLeftColumn)
{
    struct Case {
        float left, right;
        int first, last;
    } cases[] = {{100.3f, 150.8f, 100, 150}, {100.9f, 150.2f, 100, 149}};
    for (const Case& c : cases) {
        SetUp();
        std::fill(screen.begin(), screen.end(), kBackground);
        // Row 10 is reached at its start by the horizontal top edge and the long edge.
        flat({sv(c.left, 10, -2), sv(c.right, 10, -2), sv(c.left, 20, -2)}, 0xFFu);
        EXPECT_EQ(drawnColumns(10), std::make_pair(c.first, c.last)) << c.left << " " << c.right;
        EXPECT_EQ(at(c.first, 10), 0xFFu);
    }
}

TEST_F(Rasteriser, RowWithEqualEndsGetsOnePixel)
{
    flat({sv(100.7f, 10, -2), sv(100.7f, 20, -2), sv(100.7f, 30, -2)}, 0xABCDEF);
    for (int y = 10; y < 30; ++y) EXPECT_EQ(drawnColumns(y), std::make_pair(100, 100)) << "row " << y;
    EXPECT_EQ(drawnColumns(30).first, -1);
}

TEST_F(Rasteriser, DepthIsOneOverZAndOnlyStrictlyNearerWins)
{
    flat({sv(10, 10, -2), sv(60, 10, -2), sv(10, 60, -2)}, 0x11111111u);
    EXPECT_EQ(at(20, 20), 0x11111111u);
    EXPECT_EQ(zBuffer[20 * kW + 20], -0.5f);
    // Same depth: the first surface keeps the pixel.
    flat({sv(10, 10, -2), sv(60, 10, -2), sv(10, 60, -2)}, 0x22222222u);
    EXPECT_EQ(at(20, 20), 0x11111111u);
    // Farther: 1/-4 is greater than 1/-2.
    flat({sv(10, 10, -4), sv(60, 10, -4), sv(10, 60, -4)}, 0x33333333u);
    EXPECT_EQ(at(20, 20), 0x11111111u);
    flat({sv(10, 10, -1), sv(60, 10, -1), sv(10, 60, -1)}, 0x44444444u);
    EXPECT_EQ(at(20, 20), 0x44444444u);
    EXPECT_EQ(zBuffer[20 * kW + 20], -1.0f);
}

TEST_F(Rasteriser, FillsWriteTheirColourWithItsAlphaByte)
{
    ScreenVertex tri[3] = {sv(10, 10, -2), sv(60, 10, -2), sv(10, 60, -2)};
    drawWhiteTriangle(screen.data(), kW, kH, tri);
    EXPECT_EQ(at(20, 20), 0x00FFFFFFu);
    clearZBuffer();
    drawFlatTriangle(screen.data(), kW, kH, tri, 0xFE010203u);
    EXPECT_EQ(at(20, 20), 0xFE010203u);
}

// At z = -2 every quotient is exact, so each pixel reads the texel of the given u, v.
TEST_F(Rasteriser, TexelAddressesWrapWithTheMasks)
{
    std::vector<uint32_t> texture(256 * 128);
    for (int i = 0; i < 256 * 128; ++i) texture[i] = 0xA0000000u | static_cast<uint32_t>(i);
    struct Case {
        float u, v;
        int column, row;
    } cases[] = {{-0.25f, 0.0f, 192, 0}, {1.0f, 0.0f, 0, 0}, {0.5f, 0.25f, 128, 32}, {0.5f, -0.5f, 128, 64}};
    for (const Case& c : cases) {
        SetUp();
        ScreenVertex tri[3] = {sv(10, 10, -2, c.u, c.v), sv(60, 10, -2, c.u, c.v), sv(10, 60, -2, c.u, c.v)};
        drawTexturedTriangle(screen.data(), kW, kH, tri, texture.data(), 256, 128);
        EXPECT_EQ(at(20, 20), texture[c.row * 256 + c.column]) << c.u << " " << c.v;
    }
}

// u runs 0..1 across a span whose right end is four times nearer: perspective puts
// u = 0.8 (affine would give 0.5) at the middle column, where 1/z is halfway.
TEST_F(Rasteriser, TexturedFillIsPerspectiveCorrect)
{
    std::vector<uint32_t> texture(64 * 64);
    for (int i = 0; i < 64 * 64; ++i) texture[i] = static_cast<uint32_t>(i % 64);
    ScreenVertex tri[3] = {sv(100, 10, -4, 0, 0), sv(300, 10, -1, 1, 0), sv(100, 30, -4, 0, 0)};
    drawTexturedTriangle(screen.data(), kW, kH, tri, texture.data(), 64, 64);
    // Column 200 of row 10: 1/z = -0.25 + 0.5 * (-0.75); u = (0.5 * -1) / -0.625 = 0.8.
    EXPECT_EQ(at(200, 10), 51u);
    EXPECT_NEAR(zBuffer[10 * kW + 200], -0.625f, 1e-5f);
}

TEST_F(Rasteriser, BadTextureOrSizeDrawsNothing)
{
    ScreenVertex tri[3] = {sv(10, 10, -2), sv(60, 10, -2), sv(10, 60, -2)};
    uint32_t texel = 1;
    drawTexturedTriangle(screen.data(), kW, kH, tri, nullptr, 1, 1);
    drawTexturedTriangle(screen.data(), kW, kH, tri, &texel, 0, 1);
    drawFlatTriangle(screen.data(), 0, kH, tri, 1);
    ScreenVertex bad[3] = {sv(10, 10, -2), sv(NAN, 10, -2), sv(10, 60, -2)};
    drawFlatTriangle(screen.data(), kW, kH, bad, 1);
    ScreenVertex far[3] = {sv(10, 10, -2), sv(3e7f, 10, -2), sv(10, 60, -2)};
    drawFlatTriangle(screen.data(), kW, kH, far, 1);
    EXPECT_TRUE(std::all_of(screen.begin(), screen.end(), [](uint32_t p) { return p == kBackground; }));
}

// A smaller target than the screen: rows past its height are never written.
TEST_F(Rasteriser, RowsStopAtTheTargetsHeight)
{
    std::vector<uint32_t> small(100 * 50, kBackground);
    ScreenVertex tri[3] = {sv(10, 10, -2), sv(90, 10, -2), sv(10, 300, -2)};
    drawFlatTriangle(small.data(), 100, 50, tri, 7);
    EXPECT_EQ(small[49 * 100 + 10], 7u);
}

namespace {

// Reference: each edge's x on a row evaluated directly in double. Returns the
// columns [first, last] for row y, or false; sets ambiguous when a truncation lies
// near an integer, where float stepping may fall either way.
bool referenceSpan(const ScreenVertex* v, int y, int& first, int& last, bool& ambiguous)
{
    std::vector<ScreenVertex> s(v, v + 3);
    std::sort(s.begin(), s.end(), [](const ScreenVertex& a, const ScreenVertex& b) { return a.y < b.y; });
    const int edges[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    double lo = 1e300;
    double hi = -1e300;
    ambiguous = false;
    for (const auto& e : edges) {
        const ScreenVertex& a = s[e[0]];
        const ScreenVertex& b = s[e[1]];
        const double r0 = std::trunc(static_cast<double>(a.y));
        const double end = static_cast<double>(b.y) - static_cast<double>(a.y) + r0;
        if (std::fabs(end - std::round(end)) < 1e-3) ambiguous = true;
        if (y < r0 || y > std::trunc(end)) continue;
        const double dy = static_cast<double>(b.y) - a.y;
        const double x = dy == 0.0 ? a.x : a.x + (y - r0) * (static_cast<double>(b.x) - a.x) / dy;
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    if (lo > hi) return false;
    const double firstExact = std::trunc(lo);
    const double lastExact = hi - lo + firstExact;
    // Hundreds of float additions along an edge drift by up to a few thousandths.
    if (std::fabs(lo - std::round(lo)) < 0.02 || std::fabs(lastExact - std::round(lastExact)) < 0.02) ambiguous = true;
    first = static_cast<int>(std::max(firstExact, 0.0));
    last = static_cast<int>(std::min(std::trunc(lastExact), static_cast<double>(kW - 1)));
    return first <= last;
}

} // namespace

TEST_F(Rasteriser, MatchesDirectEdgeEvaluationOnRandomTriangles)
{
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> onX(0.0f, 511.99f), onY(0.0f, 383.99f);
    std::uniform_real_distribution<float> offX(-300.0f, 800.0f), offY(-300.0f, 700.0f);
    std::uniform_real_distribution<float> depth(-50.0f, -1.0f);
    int compared = 0;
    for (int n = 0; n < 400; ++n) {
        const bool partlyOff = n % 2 == 1;
        ScreenVertex tri[3];
        for (ScreenVertex& p : tri)
            p = partlyOff ? sv(offX(rng), offY(rng), depth(rng)) : sv(onX(rng), onY(rng), depth(rng));
        std::fill(screen.begin(), screen.end(), kBackground);
        clearZBuffer();
        drawFlatTriangle(screen.data(), kW, kH, tri, 0x00C0FFEEu);

        float ys[3] = {tri[0].y, tri[1].y, tri[2].y};
        std::sort(ys, ys + 3);
        const int yFirst = static_cast<int>(ys[0]);
        const int yEnd = static_cast<int>(ys[2]);
        for (int y = 0; y < kH; ++y) {
            int first = 0;
            int last = -1;
            bool ambiguous = false;
            const bool inRows = y >= yFirst && y < yEnd;
            const bool any = inRows && referenceSpan(tri, y, first, last, ambiguous);
            if (ambiguous) continue;
            const auto got = drawnColumns(y);
            if (!any) {
                EXPECT_EQ(got.first, -1) << "triangle " << n << " row " << y;
                continue;
            }
            ASSERT_EQ(got, std::make_pair(first, last))
                << "triangle " << n << " row " << y << ": " << tri[0].x << "," << tri[0].y << " " << tri[1].x << ","
                << tri[1].y << " " << tri[2].x << "," << tri[2].y;
            ++compared;
        }
    }
    EXPECT_GT(compared, 10000);
}

TEST_F(Rasteriser, NoDepthAndAffineVariants)
{
    std::vector<uint32_t> texture(4 * 4);
    for (int i = 0; i < 16; ++i) texture[i] = 0xB0000000u | static_cast<uint32_t>(i);
    // u = -0.25 and 1.0 clamp to the first and last column instead of wrapping.
    ScreenVertex low[3] = {sv(10, 10, -2, -0.25f, 0), sv(60, 10, -2, -0.25f, 0), sv(10, 60, -2, -0.25f, 0)};
    drawTexturedTriangleNoZ(screen.data(), kW, kH, low, texture.data(), 4, 4);
    EXPECT_EQ(at(20, 20), texture[0]);
    EXPECT_EQ(zBuffer[20 * kW + 20], 2147483648.0f);
    ScreenVertex high[3] = {sv(10, 10, -2, 1.0f, 1.0f), sv(60, 10, -2, 1.0f, 1.0f), sv(10, 60, -2, 1.0f, 1.0f)};
    drawTexturedTriangleNoZ(screen.data(), kW, kH, high, texture.data(), 4, 4);
    EXPECT_EQ(at(20, 20), texture[15]);

    // Affine: u = 0.55 at column 210 whatever the depths; written where 1/z is at least
    // the stored value.
    std::fill(zBuffer, zBuffer + kZBufferSize, -100.0f);
    ScreenVertex tri[3] = {sv(100, 10, -4, 0, 0), sv(300, 10, -1, 1, 0), sv(100, 30, -4, 0, 0)};
    drawAffineTexturedTriangle(screen.data(), kW, kH, tri, texture.data(), 4, 4);
    EXPECT_EQ(at(210, 10), texture[2]);
    EXPECT_NEAR(zBuffer[10 * kW + 210], -0.6625f, 1e-5f);
    // Coordinates far outside 0..1 clamp to the texture's edges on each side; the same
    // depths again are at least the stored ones, so every pixel is redrawn.
    ScreenVertex bad[3] = {sv(100, 10, -4, 5, -7), sv(300, 10, -1, 9, 9), sv(100, 30, -4, -3, 2)};
    drawAffineTexturedTriangle(screen.data(), kW, kH, bad, texture.data(), 4, 4);
    EXPECT_EQ(at(110, 10), texture[3]);  // u 5.2, v -6.2
    EXPECT_EQ(at(210, 10), texture[15]); // u 7.2, v 1.8
    EXPECT_EQ(at(100, 29), texture[12]); // u -2.6, v 1.55
    EXPECT_EQ(at(100, 24), texture[0]);  // u -0.6, v -0.7
    EXPECT_EQ(at(124, 22), texture[6]);  // u 0.68, v 0.32: inside, neither clamped
}

TEST_F(Rasteriser, HorizontalDepthSpans)
{
    drawHLine(screen.data(), kW, kH, 7, 3, 5, 0x1);
    EXPECT_EQ(drawnColumns(5), std::make_pair(3, 6));
    drawHLine(screen.data(), kW, kH, 4, 4, 6, 0x1);
    drawHLine(screen.data(), kW, kH, -10, 600, 400, 0x1);
    EXPECT_EQ(drawnColumns(6).first, -1);
    drawHLine(screen.data(), kW, kH, -10, 600, 383, 0x1);
    EXPECT_EQ(drawnColumns(383), std::make_pair(0, 511));

    // Ends exchanged with their depths: column 2 starts at z1's -4, step 1 per column.
    zBuffer[7 * kW + 3] = -10.0f;
    drawDepthSpan(screen.data(), 6, 2, -0.0f, -4.0f, 7, kW, kH, 0x2);
    EXPECT_EQ(drawnColumns(7), std::make_pair(2, 5));
    EXPECT_EQ(zBuffer[7 * kW + 2], -4.0f);
    EXPECT_EQ(at(3, 7), kBackground);
    EXPECT_EQ(zBuffer[7 * kW + 5], -1.0f);
    drawDepthHLine(screen.data(), kW, kH, 2, -9.0f, 6, -5.0f, 8, 0x3);
    EXPECT_EQ(zBuffer[8 * kW + 4], -7.0f);
}

TEST(IntZBuffer, CreateAndClear)
{
    int32_t* z = createIntZBuffer(8, 4);
    ASSERT_EQ(z, intZBuffer);
    EXPECT_EQ(z[0], INT32_MIN);
    EXPECT_EQ(z[31], INT32_MIN);
    z[0] = 5;
    z[31] = 6;
    clearIntZBuffer(1000); // beyond the buffer: only its own entries
    EXPECT_EQ(z[0], INT32_MIN);
    EXPECT_EQ(z[31], INT32_MIN);
    z[2] = 7;
    clearIntZBuffer(2);
    EXPECT_EQ(z[2], 7);
}
