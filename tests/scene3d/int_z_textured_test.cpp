#include "scene3d/rasteriser_variants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int kW = 64;
constexpr int kH = 48;
constexpr uint32_t kBackground = 0x12345678u;

// Texel i holds 0xFF000000 | i, so a pixel names the texel it was read from.
std::vector<uint32_t> numberedTexture(int w, int h)
{
    std::vector<uint32_t> t(static_cast<size_t>(w * h));
    for (int i = 0; i < w * h; ++i) t[static_cast<size_t>(i)] = 0xFF000000u | static_cast<uint32_t>(i);
    return t;
}

class IntZTextured : public ::testing::Test {
protected:
    std::vector<uint32_t> screen = std::vector<uint32_t>(kW * kH, kBackground);
    std::vector<uint32_t> texture = numberedTexture(16, 16);

    // createIntZBuffer keeps earlier buffers; the tests free theirs.
    void SetUp() override
    {
        delete[] intZBuffer;
        createIntZBuffer(kW, kH);
    }
    void TearDown() override
    {
        delete[] intZBuffer;
        intZBuffer = nullptr;
    }
    uint32_t at(int x, int y) const { return screen[static_cast<size_t>(y * kW + x)]; }
    int32_t depthAt(int x, int y) const { return intZBuffer[y * kW + x]; }
    void triangle(const std::array<IntZCorner, 3>& c, const std::vector<uint32_t>& tex, int texW, int texH)
    {
        drawIntZTexturedTriangle(screen.data(), kW, c.data(), tex.data(), texW, texH);
    }
    void span(int x0, int x1, int z0, int z1, int y, int uStart, int vStart, int uEnd, int vEnd,
              const std::vector<uint32_t>& tex, int texW, int texH)
    {
        drawIntZSpan(screen.data(), kW, x0, x1, z0, z1, y, uStart, vStart, uEnd, vEnd, tex.data(), texW, texH);
    }
};

constexpr int kOne = 1 << 16;

} // namespace

// Texel coordinates equal to pixel coordinates: rows 0 to 7, row y columns 0 to 7 - y,
// each reading texel (x, y) and storing the depth 5 with 8 fraction bits.
TEST_F(IntZTextured, TriangleReadsTheTexelUnderEachPixelInAnyCornerOrder)
{
    const IntZCorner a {0, 0, 5, 0, 0};
    const IntZCorner b {8, 0, 5, 8, 0};
    const IntZCorner c {0, 8, 5, 0, 8};
    const std::array<std::array<IntZCorner, 3>, 6> orders = {
        {{a, b, c}, {a, c, b}, {b, a, c}, {b, c, a}, {c, a, b}, {c, b, a}}};
    for (const auto& order : orders) {
        std::fill(screen.begin(), screen.end(), kBackground);
        clearIntZBuffer(kW * kH);
        triangle(order, texture, 16, 16);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const bool inside = y < 8 && x < 8 - y;
                ASSERT_EQ(at(x, y), inside ? 0xFF000000u | static_cast<uint32_t>(y * 16 + x) : kBackground)
                    << "(" << x << ", " << y << ")";
                ASSERT_EQ(depthAt(x, y), inside ? 5 * 256 : INT32_MIN) << "(" << x << ", " << y << ")";
            }
    }
}

// Greater is nearer, and an equal depth is drawn again.
TEST_F(IntZTextured, TriangleWritesEqualOrNearerDepthsOnly)
{
    const std::vector<uint32_t> red(16 * 16, 0xFFFF0000u);
    const auto at5 = [](int z) {
        return std::array<IntZCorner, 3> {IntZCorner {0, 0, z, 0, 0}, IntZCorner {8, 0, z, 8, 0},
                                          IntZCorner {0, 8, z, 0, 8}};
    };
    struct Case {
        int z;
        bool drawn;
    };
    for (const Case& k : {Case {4, false}, Case {5, true}, Case {6, true}}) {
        std::fill(screen.begin(), screen.end(), kBackground);
        clearIntZBuffer(kW * kH);
        triangle(at5(5), texture, 16, 16);
        triangle(at5(k.z), red, 16, 16);
        EXPECT_EQ(at(1, 1) == 0xFFFF0000u, k.drawn) << "z " << k.z;
        EXPECT_EQ(depthAt(1, 1), (k.drawn ? k.z : 5) * 256) << "z " << k.z;
    }
}

// Ends exchanged with their depths and texel coordinates: column 2 starts from x1's values.
TEST_F(IntZTextured, SpanExchangesItsEndsAndStepsPerColumn)
{
    span(5, 2, 10, 40, 3, 0, 0, 3 * kOne, 0, texture, 16, 16);
    EXPECT_EQ(depthAt(2, 3), 40);
    EXPECT_EQ(depthAt(3, 3), 30);
    EXPECT_EQ(depthAt(4, 3), 20);
    EXPECT_EQ(depthAt(5, 3), INT32_MIN);
    EXPECT_EQ(at(2, 3), 0xFF000003u);
    EXPECT_EQ(at(3, 3), 0xFF000002u);
    EXPECT_EQ(at(4, 3), 0xFF000001u);
    EXPECT_EQ(at(5, 3), kBackground);

    span(7, 7, 1, 1, 3, 0, 0, 0, 0, texture, 16, 16); // empty
    EXPECT_EQ(at(7, 3), kBackground);
}

// The index (v >> 16) x texWidth + (u >> 16) may run into the next texel row; only reads
// before the first or past the last texel are held at it.
TEST_F(IntZTextured, SpanTexelIndexIsClampedIntoTheTexture)
{
    const std::vector<uint32_t> small = numberedTexture(4, 4);
    struct Case {
        int uStart, uEnd, v;
        std::vector<uint32_t> texels;
    };
    const Case cases[] = {
        {0, 8 * kOne, 0, {0, 1, 2, 3, 4, 5, 6, 7}},
        {0, 8 * kOne, 3 * kOne, {12, 13, 14, 15, 15, 15, 15, 15}},
        {-2 * kOne, 6 * kOne, 0, {0, 0, 0, 1, 2, 3, 4, 5}},
    };
    for (const Case& k : cases) {
        clearIntZBuffer(kW * kH);
        span(0, 8, 0, 0, 0, k.uStart, k.v, k.uEnd, k.v, small, 4, 4);
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(at(x, 0), 0xFF000000u | k.texels[static_cast<size_t>(x)]) << "u " << k.uStart << " column " << x;
    }
}

// Columns and rows outside the buffer are skipped; the steps run on over the cut columns.
TEST_F(IntZTextured, SpanAndTriangleStayInsideTheDepthBuffer)
{
    span(-3, 5, 0, 0, 0, 0, 0, 8 * kOne, 0, texture, 16, 16);
    EXPECT_EQ(at(0, 0), 0xFF000003u);
    EXPECT_EQ(at(4, 0), 0xFF000007u);
    EXPECT_EQ(at(5, 0), kBackground);

    span(kW - 2, kW + 10, 0, 0, 1, 0, 0, 0, 0, texture, 16, 16);
    EXPECT_EQ(at(kW - 1, 1), 0xFF000000u);
    span(0, 4, 0, 0, kH, 0, 0, 0, 0, texture, 16, 16); // the row after the last
    span(0, 4, 0, 0, -1, 0, 0, 0, 0, texture, 16, 16);
    EXPECT_EQ(std::count(screen.begin(), screen.end(), kBackground), kW * kH - 5 - 2);

    // The rows above row 0 are stepped over: row y reads texel (x, y + 4).
    std::fill(screen.begin(), screen.end(), kBackground);
    clearIntZBuffer(kW * kH);
    triangle({IntZCorner {0, -4, 0, 0, 0}, IntZCorner {8, -4, 0, 8, 0}, IntZCorner {0, 4, 0, 0, 8}}, texture, 16, 16);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(at(x, y), x < 4 - y ? 0xFF000000u | static_cast<uint32_t>((y + 4) * 16 + x) : kBackground)
                << "(" << x << ", " << y << ")";

    // Rows and columns past the buffer: only what lies inside is drawn.
    triangle({IntZCorner {0, 0, 0, 0, 0}, IntZCorner {1000, 0, 0, 0, 0}, IntZCorner {0, 1000, 0, 0, 0}}, texture, 16,
             16);
    EXPECT_EQ(at(kW - 1, kH - 1), 0xFF000000u);
}

TEST_F(IntZTextured, NothingIsDrawnWithoutDepthBufferOrTexture)
{
    const std::array<IntZCorner, 3> c = {IntZCorner {0, 0, 0, 0, 0}, IntZCorner {8, 0, 0, 0, 0},
                                         IntZCorner {0, 8, 0, 0, 0}};
    triangle(c, texture, 0, 16);
    triangle(c, texture, 16, 0);
    drawIntZTexturedTriangle(screen.data(), kW, c.data(), nullptr, 16, 16);
    delete[] intZBuffer;
    intZBuffer = nullptr;
    triangle(c, texture, 16, 16);
    EXPECT_EQ(std::count(screen.begin(), screen.end(), kBackground), kW * kH);
}
